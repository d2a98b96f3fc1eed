#!/usr/bin/env python3
"""Takes the pictures of the manual (docs/manual/bilder/): the window after its start, and for
each example of the manual that shows a picture the window after the example's steps, done as
a user does them (mode, fields, check box, "Berechnen"), with the error box where the example
has one. The steps are read from the manual's own example tables, so the pictures show what
the manual's test checks.

    manual.py [--wine] PROGRAM MANUAL FOLDER

The tests' kit drives the program on an 800 x 600 desktop (scripts/screenshot puts
tests/desktop on PYTHONPATH); screenshot.py says how a Wine prefix is prepared.
"""

import argparse
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "manual"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from manual_examples import FIELDS, MODES, read_examples  # noqa: E402
from quozmar_desktop import ErrorBox, MainWindow, Native, VirtualDesktop, Wine, wait_until  # noqa: E402
from screenshot import start  # noqa: E402


def picture(launcher, output, example=None):
    with VirtualDesktop(800, 600) as desktop:
        running = start(launcher, desktop, example.separator if example else ",")
        window = MainWindow(running)
        box = None
        if example:
            if example.mode:
                window.click(MODES[example.mode])
            for caption, text in example.inputs:
                control = FIELDS[caption][0]
                if text:
                    window.replace_text(control, text)
                else:
                    window.click(control)
                    desktop.key("ctrl+a")
                    desktop.key("Delete")
            if example.correction:
                window.click("CheckBox1")
            window.click("Button2")
            texts, errors = example.expected()
            if errors:
                box = ErrorBox(window)
            elif texts.get("Label33"):
                wait_until(lambda: window.shows_red("Label33"), 10, "the error line")
            else:
                wait_until(lambda: window.shows_text("Edit8"), 10, "the fill plan")
            time.sleep(1)
        desktop.xdotool("mousemove", "--sync", "799", "599")
        desktop.screenshot().write_png(output)
        if box:
            box.answer()
        window.click("Button1")
        running.exit_code("Abbruch")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--wine", action="store_true")
    parser.add_argument("program")
    parser.add_argument("manual")
    parser.add_argument("folder")
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    launcher = Wine(program) if options.wine else Native(program)
    with open(options.manual, encoding="utf-8") as file:
        text = file.read()
    shown = set(re.findall(r"\]\(bilder/([a-z0-9-]+)\.png\)", text))
    os.makedirs(options.folder, exist_ok=True)
    outputs = [("fenster", None)] + [(f"beispiel-{example.name}", example)
                                     for example in read_examples(text)
                                     if f"beispiel-{example.name}" in shown]
    for name, example in outputs:
        output = os.path.join(options.folder, name + ".png")
        picture(launcher, output, example)
        print(f"Wrote {output}")


if __name__ == "__main__":
    main()
