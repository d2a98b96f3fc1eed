#!/usr/bin/env python3
"""Uses QUOZMAR as a screen reader does, through the accessibility bus (AT-SPI).

    screen_reader_test.py --session-bus screen_reader PROGRAM

Run inside a private D-Bus session (dbus-run-session). Starts the program on a virtual X desktop
with Qt's accessibility bridge switched on and a German locale, finds the main window as a frame
named by its title and every field, list, radio button, check box and button by the name a
screen reader announces, types into the fields through the editable-text interface, presses the
buttons through their actions, and reads the window back: the results, the error and hint lines
and the error box, a window of its own with the role alert. After every step the
texts read must be those that form-replay gives for the same steps, so the accessible path and
the form model agree to the character. Exit code 77 (skipped) when a tool is missing.
"""

from quozmar_desktop import Skip, VirtualDesktop, check, run, wait_until
from quozmar_desktop.accessible_names import BUTTON_NAMES, FIELD_NAMES
from quozmar_desktop.form_replay import Replay

try:
    import pyatspi
except ImportError:
    pyatspi = None

# Lines the commands write, read by screen readers as the text of a label.
LINES = ("Label28", "Label29", "Label30", "Label33", "Label34")

def role_of(control):
    roles = {"Edit": pyatspi.ROLE_TEXT, "ComboBox": pyatspi.ROLE_COMBO_BOX,
             "Button": pyatspi.ROLE_PUSH_BUTTON, "RadioButton": pyatspi.ROLE_RADIO_BUTTON,
             "CheckBox": pyatspi.ROLE_CHECK_BOX}
    return {roles[control.rstrip("0123456789")]}


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


class Program:
    """The running program as the accessibility bus shows it."""

    def __init__(self, pid):
        self.pid = pid
        self.app = None

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def fresh(self):
        """The accessibility tree without anything cached from earlier reads."""
        self.app = self.app or wait_until(self.application, 20, "the program on the bus")
        self.app.clear_cache()
        return self.app

    def find(self, name, roles, root=None):
        for node in walk(root or self.fresh()):
            if node.name == name and node.getRole() in roles:
                return node
        return None

    def control(self, control):
        """The control; for a drop-down list its line, which carries the name on Linux (the list
        itself is announced by its current text and the label that labels it)."""
        name = FIELD_NAMES.get(control) or BUTTON_NAMES[control]
        if control.startswith("ComboBox"):
            def line():
                node = self.find(name, {pyatspi.ROLE_TEXT})
                return node if node and node.parent.getRole() == pyatspi.ROLE_COMBO_BOX else None
            return wait_until(line, 10, f"{control} announced as {name!r}")
        return wait_until(lambda: self.find(name, role_of(control)), 10,
                          f"{control} announced as {name!r}")

    def labelled_by(self, control):
        """The texts of the labels that label the control (its list, for a drop-down list)."""
        node = self.control(control)
        if control.startswith("ComboBox"):
            node = node.parent
        return [relation.getTarget(i).name for relation in node.getRelationSet()
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                for i in range(relation.getNTargets())]

    def editable_line(self, control):
        return self.control(control)

    def text_of(self, control):
        text = self.editable_line(control).queryText()
        return text.getText(0, -1)

    def type(self, control, text):
        self.editable_line(control).queryEditableText().setTextContents(text)

    def press(self, control, root=None):
        node = self.find(BUTTON_NAMES.get(control, control),
                         {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
                          pyatspi.ROLE_CHECK_BOX}, root) if root else self.control(control)
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for wanted in ("Press", "Toggle", "press", "click"):
            if wanted in names:
                action.doAction(names.index(wanted))
                return
        raise RuntimeError(f"{control} offers no press action: {names}")

    def checked(self, control):
        return self.control(control).getState().contains(pyatspi.STATE_CHECKED)

    def labels(self):
        return [n.name for n in walk(self.fresh()) if n.getRole() == pyatspi.ROLE_LABEL]

    def windows(self):
        """The program's top-level windows as (role, name), as a screen reader lists them."""
        app = self.fresh()
        return [(node.getRole(), node.name) for node in
                (app.getChildAtIndex(index) for index in range(app.childCount)) if node]

    def alerts(self):
        return [n for n in walk(self.fresh()) if n.getRole() == pyatspi.ROLE_ALERT]


def shown_like_reference(program, expected):
    """The texts that differ between what the bus reads and what the model holds."""
    differences = []
    for control, text in expected["texts"].items():
        if control.startswith("Label"):
            continue
        shown = program.text_of(control)
        if shown != text:
            differences.append(f"{control}: reads {shown!r}, expected {text!r}")
    labels = program.labels()
    for control in LINES:
        text = expected["texts"][control]
        if text and text not in labels:
            differences.append(f"{control}: no label reads {text!r}")
    for control, state in expected["checked"].items():
        if program.checked(control) != state:
            differences.append(f"{control}: checked is not {state}")
    return differences


def expect_like_reference(program, reference, what):
    expected = reference.contents()
    try:
        wait_until(lambda: not shown_like_reference(program, expected), 10, what)
    except TimeoutError:
        pass
    differences = shown_like_reference(program, expected)
    check(not differences, f"{what}: " + "; ".join(differences))
    return expected


def screen_reader(launcher):
    if pyatspi is None:
        raise Skip("python3-pyatspi is missing (scripts/install-deps)")
    check(launcher.system == "linux", "screen readers read Linux programs through AT-SPI")
    with VirtualDesktop(1024, 768) as desktop:
        # The program finds the bus of the session (--session-bus) as a screen reader's does.
        running = launcher.start(desktop, separator=",", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        desktop.wait_for_window("QUOZMAR", running.process.pid)
        program = Program(running.process.pid)
        reference = Replay(",")

        # Every control is found by the name a screen reader announces.
        for control in list(FIELD_NAMES) + list(BUTTON_NAMES):
            program.control(control)
        # The main window is announced as a window (a frame) by its title.
        windows = program.windows()
        check((pyatspi.ROLE_FRAME, "QUOZMAR") in windows,
              f"the main window is listed as {windows!r}, not as a frame 'QUOZMAR'")
        for control, caption in (("ComboBox1", "Fülldruck:"), ("ComboBox3", "Druckbehältervolumen:"),
                                 ("ComboBox4", "Restdruck:")):
            check(caption in program.labelled_by(control),
                  f"{control} labelled by {program.labelled_by(control)!r}, not {caption!r}")

        # The initial contents, computed: oxygen to 98,6 bar, nitrox on to 200,0 bar.
        program.press("Button2")
        reference.steps.append({"click": "Button2"})
        expected = expect_like_reference(program, reference, "compute with the initial contents")
        check(program.text_of("Edit7") == "98,6", "Edit7 reads " + program.text_of("Edit7"))
        check(program.text_of("Edit8") == "200,0", "Edit8 reads " + program.text_of("Edit8"))

        # A trimix typed in through the editable-text interface, with the helium correction.
        typed = {"Edit1": "21", "Edit2": "35", "Edit3": "44", "ComboBox1": "230",
                 "ComboBox3": "12", "Edit4": "18", "Edit5": "45", "Edit6": "37",
                 "ComboBox4": "40", "Edit10": "32"}
        for control, text in typed.items():
            program.type(control, text)
            reference.steps.append({"set": control, "text": text})
        program.press("CheckBox1")
        reference.steps.append({"check": "CheckBox1", "checked": True})
        program.press("Button2")
        reference.steps.append({"click": "Button2"})
        expected = expect_like_reference(program, reference, "trimix with helium correction")
        check(expected["texts"]["Edit9"] != "" and expected["texts"]["Label30"] != "",
              "the trimix case fills helium")

        # A target that does not add up: the error line is read out.
        program.type("Edit2", "30")
        reference.steps.append({"set": "Edit2", "text": "30"})
        program.press("Button2")
        reference.steps.append({"click": "Button2"})
        expected = expect_like_reference(program, reference, "composition error")
        check(expected["texts"]["Label33"] != "", "the reference shows a composition error")

        # Heliair selected through the radio button's action: the hint line is read out.
        program.press("RadioButton2")
        reference.steps.append({"select": "RadioButton2"})
        expected = expect_like_reference(program, reference, "Heliair selected")
        check(expected["texts"]["Label34"] != "", "the reference shows the Heliair hint")

        # A text that is not a number: the error box is an alert that reads the message, and
        # its OK button closes it.
        program.press("RadioButton1")
        reference.steps.append({"select": "RadioButton1"})
        program.type("Edit4", "abc")
        reference.steps.append({"set": "Edit4", "text": "abc"})
        program.press("Button2")
        reference.steps.append({"click": "Button2"})
        expected = reference.contents()
        message = expected["errors"][-1]
        check(message == "'abc' ist kein gültiger Gleitkommawert.", "reference message " + message)
        alert = wait_until(lambda: program.alerts(), 10, "the error box as an alert")[0]
        check(any(role == pyatspi.ROLE_ALERT for role, _ in program.windows()),
              f"the error box is not a window of its own with the role alert: {program.windows()!r}")
        texts = [alert.name, alert.description] + [n.name for n in walk(alert)]
        check(message in texts, f"the error box reads {texts!r}, not {message!r}")
        program.press("OK", root=alert)
        wait_until(lambda: not program.alerts(), 10, "the error box to close")
        expect_like_reference(program, reference, "after the error box")

        # Correct the field: the window computes again.
        program.type("Edit4", "21")
        reference.steps.append({"set": "Edit4", "text": "21"})
        program.press("Button2")
        reference.steps.append({"click": "Button2"})
        expect_like_reference(program, reference, "compute after the error box")

        program.press("Button1")
        running.expect_exit(0, "Abbruch", timeout=15)


if __name__ == "__main__":
    run([screen_reader], __doc__)
