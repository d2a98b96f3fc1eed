#!/usr/bin/env python3
"""Takes the pictures of the Windows program under Wine that stand beside the Linux ones: the
window after "Berechnen", the German context menu of a field, the error box and the error box
of a message too long for the screen.

    screenshot.py QUOZMAR.exe OUTPUT.png [light | context-menu | error-box | long-error-box]

Each picture in a fresh Wine prefix of a user with a decimal comma, whose fonts Times New
Roman and Arial are the Liberation faces of the same metrics.
"""

import os
import sys

import screenshot
# A fresh Wine prefix as the Windows tests make one (scripts/screenshot puts tests/windows on
# PYTHONPATH).
from program_test import own_wine_prefix


def start_windows_program(desktop, program, picture):
    if picture not in ("light", "context-menu", "error-box", "long-error-box"):
        sys.exit(f"no {picture} picture of the Windows program")
    own_wine_prefix(desktop)

    def reg_add(key, name, value):
        desktop.tool("wine", "reg", "add", key, "/v", name, "/d", value, "/f")

    reg_add(r"HKCU\Control Panel\International", "sDecimal", ",")
    for face, twin in (("Times New Roman", "Liberation Serif"), ("Arial", "Liberation Sans")):
        reg_add(r"HKCU\Software\Wine\Fonts\Replacements", face, twin)
    return desktop.start("wine", program)


if __name__ == "__main__":
    screenshot.main(os.path.abspath(sys.argv[1]), sys.argv[2], *sys.argv[3:4],
                    start=start_windows_program, box_title="Quozmar")
