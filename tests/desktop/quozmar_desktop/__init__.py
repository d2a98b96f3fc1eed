"""The kit for tests of the built program, on Linux and, under Wine, on Windows.

A test is a scenario: a function of a launcher that starts the program on a virtual desktop and
uses it as a person does. Written once, it runs with either launcher:

    def error_box_then_go_on(launcher):
        with VirtualDesktop() as desktop:
            running = launcher.start(desktop, separator=",")
            window = MainWindow(running)
            window.replace_text("Edit1", "4O")
            window.click("Button2")
            box = ErrorBox(window)
            check(box.parts()[1:] == ["'4O' ist kein gültiger Gleitkommawert.", "OK"], ...)
            box.answer()
            window.close()
            running.expect_exit(0, "Alt+F4")

    if __name__ == "__main__":
        run([error_box_then_go_on], __doc__)

`run` reads the command line (SCENARIO PROGRAM, --wine for the Windows program, --browser for
the page with PROGRAM the command that serves it, in chromium or, with --engine, in WebKit or
Firefox) and turns a
`Skip` into CTest's exit code 77.
"""

from . import form_replay
from .checks import SKIP, Skip, check, require, run
from .browser import Browser
from .firefox import Firefox
from .webkit import WebKit
from .launchers import Native, Running, Wine
from .screen import VirtualDesktop, wait_until
from .window import ErrorBox, MainWindow
