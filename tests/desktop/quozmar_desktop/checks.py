"""How a test of the built program passes, fails or is skipped, and how it is run.

A scenario is a function of a launcher (launchers.py). It fails by raising: `check` raises an
AssertionError, a wait that runs out a TimeoutError; it is skipped by raising `Skip`, which
CTest sees as exit code 77 (SKIP_RETURN_CODE)."""

import argparse
import os
import shutil
import sys

SKIP = 77


class Skip(Exception):
    """What the test needs is not on this machine."""


def check(condition, message):
    if not condition:
        raise AssertionError(message)


_said = set()


def not_emulated(engine, what, instead):
    """Says, in the test's output, what a browser engine cannot be made to do here and what the
    test does in its place (scripts/test-web gathers these lines), once per test."""
    line = f"not emulated in {engine}: {what}; instead: {instead}"
    if line not in _said:
        _said.add(line)
        print(line, flush=True)


def require(*tools):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        raise Skip("missing " + ", ".join(missing) + " (scripts/install-deps)")


def run(scenarios, description):
    """The command line of a test file: SCENARIO PROGRAM [ARGUMENT ...], the program started by
    the launcher the options choose; ARGUMENTs go to the scenario."""
    from .engines import ENGINES  # the launchers use this module's checks
    from .launchers import Native, Wine

    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--wine", action="store_true",
                        help="PROGRAM is a Windows program: run it under Wine, in a fresh prefix")
    parser.add_argument("--wintool", help="the Windows test helper wintool.exe (with --wine)")
    parser.add_argument("--browser", action="store_true",
                        help="PROGRAM serves the web page (scripts/serve-web): open it in a "
                             "browser, chromium unless --engine says otherwise")
    parser.add_argument("--engine", choices=sorted(ENGINES), default="chromium",
                        help="the browser engine of --browser: chromium (Blink), webkit "
                             "(WebKitGTK's epiphany) or firefox (Gecko)")
    parser.add_argument("--emulator", help="run PROGRAM, built for another processor, under "
                                           "this command (qemu-aarch64-static)")
    parser.add_argument("--session-bus", action="store_true",
                        help="let the program find the caller's D-Bus session bus (run under "
                             "dbus-run-session); without it the program has none")
    parser.add_argument("scenario", choices=[f.__name__ for f in scenarios])
    parser.add_argument("program")
    parser.add_argument("arguments", nargs="*")
    options = parser.parse_args()
    if options.session_bus:
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            sys.exit("--session-bus: run inside dbus-run-session")
    else:
        os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
    program = os.path.abspath(options.program)
    scenario = next(f for f in scenarios if f.__name__ == options.scenario)
    try:
        if options.browser:
            launcher = ENGINES[options.engine](program)
        elif options.wine:
            launcher = Wine(program, options.wintool)
        else:
            launcher = Native(program, [options.emulator] if options.emulator else [])
        scenario(launcher, *options.arguments)
    except Skip as reason:
        print(f"{options.scenario}: skipped: {reason}")
        sys.exit(SKIP)
    system = launcher.system
    if options.browser:
        system += ", " + launcher.engine
    print(f"{options.scenario} ({system}): passed")
