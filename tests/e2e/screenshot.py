#!/usr/bin/env python3
"""Takes the picture of the program for the README: the window on an 800 x 600 desktop, after
"Berechnen" has computed the fill plan of its initial contents.

    screenshot.py PROGRAM OUTPUT.png
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession  # noqa: E402
from desktop_test import (BUTTON1_ABBRUCH, BUTTON2_BERECHNEN, EDIT8_NITROX_STAGE,  # noqa: E402
                          MainWindow, end_of)
from xsession import VirtualDesktop, wait_until  # noqa: E402


def main(program, output):
    if xsession.missing_tools():
        sys.exit("missing: " + ", ".join(xsession.missing_tools()) + " (run scripts/install-deps)")
    with VirtualDesktop(800, 600) as desktop:
        process = desktop.start(program, LC_ALL="de_DE.UTF-8")
        window = MainWindow(desktop, process)
        window.click(BUTTON2_BERECHNEN)
        wait_until(lambda: window.field_has_text(EDIT8_NITROX_STAGE), 10, "the fill plan")
        # Move the pointer off the buttons so that none is drawn hovered.
        desktop.xdotool("mousemove", "--sync", "799", "599")
        desktop.screenshot().write_png(output)
        window.click(BUTTON1_ABBRUCH)
        end_of(process)


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]), sys.argv[2])
