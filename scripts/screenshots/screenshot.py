#!/usr/bin/env python3
"""Takes the picture of the program for the README: the window on an 800 x 600 desktop, after
"Berechnen" has computed the fill plan of its initial contents.

    screenshot.py PROGRAM OUTPUT.png [light | dark | context-menu | error-box | long-error-box]

"dark" takes it in a KDE session with a dark colour scheme (Qt's own platform theme reads it from
kdeglobals); "context-menu" shows the menu of the target O2 field, opened by a right click;
"error-box" the box that reports a target O2 that is no number; "long-error-box" the box that
reports 6,400 characters typed into that field, which scrolls.
"""

import os
import sys
import time

# The virtual desktop and the main window of the end-to-end tests (scripts/screenshot puts
# tests/e2e on PYTHONPATH).
import xsession
from desktop_test import (BUTTON1_ABBRUCH, BUTTON2_BERECHNEN, EDIT1_TARGET_O2,
                          EDIT8_NITROX_STAGE, MainWindow, end_of)
from xsession import VirtualDesktop, wait_until


# The colours of a common dark KDE scheme, as kdeglobals holds them.
DARK_KDEGLOBALS = """[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=27,30,32
BackgroundAlternate=35,38,41
ForegroundNormal=252,252,252

[Colors:Window]
BackgroundNormal=42,46,50
ForegroundNormal=252,252,252
"""


def dark_kde_session(desktop):
    """The environment of a KDE session whose kdeglobals holds a dark scheme."""
    config = os.path.join(desktop.env["HOME"], ".config")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "kdeglobals"), "w", encoding="utf-8") as file:
        file.write(DARK_KDEGLOBALS)
    return {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5",
            "XDG_CONFIG_HOME": config}


def start_linux_program(desktop, program, picture):
    env = dark_kde_session(desktop) if picture == "dark" else {}
    return desktop.start(program, LC_ALL="de_DE.UTF-8", **env)


def main(program, output, picture="light", start=start_linux_program, box_title="quozmar"):
    """`start` starts the program on the desktop, with a decimal comma, in the colours the
    picture asks for; its error box is captioned `box_title`, the title of the program file."""
    if xsession.missing_tools():
        sys.exit("missing: " + ", ".join(xsession.missing_tools()) + " (run scripts/install-deps)")
    with VirtualDesktop(800, 600) as desktop:
        process = start(desktop, program, picture)
        window = MainWindow(desktop, process)
        window.click(BUTTON2_BERECHNEN)
        wait_until(lambda: window.field_has_text(EDIT8_NITROX_STAGE), 10, "the fill plan")
        if picture == "context-menu":
            x, y, width, height = window.screen_rect(EDIT1_TARGET_O2)
            desktop.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                            "click", "3")
            time.sleep(1)
        elif picture in ("error-box", "long-error-box"):
            window.click(EDIT1_TARGET_O2)
            desktop.key("ctrl+a")
            if picture == "error-box":
                desktop.xdotool("type", "--delay", "40", "4O")  # the letter O for a zero
            else:
                desktop.xdotool("type", "--delay", "0", "abc def " * 800)
            window.click(BUTTON2_BERECHNEN)
            # Not the Windows program's hidden application window of the same title (1 x 1
            # pixels under Wine).
            box = desktop.wait_for_window(box_title, timeout=30, min_width=2)
            desktop.xdotool("windowactivate", "--sync", str(box))
            time.sleep(1)
        else:
            # Move the pointer off the buttons so that none is drawn hovered.
            desktop.xdotool("mousemove", "--sync", "799", "599")
        desktop.screenshot().write_png(output)
        if picture == "context-menu":
            desktop.xdotool("key", "Escape")
        elif picture in ("error-box", "long-error-box"):
            desktop.key("Return")  # "OK"
            wait_until(lambda: not desktop.windows_named(box_title, min_width=2), 20,
                       "the box to close")
        window.click(BUTTON1_ABBRUCH)
        end_of(process)


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]), sys.argv[2], *sys.argv[3:4])
