#!/usr/bin/env python3
"""Takes the pictures of the program for the README: the window on an 800 x 600 desktop, after
"Berechnen" has computed the fill plan of its initial contents.

    screenshot.py [--wine] PROGRAM OUTPUT.png [light | context-menu | error-box | long-error-box]

"context-menu" shows the menu of the target O2 field, opened by a right click;
"error-box" the box that reports a target O2 that is no number; "long-error-box" the box that
reports 6,400 characters put into that field, which scrolls.

With --wine, PROGRAM is the Windows program, run under Wine in a fresh prefix of a user with a
decimal comma, whose fonts Times New Roman and Arial are the Liberation faces of the same
metrics. The tests' kit drives the program (scripts/screenshot
puts tests/desktop on PYTHONPATH).
"""

import argparse
import os
import time

from quozmar_desktop import ErrorBox, MainWindow, Native, VirtualDesktop, Wine, wait_until


def start(launcher, desktop, separator=","):
    """Starts the program with a decimal comma (or the separator given)."""
    if launcher.system == "windows":
        for face, twin in (("Times New Roman", "Liberation Serif"), ("Arial", "Liberation Sans")):
            launcher.run(desktop, "reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v",
                         face, "/d", twin, "/f")
    return launcher.start(desktop, separator=separator)


def take(launcher, output, picture):
    with VirtualDesktop(800, 600) as desktop:
        running = start(launcher, desktop)
        window = MainWindow(running)
        window.click("Button2")
        wait_until(lambda: window.shows_text("Edit8"), 10, "the fill plan")
        box = None
        if picture == "context-menu":
            x, y, width, height = window.screen_rect("Edit1")
            desktop.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                            "click", "3")
            time.sleep(1)
        elif picture in ("error-box", "long-error-box"):
            if picture == "error-box":
                window.replace_text("Edit1", "4O")  # the letter O for a zero
            else:
                window.paste_text("Edit1", "abc def " * 800)
            window.click("Button2")
            box = ErrorBox(window)
            time.sleep(1)
        else:
            # Move the pointer off the buttons so that none is drawn hovered.
            desktop.xdotool("mousemove", "--sync", "799", "599")
        desktop.screenshot().write_png(output)
        if picture == "context-menu":
            desktop.key("Escape")
        elif box:
            box.answer()
        window.click("Button1")
        running.exit_code("Abbruch")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--wine", action="store_true")
    parser.add_argument("program")
    parser.add_argument("output")
    parser.add_argument("picture", nargs="?", default="light",
                        choices=("light", "context-menu", "error-box", "long-error-box"))
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    take(Wine(program) if options.wine else Native(program), options.output, options.picture)
