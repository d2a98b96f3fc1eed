"""Runs a command on a virtual desktop of the kit's, as xvfb-run does, but with the window
manager the tests have (for scripts that measure or check the built program):

    python3 -m quozmar_desktop [--size WIDTHxHEIGHT] -- COMMAND [ARGUMENT ...]

The command finds the desktop through DISPLAY and the rest of the desktop's environment; its
exit code is the exit code. The desktop and all it started end with it."""

import argparse
import subprocess
import sys

from .checks import SKIP, Skip
from .screen import VirtualDesktop


def main():
    parser = argparse.ArgumentParser(prog="python3 -m quozmar_desktop", description=__doc__)
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command")
    width, height = (int(n) for n in options.size.split("x"))
    try:
        with VirtualDesktop(width, height) as desktop:
            return subprocess.run(command, env=desktop.env).returncode
    except Skip as reason:
        print(f"no virtual desktop: {reason}", file=sys.stderr)
        return SKIP


sys.exit(main())
