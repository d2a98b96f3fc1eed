#!/usr/bin/env python3
"""The Windows program QUOZMAR.exe, as built, under Wine.

    program_test.py imports_only_system_libraries PROGRAM OBJDUMP
    program_test.py carries_icon_version_and_manifest PROGRAM VERSION
    program_test.py starts_and_closes PROGRAM
    program_test.py error_box_has_the_title_of_the_program_file PROGRAM
    program_test.py failed_start_shows_the_error_box PROGRAM BOX_TEXT
    program_test.py ends_with_the_session PROGRAM
    program_test.py ends_with_the_session_while_a_box_is_open PROGRAM

Exit code 0: passed; 77: skipped (Wine or a tool of the virtual desktop is missing); anything
else: failed. Wine runs in the prefix that WINEPREFIX names (the test preset sets it).
"""

import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import xsession  # noqa: E402
from xsession import VirtualDesktop, wait_until  # noqa: E402


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def system_folder():
    prefix = os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine"))
    return os.path.join(prefix, "drive_c", "windows", "system32")


def imports_only_system_libraries(program, objdump):
    """The program runs with nothing beside it: every library it loads is one of the system's
    own (Qt and the C and C++ runtimes are linked in)."""
    folder = system_folder()
    if not os.path.isdir(folder):
        print(f"SKIP: no Wine prefix with a system folder at {folder}")
        return xsession.SKIP
    headers = subprocess.run([objdump, "-p", program], capture_output=True, text=True,
                             check=True).stdout
    imported = sorted(set(re.findall(r"DLL Name: (\S+)", headers)))
    check(imported, "the program imports no library at all: not a Windows program?")
    system = {name.lower() for name in os.listdir(folder)}
    # "api-ms-win-..." names are contracts of the system's API sets, which the loader maps onto
    # the system's own libraries; no such file needs to exist.
    foreign = [name for name in imported
               if name.lower() not in system and not name.lower().startswith("api-ms-win-")]
    check(not foreign, f"libraries that must be shipped beside the program: {foreign}")
    print("imports:", " ".join(imported))
    return 0


def resource(program, kind, raw=True):
    """The program file's resource of the given type, as icoutils' wrestool extracts it."""
    return subprocess.run(["wrestool", "-x", f"--type={kind}", *(["--raw"] if raw else []),
                           program], capture_output=True, check=True).stdout


def carries_icon_version_and_manifest(program, version):
    """What Windows shows of the file before it runs: its icon in every size Windows draws
    (16 to 256 px), a German version resource with the program's version, and a manifest for
    the system's common controls and sharp drawing at any display scale."""
    if shutil.which("wrestool") is None:
        print("SKIP: missing wrestool (icoutils)")
        return xsession.SKIP
    icon = resource(program, 14, raw=False)  # the icon group, as an .ico file
    count = int.from_bytes(icon[4:6], "little")
    sizes = sorted(icon[6 + 16 * i] or 256 for i in range(count))
    check(sizes == [16, 20, 24, 32, 40, 48, 64, 96, 128, 256], f"icon sizes {sizes}")

    info = resource(program, 16)
    text = info.decode("utf-16-le", errors="replace")
    for name, value in (("ProductName", "QUOZMAR"), ("ProductVersion", version),
                        ("FileVersion", version), ("OriginalFilename", "QUOZMAR.exe")):
        check(f"{name}\0{value}\0" in text.replace("\0\0", "\0"),
              f"the version resource lacks {name} {value}")
    check(b"\x07\x04\xb0\x04" in info, "the version resource is not German (0x0407, Unicode)")
    fixed = info.find(b"\xbd\x04\xef\xfe")  # VS_FIXEDFILEINFO
    numbers = [int(n) for n in version.split(".")]
    expected = (numbers[0] << 16 | numbers[1]).to_bytes(4, "little") + \
        (numbers[2] << 16).to_bytes(4, "little")
    check(fixed > 0 and info[fixed + 8:fixed + 16] == expected, "the file version numbers differ")

    manifest = resource(program, 24).decode("utf-8")
    for needed in ('name="Microsoft.Windows.Common-Controls" version="6.0.0.0"', "PerMonitorV2",
                   'level="asInvoker"'):
        check(needed in manifest, f"the manifest lacks {needed}")
    print("icon sizes:", *sizes)
    return 0


def missing_tools():
    missing = xsession.missing_tools() + [t for t in ("wine",) if shutil.which(t) is None]
    if missing:
        print("SKIP: missing " + ", ".join(missing))
    return missing


def own_wine_prefix(desktop):
    """Gives the test a Wine prefix of its own: Wine shows every window of a prefix on the
    display of the prefix's first window, which may belong to another test. Its server and
    services start here, with nothing to hold on to, and are ended with the desktop."""
    prefix = os.path.join(desktop.workdir, "wineprefix")
    os.mkdir(prefix)
    desktop.env["WINEPREFIX"] = prefix
    # Ended last, after the programs, as the desktop ends its processes in reverse order.
    desktop.processes.insert(0, subprocess.Popen(
        ["wineserver", "--foreground", "--persistent"], env=desktop.env,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    subprocess.run(["wineboot", "--init"], env=desktop.env, timeout=300,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def activate(desktop, window):
    """Makes `window` the active one, as a click on it would, and waits until it is: keys go
    to the active window, and under Wine the activation may lag behind a closed box."""
    desktop.xdotool("windowactivate", "--sync", str(window))
    wait_until(lambda: desktop.active_window() == window, 20, "the window to be active")


def start_and_activate(desktop, program):
    """Starts the program in a Wine prefix of its own and waits for its main window, active."""
    own_wine_prefix(desktop)
    process = desktop.start("wine", program)
    activate(desktop, desktop.wait_for_window("QUOZMAR", timeout=90))
    return process


def open_error_box(desktop, title):
    """Types letters into the first field, which has the focus, then goes with Tab to
    "Berechnen" (17 fields and "Abbruch" lie between) and presses it with Space: the box
    reporting the field's text opens, captioned with the application title."""
    desktop.xdotool("type", "--delay", "40", "abc")
    desktop.key(*["Tab"] * 18, "space")
    return desktop.wait_for_window(title, timeout=30)


def expect_end(process, code, after):
    """Waits for the program to end with exit code `code`; returns what it wrote to standard
    error."""
    try:
        ended = process.wait(60)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"the program did not end after {after}")
    written = process.stderr.read()
    check(ended == code, f"exit code {ended} after {after}, expected {code}; stderr: {written}")
    return written


def starts_and_closes(program):
    """Starts the program, sees its main window "QUOZMAR" mapped, closes it with Alt+F4 and
    expects exit code 0."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        process = start_and_activate(desktop, program)
        desktop.key("alt+F4")
        expect_end(process, 0, "Alt+F4")
    return 0


def error_box_has_the_title_of_the_program_file(program):
    """The error box is captioned with the title derived from the program file's name, the main
    window keeps "QUOZMAR": FILLPLAN.EXE gives "Fillplan", fill.old.exe gives "fill"."""
    if missing_tools():
        return xsession.SKIP
    for name, title in (("FILLPLAN.EXE", "Fillplan"), ("fill.old.exe", "fill")):
        with VirtualDesktop() as desktop:
            copy = os.path.join(desktop.workdir, name)
            shutil.copy(program, copy)
            process = start_and_activate(desktop, copy)
            box = open_error_box(desktop, title)
            desktop.xdotool("windowactivate", "--sync", str(box))
            desktop.key("Return")  # "OK"
            wait_until(lambda: not desktop.windows_named(title), 20, "the box to close")
            main_window = desktop.windows_named("QUOZMAR")
            check(main_window, "the main window is gone")
            activate(desktop, main_window[0])
            desktop.key("alt+F4")
            expect_end(process, 0, "Alt+F4")
    return 0


def box_parts(desktop, box_text, caption):
    """What the message box `caption` shows, read by the helper box_text.exe in the desktop's
    Wine prefix: [caption, texts, buttons], each as lines."""
    shown = subprocess.run(["wine", box_text, caption], env=desktop.env, capture_output=True,
                           timeout=60, encoding="utf-8")
    check(shown.returncode == 0, f"no box {caption!r} to read: {shown.stderr}")
    return shown.stdout.split("\n---\n")[:3]


def failed_start_shows_the_error_box(program, box_text):
    """A start that fails before any window exists (here Qt cannot load the platform that the
    environment asks for) is reported in the system's box "Anwendungsfehler": the kind of error,
    the program file and Qt's message, with "OK". A window program has no console, so without
    the box nothing would be seen. After "OK" the exit code is 1.

    For this failure Qt shows a box of its own first, captioned with the program file's name
    ("QUOZMAR") and in English; it is closed as a user would."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        own_wine_prefix(desktop)
        # Wine keeps the host's QT_ variables from Windows programs; a WINE prefix lets one
        # through, without the prefix.
        process = desktop.start("wine", program, WINEQT_QPA_PLATFORM="nonexistent")
        first = wait_until(lambda: desktop.windows_named("Anwendungsfehler")
                           or desktop.windows_named("QUOZMAR"), 90, "a box")[0]
        if desktop.xdotool("getwindowname", str(first)) == "QUOZMAR":
            activate(desktop, first)
            desktop.key("Return")
        activate(desktop, desktop.wait_for_window("Anwendungsfehler", timeout=30))
        caption, text, buttons = box_parts(desktop, box_text, "Anwendungsfehler")
        first_line = r"Exception QtFatalMsg in Modul QUOZMAR\.exe bei [0-9A-F]{16}\."
        check(caption == "Anwendungsfehler", f"caption {caption!r}")
        check(re.fullmatch(first_line + r"\nThis application failed to start because no Qt "
                           r"platform plugin could be initialized\.(.|\n)*\.", text),
              f"the box does not report the failed start: {text!r}")
        check(buttons == "OK", f"buttons {buttons!r}")
        desktop.key("Return")  # "OK"
        written = expect_end(process, 1, "OK in the box")
        check(re.search("Anwendungsfehler\n" + first_line, written),
              f"no report on standard error: {written!r}")
    return 0


def end_session(desktop):
    """What Windows does when the user logs off: every program is told, then ended."""
    subprocess.run(["wineboot", "--end-session"], env=desktop.env, timeout=120,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def ends_with_the_session(program):
    """The end of the Windows session ends the program at once, asking nothing, exit code 0."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        process = start_and_activate(desktop, program)
        end_session(desktop)
        expect_end(process, 0, "the end of the session")
    return 0


def ends_with_the_session_while_a_box_is_open(program):
    """An open error box does not hold the program up when the session ends."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        process = start_and_activate(desktop, program)
        open_error_box(desktop, "Quozmar")
        end_session(desktop)
        expect_end(process, 0, "the end of the session with an open box")
    return 0


SCENARIOS = {f.__name__: f for f in (imports_only_system_libraries,
                                     carries_icon_version_and_manifest, starts_and_closes,
                                     error_box_has_the_title_of_the_program_file,
                                     failed_start_shows_the_error_box,
                                     ends_with_the_session,
                                     ends_with_the_session_while_a_box_is_open)}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in SCENARIOS:
        sys.exit(f"usage: {sys.argv[0]} {'|'.join(SCENARIOS)} PROGRAM [OBJDUMP|VERSION|BOX_TEXT]")
    sys.exit(SCENARIOS[sys.argv[1]](*sys.argv[2:]))
