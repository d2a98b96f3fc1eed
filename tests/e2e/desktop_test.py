#!/usr/bin/env python3
"""End-to-end tests of the built program on a virtual X desktop, with real input events.

    desktop_test.py [--session-bus] [--emulator COMMAND] SCENARIO PROGRAM

SCENARIO is one of the functions named in SCENARIOS below. Exit code 0: passed; 77: skipped
(a tool of the virtual desktop is missing); anything else: failed.

Without --session-bus the program runs as on a bare machine or a minimal session: no D-Bus
session bus, whatever the calling environment has. With it, the program finds the session bus of
the caller (start the test under dbus-run-session), as on a desktop. With --emulator, PROGRAM is
a build for another processor and runs under COMMAND (qemu-aarch64-static), which keeps the
program's process id.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import window_layout
import xsession
from xsession import VirtualDesktop, wait_until

# Content coordinates of the controls the tests use (the window's layout, unscrolled). The labels
# size themselves to their texts: the result label's and the error line's extents are where the
# tests look for their text.
BUTTON1_ABBRUCH = window_layout.rect("Button1")
BUTTON2_BERECHNEN = window_layout.rect("Button2")
EDIT1_TARGET_O2 = window_layout.rect("Edit1")
EDIT7_OXYGEN_STAGE = window_layout.rect("Edit7")
EDIT9_HELIUM_STAGE = window_layout.rect("Edit9")
EDIT8_NITROX_STAGE = window_layout.rect("Edit8")
EDIT12_OXYGEN_ADDED = window_layout.rect("Edit12")
EDIT13_NITROX_ADDED = window_layout.rect("Edit13")
LABEL28_OXYGEN_LITRES = window_layout.rect("Label28", probe=(160, 16))
LABEL33_ERROR_LINE = window_layout.rect("Label33", probe=(440, 16))
CONTENT_HEIGHT = window_layout.content_height()

# What runs the program: nothing for a build for this machine (see --emulator).
EMULATOR = []

RESULT_FIELDS = {"Edit7": EDIT7_OXYGEN_STAGE, "Edit8": EDIT8_NITROX_STAGE,
                 "Edit12": EDIT12_OXYGEN_ADDED, "Edit13": EDIT13_NITROX_ADDED,
                 "Label28": LABEL28_OXYGEN_LITRES}


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def dark(r, g, b):
    return r + g + b < 240


def red(r, g, b):
    return r > 180 and g < 90 and b < 90


class MainWindow:
    """The running program's main window, found by its title, maximized and active."""

    def __init__(self, desktop, process):
        self.desktop, self.process = desktop, process
        self.id = desktop.wait_for_window("QUOZMAR", process.pid)
        wait_until(lambda: desktop.active_window() == self.id, 20, "the window to become active")
        wait_until(lambda: "_NET_WM_STATE_MAXIMIZED_VERT" in desktop.net_wm_state(self.id), 20,
                   "the window to be maximized")
        # The client area settles once the maximized size is taken.
        wait_until(lambda: self._stable_geometry(), 20, "the window's size to settle")
        x, y, width, height = desktop.geometry(self.id)
        check(height >= CONTENT_HEIGHT,
              f"screen too small: the client area is {height} px high, content {CONTENT_HEIGHT}")
        # A client area at least as high as the content shows it unscrolled.
        self.origin = (x, y)

    def _stable_geometry(self):
        first = self.desktop.geometry(self.id)
        time.sleep(0.2)
        return first == self.desktop.geometry(self.id) and first[2] > 770

    def screen_rect(self, rect, inset=0):
        x, y, width, height = rect
        return (self.origin[0] + x + inset, self.origin[1] + y + inset,
                width - 2 * inset, height - 2 * inset)

    def click(self, rect):
        x, y, width, height = self.screen_rect(rect)
        self.desktop.click(x + width // 2, y + height // 2)

    def pixels(self, rect, inset, predicate):
        return self.desktop.screenshot().crop(*self.screen_rect(rect, inset)).count(predicate)

    def field_has_text(self, rect):
        # Inside the sunken border only the text itself is dark.
        return self.pixels(rect, 4, dark) > 8

    def alive(self):
        return self.process.poll() is None

    def close(self):
        """Alt+F4 once the window is active again: pressed while a box that has just been
        answered is still going, the keys would close nothing or the box."""
        wait_until(lambda: self.desktop.active_window() == self.id, 10,
                   "the main window to be active again")
        self.desktop.key("alt+F4")


def end_of(process, timeout=60):
    # Generous: under the sanitizers on a busy machine the leak check at the end alone was seen
    # to take over 15 s.
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise AssertionError(f"the program did not end within {timeout} s")


def compute_and_cancel(program):
    """With a comma as the decimal separator, "Berechnen" computes the fill plan of the initial
    contents into the result fields, no error appears, and "Abbruch" ends with exit code 0."""
    with VirtualDesktop() as desktop:
        process = desktop.start(*EMULATOR, program, LC_ALL="de_DE.UTF-8")
        window = MainWindow(desktop, process)
        check("quozmar" in desktop.property(window.id, "WM_CLASS"),
              "the desktop lists the program under its application title")
        check("Icon (" in desktop.property(window.id, "_NET_WM_ICON"),
              "the window carries the program icon")
        for name, rect in RESULT_FIELDS.items():
            check(not window.field_has_text(rect), f"{name} is empty before the first Compute")

        window.click(BUTTON2_BERECHNEN)
        for name, rect in RESULT_FIELDS.items():
            wait_until(lambda rect=rect: window.field_has_text(rect), 10,
                       f"a result in {name} after Berechnen")
        check(window.pixels(LABEL33_ERROR_LINE, 0, red) == 0, "no composition error is shown")
        check(window.alive(), "the program keeps running after Compute")
        check(desktop.windows_named("quozmar", process.pid) == [], "no error box opened")

        window.click(BUTTON1_ABBRUCH)
        code = end_of(process)
        check(code == 0, f"exit code after Abbruch is {code}, expected 0")


def error_box_then_close_box(program):
    """A program file named FILLPLAN.EXE, with a full stop as the separator: Compute fails on
    "20,8" with a box captioned "Fillplan" that is modal; after OK the window is active and
    usable, the result fields are untouched, and closing the window (Alt+F4) ends with 0."""
    with VirtualDesktop() as desktop, tempfile.TemporaryDirectory() as folder:
        renamed = os.path.join(folder, "FILLPLAN.EXE")
        shutil.copy2(program, renamed)
        process = desktop.start(*EMULATOR, renamed, LC_ALL="C")
        window = MainWindow(desktop, process)
        check('"Fillplan"' in desktop.property(window.id, "WM_CLASS"),
              "the desktop lists the program as Fillplan")

        window.click(BUTTON2_BERECHNEN)
        box = desktop.wait_for_window("Fillplan", process.pid, timeout=10)
        check(f"{window.id:#x}" in desktop.property(box, "WM_TRANSIENT_FOR"),
              "the box belongs to the main window")
        check("_NET_WM_STATE_MODAL" in desktop.net_wm_state(box), "the box is modal")
        wait_until(lambda: desktop.active_window() == box, 10, "the box to become active")

        # While the box is open the window takes no input: "Abbruch" does nothing.
        window.click(BUTTON1_ABBRUCH)
        time.sleep(0.5)
        check(window.alive(), "Abbruch under an open box must not end the program")
        check(desktop.windows_named("Fillplan", process.pid) == [box], "the box is still open")

        desktop.xdotool("windowactivate", "--sync", str(box))
        desktop.key("Return")
        wait_until(lambda: desktop.windows_named("Fillplan", process.pid) == [], 10,
                   "the box to close on OK")
        wait_until(lambda: desktop.active_window() == window.id, 10,
                   "the main window to be active again")
        for name, rect in RESULT_FIELDS.items():
            check(not window.field_has_text(rect), f"{name} stays empty after the failed Compute")

        desktop.key("alt+F4")
        code = end_of(process)
        check(code == 0, f"exit code after closing the window is {code}, expected 0")


def frame_of(desktop, window):
    """The window with the frame the window manager draws around it: x, y, width, height."""
    x, y, width, height = desktop.geometry(window)
    extents = desktop.property(window, "_NET_FRAME_EXTENTS").partition("=")[2]
    left, right, top, bottom = (int(v) for v in extents.split(",")) if extents else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def long_message_box_stays_on_the_screen(program, title_font_size=None):
    """6,400 characters typed into Edit1: the box reporting them lies on the screen, frame and
    all, and closes with its button; the program goes on."""
    with VirtualDesktop(1280, 1024, title_font_size) as desktop:
        # A decimal comma, so that the fields read before Edit1 hold numbers.
        process = desktop.start(*EMULATOR, program, LC_ALL="de_DE.UTF-8")
        window = MainWindow(desktop, process)
        window.click(EDIT1_TARGET_O2)
        desktop.key("ctrl+a")
        desktop.xdotool("type", "--delay", "0", "abc def " * 800)
        window.click(BUTTON2_BERECHNEN)
        box = desktop.wait_for_window("quozmar", process.pid, timeout=30)
        wait_until(lambda: desktop.active_window() == box, 10, "the box to become active")
        check(desktop.geometry(box)[3] > 300, "the box shows more than a line or two")

        def on_the_screen():
            x, y, width, height = frame_of(desktop, box)
            return x >= 0 and y >= 0 and x + width <= 1280 and y + height <= 1024

        # The desktop may take a moment to give the box its place, and the sanitizer build a
        # few more to lay the long message out.
        try:
            wait_until(on_the_screen, 30, "the box to lie on the 1280x1024 screen, frame and all")
        except TimeoutError as error:
            raise TimeoutError(f"{error}; the box with its frame at {frame_of(desktop, box)}, "
                               f"its client area at {desktop.geometry(box)}") from None
        desktop.key("Return")
        wait_until(lambda: desktop.windows_named("quozmar", process.pid) == [], 10,
                   "the box to close on OK")
        check(window.alive(), "the program goes on after the box")
        window.close()
        check(end_of(process) == 0, "exit code after closing the window")


def long_message_box_under_a_tall_title_bar(program):
    """The same on a desktop whose title bars are taller than the room a toolkit leaves for one
    when it places a dialog (40 pixels): the box makes room for the frame it is given."""
    long_message_box_stays_on_the_screen(program, title_font_size=30)


def empty_title_gives_an_empty_caption(program):
    """A program file named ".quozmar" has the empty title: the error box has an empty caption,
    not the file name."""
    with VirtualDesktop() as desktop, tempfile.TemporaryDirectory() as folder:
        hidden = os.path.join(folder, ".quozmar")
        shutil.copy2(program, hidden)
        process = desktop.start(*EMULATOR, hidden, LC_ALL="C")
        window = MainWindow(desktop, process)
        window.click(BUTTON2_BERECHNEN)
        box = wait_until(lambda: [int(w) for w in desktop.xdotool(
            "search", "--onlyvisible", "--pid", str(process.pid)).split()
            if int(w) != window.id], 10, "the error box")[0]
        for name in ("_NET_WM_NAME", "WM_NAME"):
            _, equals, value = desktop.property(box, name).partition("=")
            check(equals and not value.strip(), f"the box's {name} is {value}, expected empty")
        desktop.xdotool("windowactivate", "--sync", str(box))
        desktop.key("Return")
        window.close()
        check(end_of(process) == 0, "exit code after closing the window")


def session_end_with_open_box(program):
    """The desktop session ends (SIGTERM) while an error box is open: the program ends at
    once with exit code 0."""
    with VirtualDesktop() as desktop:
        process = desktop.start(*EMULATOR, program, LC_ALL="C")
        window = MainWindow(desktop, process)
        window.click(BUTTON2_BERECHNEN)
        desktop.wait_for_window("quozmar", process.pid, timeout=10)
        process.send_signal(signal.SIGTERM)
        code = end_of(process, timeout=15)  # a hang waits for the box forever
        check(code == 0, f"exit code after SIGTERM is {code}, expected 0")


def unusable_display(program):
    """Without a usable display the program cannot start: it says why on stderr and ends with
    exit code 1 (not the toolkit's abort)."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    for extra in ({"DISPLAY": ":99999", "QT_QPA_PLATFORM": "xcb"}, {}):
        result = subprocess.run([*EMULATOR, program], env={**environment, **extra},
                                capture_output=True, text=True, timeout=30)
        where = f"with {extra or 'no display at all'}"
        check(result.returncode == 1, f"exit code {result.returncode} {where}, expected 1")
        check("Anwendungsfehler\nException QtFatalMsg in Modul quozmar bei " in result.stderr,
              f"start-up report {where} missing from stderr:\n{result.stderr}")
        check(not result.stderr.endswith("\n.\n"),
              f"the report's full stop stands on a line of its own {where}")


SCENARIOS = {f.__name__: f for f in (compute_and_cancel, error_box_then_close_box,
                                      long_message_box_stays_on_the_screen,
                                      long_message_box_under_a_tall_title_bar,
                                      empty_title_gives_an_empty_caption,
                                      session_end_with_open_box, unusable_display)}

if __name__ == "__main__":
    arguments = sys.argv[1:]
    with_session_bus = arguments[0] == "--session-bus"
    if with_session_bus:
        arguments.pop(0)
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            sys.exit("--session-bus: run inside dbus-run-session")
    else:
        os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
    if arguments[0] == "--emulator":
        EMULATOR.append(arguments[1])
        arguments = arguments[2:]
    scenario, program = arguments[0], os.path.abspath(arguments[1])
    if scenario != "unusable_display" and xsession.missing_tools():
        print("skipped: missing " + ", ".join(xsession.missing_tools()))
        sys.exit(xsession.SKIP)
    SCENARIOS[scenario](program)
    print(f"{scenario}: passed")
