#!/usr/bin/env python3
"""The Windows program QUOZMAR.exe, as built, under Wine.

    program_test.py imports_only_system_libraries PROGRAM OBJDUMP
    program_test.py starts_and_closes PROGRAM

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


def starts_and_closes(program):
    """Starts the program, sees its main window "QUOZMAR" mapped, closes it with Alt+F4 and
    expects exit code 0."""
    missing = xsession.missing_tools() + [t for t in ("wine",) if shutil.which(t) is None]
    if missing:
        print("SKIP: missing " + ", ".join(missing))
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        process = desktop.start("wine", program)
        window = desktop.wait_for_window("QUOZMAR", timeout=90)
        desktop.xdotool("windowactivate", "--sync", str(window))
        wait_until(lambda: desktop.active_window() == window, 20, "the window to be active")
        desktop.key("alt+F4")
        try:
            code = process.wait(60)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end after Alt+F4")
        check(code == 0, f"exit code {code}, expected 0; stderr: {process.stderr.read()}")
    return 0


SCENARIOS = {f.__name__: f for f in (imports_only_system_libraries, starts_and_closes)}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in SCENARIOS:
        sys.exit(f"usage: {sys.argv[0]} {'|'.join(SCENARIOS)} PROGRAM [OBJDUMP]")
    sys.exit(SCENARIOS[sys.argv[1]](*sys.argv[2:]))
