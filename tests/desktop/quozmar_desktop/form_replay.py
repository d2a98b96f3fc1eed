"""What the build's own form-replay says: where the window's controls lie (`--layout`), and what
the form model shows after the steps a test takes, the reference for what the window shows.
QUOZMAR_FORM_REPLAY is the command that runs the build's form-replay, with its emulator in front
for a build for another system ("wine form-replay.exe"); CMake sets it for the tests. No test
copies coordinates or counts Tabs to reach a control."""

import functools
import json
import os
import shlex
import subprocess


def _command():
    command = shlex.split(os.environ.get("QUOZMAR_FORM_REPLAY", ""))
    if not command:
        raise RuntimeError("QUOZMAR_FORM_REPLAY names no form-replay")
    return command


@functools.cache
def _layout():
    result = subprocess.run([*_command(), "--layout"], check=True, capture_output=True,
                            text=True, timeout=120)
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


def controls():
    """The names of all controls of the window."""
    return [c["name"] for c in _layout()["controls"]]


def field_labels(name):
    """The labels that name a data field (`caption`, and `secondCaption`, the column's) and its
    `unit`, by name; None where it has none."""
    control = _control(name)
    return {key: control[key] for key in ("caption", "secondCaption", "unit")}


def tab_order():
    """The names of the controls in the tab order."""
    stops = [c for c in _layout()["controls"] if c["tab"] is not None]
    return [c["name"] for c in sorted(stops, key=lambda c: c["tab"])]


def content_height():
    """The lower edge of the lowest control."""
    return _layout()["contentHeight"]


class Replay:
    """The steps a test takes in the window, taken again on the form model."""

    def __init__(self, separator):
        self.separator = separator
        self.steps = []

    def set(self, control, text):
        self.steps.append({"set": control, "text": text})

    def click(self, button):
        self.steps.append({"click": button})

    def select(self, radio_button):
        self.steps.append({"select": radio_button})

    def check(self, check_box, checked):
        self.steps.append({"check": check_box, "checked": checked})

    def contents(self):
        """The texts of every control, the check states and the error messages so far."""
        case = json.dumps({"separator": self.separator, "steps": self.steps})
        out = subprocess.run(_command(), input=case + "\n", capture_output=True, text=True,
                             check=True, timeout=120).stdout
        return json.loads(out.splitlines()[0])
