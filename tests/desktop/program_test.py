#!/usr/bin/env python3
"""The built program as a person uses it, on a virtual X desktop with real input events: each
behaviour written once, run on Linux and, with --wine, on Windows under Wine.

    program_test.py [--wine [--wintool WINTOOL]] [--emulator COMMAND] [--session-bus]
                    SCENARIO PROGRAM
    program_test.py --browser [--engine chromium|webkit|firefox] SCENARIO SERVE_WEB

SCENARIO is one of the functions in SCENARIOS below; with --browser the page is opened in a
browser (chromium unless --engine names WebKit or Firefox) from the site SERVE_WEB serves
(tests/desktop/scenarios.cmake names the scenarios a page shares). Exit code 0: passed; 77:
skipped (a tool is missing); anything else: failed. The texts the window must show are the form
model's for the same steps (form-replay), so the window and the model agree to the character.
"""

import os
import subprocess
import time

from quozmar_desktop import check, run, wait_until
from quozmar_desktop import form_replay
from quozmar_desktop.form_replay import Replay
from quozmar_desktop.window import dark

# The fields a computed fill plan fills, and the lines beside them that give the litres.
PLAN_FIELDS = ("Edit7", "Edit9", "Edit8", "Edit12", "Edit14", "Edit13")
LITRE_LINES = ("Label28", "Label29", "Label30")


def expect_contents(window, replay, what):
    """The window shows what the form model shows after the same steps: the plan's fields to
    the character, the litre lines written or empty with the model's, no red error line."""
    expected = replay.contents()
    for control in PLAN_FIELDS:
        window.wait_for_text(control, expected["texts"][control])
    for control in LITRE_LINES:
        if window.reads_labels:
            window.wait_for_text(control, expected["texts"][control])
        shown, written = window.shows_text(control), expected["texts"][control] != ""
        check(shown == written, f"{what}: {control} shows {'a' if shown else 'no'} text, "
                                f"the model {expected['texts'][control]!r}")
    check(not window.shows_red("Label33"), f"{what}: a composition error is shown")
    return expected


def expect_no_plan(window, what):
    for control in PLAN_FIELDS + LITRE_LINES:
        check(not window.shows_text(control), f"{control} is written {what}")


def starts_and_closes(launcher):
    """The main window "QUOZMAR" appears, active and maximized; Alt+F4 ends with exit code 0.
    On Linux the desktop lists the program under its title, with its icon."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop)
        window = running.main_window()
        if launcher.system == "linux":
            check('"quozmar"' in desktop.property(window.id, "WM_CLASS"),
                  "the desktop lists the program under its application title")
            check("Icon (" in desktop.property(window.id, "_NET_WM_ICON"),
                  "the window carries the program icon")
        window.close()
        running.expect_exit(0, "Alt+F4")


def fill_plan_of_the_initial_contents(launcher):
    """With a decimal comma, "Berechnen" computes the fill plan of the initial contents into
    the result fields, no error appears, and "Abbruch" ends with exit code 0. A page cannot
    end itself: in a browser tab "Abbruch" brings back the initial contents."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",")
        window = running.main_window()
        expect_no_plan(window, "before the first Berechnen")
        window.click("Button2")
        replay = Replay(",")
        replay.click("Button2")
        expected = expect_contents(window, replay, "Berechnen")
        check(expected["texts"]["Edit7"] == "98,6", "the model computes the initial plan")
        check(running.alive(), "the program keeps running after Berechnen")
        check(window.is_active(), "no error box opened")
        window.click("Button1")
        if launcher.system == "browser":
            initial = Replay(",").contents()["texts"]
            for control, text in initial.items():
                window.wait_for_text(control, text)
            check(running.alive(), "the page stays after Abbruch")
        else:
            running.expect_exit(0, "Abbruch")


def the_separator(launcher):
    """With a full stop as the system's decimal separator, the initial "20,8" is no number: the
    box says so. Typed as "20.8" it is, and the plan is written with full stops. (The browser's
    separator is its first language's: English here, German in the other scenarios.)"""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=".")
        window = running.main_window()
        replay = Replay(".")
        window.click("Button2")
        replay.click("Button2")
        message = replay.contents()["errors"][-1]
        check(message == "'20,8' ist kein gültiger Gleitkommawert.", f"the model says {message}")
        box = window.error_box()
        check(box.parts()[-2:] == [message, "OK"], f"the box shows {box.parts()}")
        box.answer()
        window.replace_text("Edit10", "20.8")
        replay.set("Edit10", "20.8")
        window.click("Button2")
        replay.click("Button2")
        expected = expect_contents(window, replay, "Berechnen with 20.8")
        check(expected["texts"]["Edit8"] == "200.0", "the model writes a full stop")
        window.close()
        running.expect_exit(0, "Alt+F4")


def show_error_then_compute(window, title):
    """A text that is not a number in Edit1: the box, captioned `title`, stands modal in front
    of the main window, which takes no input meanwhile; it names the text and has a single
    "OK". After OK the result fields are untouched, and once corrected the initial contents give
    their fill plan. (Shared with the installer's test.)"""
    running = window.running
    window.replace_text("Edit1", "4O")  # the letter O for a zero
    window.click("Button2")
    box = window.error_box()
    check(box.caption() == title, f"the box is captioned {box.caption()!r}, expected {title!r}")
    if running.launcher.system != "browser":
        check(box.belongs_to_main(), "the box belongs to the main window")
    # Wine tells the X desktop nothing of a Windows box's modality (None); Windows disables the
    # owner instead, which the click below shows on all.
    check(box.is_modal() is not False, "the box is modal")
    replay = Replay(",")
    replay.set("Edit1", "4O")
    replay.click("Button2")
    message = replay.contents()["errors"][-1]
    check(box.parts() == [title, message, "OK"],
          f"the box shows {box.parts()}, expected {title!r}, {message!r} and OK")

    # While the box is open the window takes no input: "Abbruch" does nothing.
    window.click("Button1")
    time.sleep(0.5)
    check(running.alive(), "Abbruch under an open box must not end the program")
    check(box.is_open(), "the box is still open")
    box.answer()
    expect_no_plan(window, "after the failed Berechnen")

    window.replace_text("Edit1", "40")
    replay.set("Edit1", "40")
    window.click("Button2")
    replay.click("Button2")
    expect_contents(window, replay, "Berechnen after the correction")


def error_box_then_go_on(launcher):
    """The error box of a failed "Berechnen" and what follows it (show_error_then_compute),
    under the program's default name; Alt+F4 then ends with exit code 0."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",", file_name=default_name(launcher))
        window = running.main_window()
        show_error_then_compute(window, "Quozmar")
        window.close()
        running.expect_exit(0, "Alt+F4")


# The fields a person types into or picks from, and the lines whose texts the model writes.
INPUT_FIELDS = ("Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit10", "Edit11",
                "ComboBox1", "ComboBox3", "ComboBox4")
MESSAGE_LINES = ("Label33", "Label34")


def expect_shown(window, replay, what):
    """Every field reads as the model's after the same steps; each line the model writes is
    written, each it empties is empty, and the error line is red when it says something."""
    expected = replay.contents()
    for control in INPUT_FIELDS + PLAN_FIELDS:
        window.wait_for_text(control, expected["texts"][control])
    for control in LITRE_LINES + MESSAGE_LINES:
        if window.reads_labels:
            window.wait_for_text(control, expected["texts"][control])
        # The error line is written in red, which is not dark.
        shown = window.shows_text(control) or window.shows_red(control)
        written = expected["texts"][control] != ""
        check(shown == written, f"{what}: {control} shows {'a' if shown else 'no'} text, "
                                f"the model {expected['texts'][control]!r}")
    check(window.shows_red("Label33") == (expected["texts"]["Label33"] != ""),
          f"{what}: the error line is red exactly when it says something")
    return expected


def the_modes(launcher):
    """Each mode button prepares the fields as the form model does, and "Berechnen" in it
    computes what the model computes: Heliair (the target row emptied, its hint written, the
    composition error after Berechnen), the top-up (an example trimix as the residual gas), and
    Nitrox/Trimix again."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",")
        window = running.main_window()
        replay = Replay(",")
        for mode in ("RadioButton2", "RadioButton3", "RadioButton1"):
            window.click(mode)
            replay.select(mode)
            expect_shown(window, replay, f"{mode} selected")
            window.click("Button2")
            replay.click("Button2")
            expect_shown(window, replay, f"Berechnen with {mode}")
            check(replay.contents()["errors"] == [] and window.is_active(),
                  f"no error box with {mode}")
        window.close()
        running.expect_exit(0, "Alt+F4")


def keyboard_only_in_tab_order(launcher):
    """With the keyboard alone: the focus starts in the first field of the tab order, Tab walks
    the fields in the window's tab order (what is typed lands where the model expects it), the
    space bar on "Berechnen" computes, and the arrow key moves the mode to the next button."""
    order = form_replay.tab_order()
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",")
        window = running.main_window()
        replay = Replay(",")
        typed = {"Edit1": "36", "Edit2": "44", "Edit3": "20", "ComboBox1": "232"}
        position = 0
        for control in order[:order.index("ComboBox1") + 1]:
            if control in typed:
                window.key("ctrl+a")
                window.type(typed[control])
                replay.set(control, typed[control])
            window.key("Tab")
            position += 1
        for _ in range(order.index("Button2") - position):
            window.key("Tab")
        window.key("space")
        replay.click("Button2")
        check(replay.contents()["texts"]["Edit7"] != "",
              "the model computes a plan for the typed mix")
        # On from "Berechnen" to the mode buttons: the selected one takes the focus, the arrow
        # selects the next. (Reading the fields moves the focus: they are read last.)
        window.key("Tab")
        window.key("Down")
        replay.select("RadioButton2")
        expect_shown(window, replay, "typed, computed and the next mode chosen with the keys")
        window.close()
        running.expect_exit(0, "Alt+F4")


def default_name(launcher):
    return "QUOZMAR.exe" if launcher.system == "windows" else "QUOZMAR"


def title_from_the_file_name(launcher):
    """The error box is captioned with the title derived from the program file's name, the main
    window keeps "QUOZMAR": FILLPLAN.EXE gives "Fillplan", fill.old.exe "fill", and
    .hidden.exe the empty title, not the file name. On Linux the desktop lists the program under
    the title; on Windows its taskbar button carries it (windows_test.py)."""
    for name, title in (("FILLPLAN.EXE", "Fillplan"), ("fill.old.exe", "fill"),
                        (".hidden.exe", "")):
        with launcher.desktop() as desktop:
            running = launcher.start(desktop, separator=",", file_name=name)
            window = running.main_window()
            if launcher.system == "linux" and title:
                check(f'"{title}"' in desktop.property(window.id, "WM_CLASS"),
                      f"the desktop lists {name} as {title}")
            window.replace_text("Edit1", "abc")
            window.click("Button2")
            box = window.error_box()
            for property in ("_NET_WM_NAME", "WM_NAME"):
                value = desktop.property(box.id, property).partition(" = ")[2]
                check(value == (f'"{title}"' if title else ""),
                      f"{name}: the box's {property} is {value}, expected {title!r}")
            box.answer()
            check(desktop.xdotool("getwindowname", str(window.id)) == "QUOZMAR",
                  f"{name}: the main window is no longer captioned QUOZMAR")
            window.close()
            running.expect_exit(0, "Alt+F4")


def session_end(launcher):
    """The end of the session ends the program at once, asking nothing, exit code 0: with the
    window open, and with an error box open, which must not hold it up."""
    for with_box in (False, True):
        with launcher.desktop() as desktop:
            running = launcher.start(desktop, separator=",")
            window = running.main_window()
            if with_box:
                window.replace_text("Edit1", "abc")
                window.click("Button2")
                window.error_box()
            running.end_session()
            # A hang would wait for the box forever.
            running.expect_exit(0, "the end of the session" + " with a box open" * with_box,
                                timeout=15)


def started_beside_the_window_manager(launcher):
    """Started at the same moment as the window manager, as a session's autostart or a fill
    station's .xinitrc starts both: with the window manager started 0.3 s before the program,
    together with it, and 0.1, 0.3 and 1 s after it, the window shows, active and maximized, and
    "Berechnen" computes the plan; a window manager that takes over from the first while the
    program runs keeps it so. "Abbruch" ends the program with exit code 0."""
    for lead in (0.3, 0.0, -0.1, -0.3, -1.0):
        what = (f"the window manager started {abs(lead)} s " + ("before" if lead > 0 else "after")
                if lead else "the window manager started with it")
        with launcher.desktop(window_manager=False) as desktop:
            if lead >= 0:
                desktop.start_window_manager()
                time.sleep(lead)
                running = launcher.start(desktop, separator=",")
            else:
                running = launcher.start(desktop, separator=",")
                time.sleep(-lead)
                desktop.start_window_manager()
            desktop.wait_for_window_manager()
            try:
                if lead < 0:
                    # A window manager that finds the window on the screen activates nothing,
                    # as it does for any window it finds there: the user clicks it.
                    desktop.activate(desktop.wait_for_window(
                        "QUOZMAR", launcher.windows_pid(running), timeout=90))
                window = running.main_window()
                if lead == 0.0:
                    desktop.replace_window_manager()
                    what += ", then replaced"
                    window = running.main_window()
                window.click("Button2")
                replay = Replay(",")
                replay.click("Button2")
                expect_contents(window, replay, "Berechnen")
            except (AssertionError, TimeoutError) as error:
                raise AssertionError(f"{what}: {error}") from None
            window.click("Button1")
            running.expect_exit(0, f"Abbruch, {what}")


def long_message_box_stays_on_the_screen(launcher, title_font_size=None):
    """6,400 characters pasted into Edit1: the box reporting them lies on the screen, frame and
    all, and closes with its button; the program goes on."""
    with launcher.desktop(1280, 1024, title_font_size) as desktop:
        running = launcher.start(desktop, separator=",")
        window = running.main_window()
        window.paste_text("Edit1", "abc def " * 800)
        window.click("Button2")
        box = window.error_box()
        check(box.frame()[3] > 300, "the box shows more than a line or two")

        def on_the_screen():
            x, y, width, height = box.frame()
            return x >= 0 and y >= 0 and x + width <= 1280 and y + height <= 1024

        # The desktop may take a moment to give the box its place, and the sanitizer build a
        # few more to lay the long message out.
        try:
            wait_until(on_the_screen, 30, "the box to lie on the 1280x1024 screen, frame and all")
        except TimeoutError as error:
            raise TimeoutError(f"{error}; the box with its frame at {box.frame()}") from None
        box.answer()
        check(running.alive(), "the program goes on after the box")
        window.close()
        running.expect_exit(0, "Alt+F4")


def text_lines(image, threshold=3):
    """The lines of dark text in `image`: runs of pixel rows with text in them."""
    lines, in_line = 0, False
    for y in range(image.height):
        row = image.crop(0, y, image.width, 1)
        dark_row = row.count(dark) >= threshold
        lines += dark_row and not in_line
        in_line = dark_row
    return lines


def unbroken_message_box(launcher):
    """A field text without blanks, 300 letters and 100,000 characters, pasted into Edit1: the
    box reporting it lies on the screen, frame and all, breaks the run into lines rather than
    cutting it at its edge (the 300 letters are wider than the widest box), holds the whole
    message, and closes with "OK"."""
    with launcher.desktop(1280, 1024) as desktop:
        running = launcher.start(desktop, separator=",", file_name=default_name(launcher))
        window = running.main_window()
        for text in ("abcdefghijklmnopqrstuvwxyz" * 12)[:300], "0123456789" * 10_000:
            window.paste_text("Edit1", text)
            window.click("Button2")
            box = window.error_box(timeout=90)
            message = f"'{text}' ist kein gültiger Gleitkommawert."
            parts = box.parts()
            check(parts == ["Quozmar", message, "OK"],
                  f"the box holds {len(parts[1]) if len(parts) > 1 else 0} characters of "
                  f"{len(message)}: {[part[:80] for part in parts]}")
            x, y, width, height = desktop.frame(box.id)
            check(x >= 0 and y >= 0 and x + width <= 1280 and y + height <= 1024,
                  f"the box with its frame at {desktop.frame(box.id)} leaves the screen")
            lines = text_lines(desktop.screenshot().crop(*desktop.geometry(box.id)))
            check(lines >= 4, f"the box shows {lines} lines of text: the run is cut")
            box.answer()
            window.wait_active()
        window.close()
        running.expect_exit(0, "Alt+F4")


def long_message_box_under_a_tall_title_bar(launcher):
    """The same on a desktop whose title bars are taller than the room a toolkit leaves for one
    when it places a dialog (40 pixels): the box makes room for the frame it is given."""
    long_message_box_stays_on_the_screen(launcher, title_font_size=30)


def unusable_display(launcher):
    """Linux: without a usable display the program cannot start; it says why on standard error
    and ends with exit code 1 (not the toolkit's abort). Windows reports a failed start in a box
    of the system's (windows_test.py)."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    for extra in ({"DISPLAY": ":99999", "QT_QPA_PLATFORM": "xcb"}, {}):
        result = subprocess.run([*launcher.emulator, launcher.program],
                                env={**environment, **extra}, capture_output=True, text=True,
                                timeout=30)
        where = f"with {extra or 'no display at all'}"
        check(result.returncode == 1, f"exit code {result.returncode} {where}, expected 1")
        check("Anwendungsfehler\nException QtFatalMsg in Modul quozmar bei " in result.stderr,
              f"start-up report {where} missing from standard error:\n{result.stderr}")
        check(not result.stderr.endswith("\n.\n"),
              f"the report's full stop stands on a line of its own {where}")


SCENARIOS = [starts_and_closes, fill_plan_of_the_initial_contents, the_separator,
             error_box_then_go_on, the_modes, keyboard_only_in_tab_order,
             title_from_the_file_name, session_end, started_beside_the_window_manager,
             long_message_box_stays_on_the_screen,
             long_message_box_under_a_tall_title_bar, unbroken_message_box, unusable_display]

if __name__ == "__main__":
    run(SCENARIOS, __doc__)
