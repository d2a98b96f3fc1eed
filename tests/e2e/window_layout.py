"""Where the window's controls lie, as the build under test lays them out: the layout that
`form-replay --layout` prints. QUOZMAR_FORM_REPLAY is the command that runs the build's
form-replay, with its emulator in front for a build for another system ("wine form-replay.exe");
CMake sets it for the tests. No test copies coordinates."""

import functools
import json
import os
import shlex
import subprocess


@functools.cache
def _layout():
    command = shlex.split(os.environ.get("QUOZMAR_FORM_REPLAY", ""))
    if not command:
        raise RuntimeError("QUOZMAR_FORM_REPLAY names no form-replay to ask for the window's layout")
    result = subprocess.run([*command, "--layout"], check=True, capture_output=True, text=True,
                            timeout=120)
    return json.loads(result.stdout)


def _control(name):
    return next(c for c in _layout()["controls"] if c["name"] == name)


def rect(name, probe=None):
    """The control's rectangle (x, y, width, height) in content coordinates. A label sizes
    itself to its text: for one, `probe` (width, height) gives the extent a test looks at."""
    control = _control(name)
    width, height = control["width"], control["height"]
    if width is None:
        width, height = probe
    return (control["x"], control["y"], width, height)


def tab_position(name):
    """The control's place in the tab order."""
    return _control(name)["tab"]


def content_height():
    """The lower edge of the lowest control."""
    return _layout()["contentHeight"]
