"""The program's main window and its error box as a person sees them: found by their titles,
clicked, typed into, read back through the clipboard, closed. The controls are found where the
build lays them out (form_replay.rect)."""

import time

from . import form_replay
from .checks import check
from .screen import wait_until


def dark(r, g, b):
    return r + g + b < 240


def red(r, g, b):
    return r > 180 and g < 90 and b < 90


# The extents at which the labels that size themselves to their texts are looked at.
LABEL_PROBES = {"Label28": (160, 16), "Label29": (160, 16), "Label30": (160, 16),
                "Label33": (440, 16), "Label34": (440, 16)}


def rect(control):
    return form_replay.rect(control, LABEL_PROBES.get(control))


class ReadsTexts:
    """What a window whose controls' texts can be read (`text_of`) offers on top."""

    def wait_for_text(self, control, expected, timeout=10):
        try:
            wait_until(lambda: self.text_of(control) == expected, timeout,
                       f"{control} to read {expected!r}")
        except TimeoutError:
            raise AssertionError(f"{control} reads {self.text_of(control)!r}, "
                                 f"expected {expected!r}") from None


class MainWindow(ReadsTexts):
    """The running program's main window "QUOZMAR", active, maximized and settled, with all of
    its content in sight."""

    # A label's text cannot be copied: only whether it shows any is seen (shows_text).
    reads_labels = False

    def __init__(self, running, timeout=90):
        self.running, self.desktop = running, running.desktop
        desktop, pid = self.desktop, running.launcher.windows_pid(running)
        try:
            self.id = wait_until(lambda: self._shown(pid), timeout, "a window named 'QUOZMAR'")[0]
        except TimeoutError as waited:
            raise AssertionError(f"{waited}: {running.why_no_window()}") from None
        if running.launcher.system == "linux":
            # A desktop makes a new main window the active one.
            wait_until(lambda: desktop.active_window() == self.id, 20,
                       "the window to become active")
        else:
            # Wine hands the activation on through windows of its own; as a click does.
            desktop.activate(self.id)
        wait_until(lambda: "_NET_WM_STATE_MAXIMIZED_VERT" in desktop.net_wm_state(self.id), 20,
                   "the window to be maximized")
        # The client area settles once the maximized size is taken.
        wait_until(self._stable_geometry, 20, "the window's size to settle")
        x, y, width, height = desktop.geometry(self.id)
        content = form_replay.content_height()
        check(height >= content,
              f"screen too small: the client area is {height} px high, content {content}")
        # A client area at least as high as the content shows it unscrolled.
        self.origin = (x, y)

    def _shown(self, pid):
        """The main window, once it shows; a program that has ended will show none."""
        if not self.running.alive():
            raise AssertionError("no window named 'QUOZMAR': " + self.running.why_no_window())
        return self.desktop.windows_named("QUOZMAR", pid)

    def _stable_geometry(self):
        first = self.desktop.geometry(self.id)
        time.sleep(0.2)
        return first == self.desktop.geometry(self.id) and first[2] > 770

    def screen_rect(self, control, inset=0):
        x, y, width, height = rect(control)
        return (self.origin[0] + x + inset, self.origin[1] + y + inset,
                width - 2 * inset, height - 2 * inset)

    def click(self, control):
        x, y, width, height = self.screen_rect(control)
        self.desktop.click(x + width // 2, y + height // 2)

    def replace_text(self, control, text, delay_ms=40):
        """Clicks into a field or list, selects all and types `text` over it."""
        self.click(control)
        self.desktop.key("ctrl+a")
        self.desktop.type(text, delay_ms)

    def paste_text(self, control, text):
        """Clicks into a field or list, selects all and pastes `text` over it: long texts, which
        typing would take long to enter."""
        self.click(control)
        self.desktop.key("ctrl+a")
        self.desktop.set_clipboard(text)
        self.desktop.key("ctrl+v")

    def text_of(self, control):
        """A field's text, read as a person would: select it all and copy it."""
        self.click(control)
        return self.desktop.copied(("ctrl+a", "ctrl+c"))

    def pixels(self, control, inset, predicate):
        return self.desktop.screenshot().crop(*self.screen_rect(control, inset)).count(predicate)

    def shows_text(self, control):
        """Whether anything is written in the control: inside a field's sunken border, and on
        a label, only text is dark."""
        return self.pixels(control, 4 if control.startswith("Edit") else 0, dark) > 8

    def shows_red(self, control):
        return self.pixels(control, 0, red) > 0

    def is_active(self):
        """The window takes input: it is the active one, no box in front of it."""
        return self.desktop.active_window() == self.id

    def wait_active(self):
        wait_until(self.is_active, 20, "the main window to be active")

    def error_box(self, timeout=30):
        return ErrorBox(self, timeout)

    def key(self, *keys):
        """Presses keys in the window, as the keyboard would ("Tab", "shift+Tab", "space")."""
        self.desktop.key(*keys)

    def type(self, text):
        self.desktop.type(text)

    def close(self):
        """Alt+F4 once the window is active again: pressed while a box that has just been
        answered is still going, the keys would close nothing or the box."""
        self.wait_active()
        self.desktop.key("alt+F4")


# The Windows message box's copy format: caption, message and buttons between ruled lines, each
# button's caption followed by three blanks ("OK   ").
RULE = "---------------------------\n"
BUTTON_END = "   "


def box_copy_parts(copied):
    """[caption, message, button, ...] from a box's copy, read exactly: the rules and the
    blanks after each button belong to the format, every other character to a part. Raises
    AssertionError on a copy not in the format. (Windows' clipboard may carry the line ends as
    CR LF.)"""
    if "\r\n" in copied:
        check(copied.count("\n") == copied.count("\r\n"), f"mixed line ends in {copied!r}")
        copied = copied.replace("\r\n", "\n")
    check(copied.startswith(RULE) and copied.endswith("\n" + RULE),
          f"not a message box's copy: {copied!r}")
    caption, ruled, rest = copied[len(RULE):-len(RULE)].partition("\n" + RULE)
    message, ruled_too, buttons = rest.rpartition("\n" + RULE)
    check(ruled and ruled_too and buttons.endswith(BUTTON_END + "\n"),
          f"not a message box's copy: {copied!r}")
    return [caption, message, *buttons[:-len(BUTTON_END + "\n")].split(BUTTON_END)]


class ErrorBox:
    """The box a failed command opens in front of the main window: the window the desktop
    makes active in its place. (Not Wine's hidden application window, which carries the title
    too and is mapped as an X window of 1 x 1 pixels.)"""

    def __init__(self, main, timeout=30):
        self.main, self.desktop = main, main.desktop
        desktop = self.desktop

        def in_front():
            window = desktop.active_window()
            return window if window not in (None, main.id) and desktop.window_width(window) > 1 \
                else None
        self.id = wait_until(in_front, timeout, "an error box in front of the main window")

    def caption(self):
        return self.desktop.xdotool("getwindowname", str(self.id))

    def parts(self):
        """Caption, message and buttons, as the box copies them with Ctrl+C, each whole."""
        self.desktop.activate(self.id)
        return box_copy_parts(self.desktop.copied(certain=True))

    def is_open(self):
        return self.desktop.window_width(self.id) > 0

    def is_modal(self):
        """Whether the desktop knows the box as modal; None where the system tells it nothing
        (Wine: Windows disables the owner instead)."""
        if self.main.running.launcher.system != "linux":
            return None
        return "_NET_WM_STATE_MODAL" in self.desktop.net_wm_state(self.id)

    def belongs_to_main(self):
        return f"{self.main.id:#x}" in self.desktop.property(self.id, "WM_TRANSIENT_FOR")

    def frame(self):
        """The box with its frame on the screen: x, y, width, height."""
        return self.desktop.frame(self.id)

    def answer(self):
        """"OK" with Return; the main window is active again."""
        self.desktop.activate(self.id)
        self.desktop.key("Return")
        wait_until(lambda: not self.is_open(), 20, "the box to close on OK")
        self.main.wait_active()
