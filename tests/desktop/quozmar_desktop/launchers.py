"""How the built program is started, told that the session ends, and ended, on each system.

`Native` runs a program of this system (or, through an emulator, a Linux build for another
processor); `Wine` runs the Windows program in a Wine prefix of its own; `Browser` (browser.py)
opens the page. Each gives the desktop its program runs on (`desktop`), and the running program
its main window (`main_window`). A scenario written against these runs on all three."""

import os
import shutil
import signal
import subprocess

from .checks import check, require
from .screen import VirtualDesktop
from .window import MainWindow


class Running:
    """A started program on a desktop."""

    def __init__(self, launcher, desktop, process):
        self.launcher, self.desktop, self.process = launcher, desktop, process

    def main_window(self):
        return MainWindow(self)

    def alive(self):
        return self.process.poll() is None

    def why_no_window(self):
        """What a test that waited for the program's window in vain reports: how the program
        ended and what it wrote, or, while it runs, the stacks of its threads (gdb, where the
        machine has it and the program is this system's)."""
        if not self.alive():
            return (f"the program ended with exit code {self.process.returncode}; standard "
                    f"error: {self.process.stderr.read()}")
        said = "the program still runs"
        if self.launcher.system == "linux" and shutil.which("gdb"):
            try:
                stacks = subprocess.run(
                    ["gdb", "-p", str(self.process.pid), "-batch", "-ex",
                     "thread apply all bt 40"], capture_output=True, text=True, timeout=120)
                said += "; its threads:\n" + stacks.stdout
            except subprocess.TimeoutExpired:
                said += "; gdb could not read its threads within 120 s"
        return said

    def end_session(self):
        self.launcher.end_session(self)

    def exit_code(self, after, timeout=60):
        """Waits for the program to end (generous: under the sanitizers on a busy machine the
        leak check at the end alone was seen to take over 15 s)."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {timeout} s after {after}")

    def expect_exit(self, code, after, timeout=60):
        """Waits for the exit code `code`; returns what the program wrote to standard error."""
        ended = self.exit_code(after, timeout)
        written = self.process.stderr.read()
        check(ended == code, f"exit code {ended} after {after}, expected {code}; "
                             f"standard error: {written}")
        return written


class Native:
    """The program of this system: the decimal separator comes from the locale, and the end
    of the session is the session manager's SIGTERM."""

    system = "linux"
    # The locale that gives each decimal separator; Qt reads it from the environment.
    LOCALES = {",": "de_DE.UTF-8", ".": "C"}

    def __init__(self, program, emulator=()):
        self.program, self.emulator = program, list(emulator)

    desktop = staticmethod(VirtualDesktop)

    def start(self, desktop, separator=",", file_name=None, **env):
        """Starts the program, as a copy named `file_name` if one is given (its title comes
        from the file's name)."""
        process = desktop.start(*self.emulator, copy_of(self.program, desktop, file_name),
                                LC_ALL=self.LOCALES[separator], **env)
        return Running(self, desktop, process)

    def windows_pid(self, running):
        """The process whose windows are the program's: the one started (an emulator keeps
        the process id)."""
        return running.process.pid

    def end_session(self, running):
        running.process.send_signal(signal.SIGTERM)


class Wine:
    """The Windows program: the decimal separator comes from the user's regional settings,
    and the end of the session is the messages Windows sends (wintool end-session)."""

    system = "windows"

    def __init__(self, program, wintool=None):
        self.program, self.wintool = program, wintool

    desktop = staticmethod(VirtualDesktop)

    def prepare(self, desktop):
        """Gives the desktop a Wine prefix of its own, once: Wine shows every window of a
        prefix on the display of the prefix's first window, which may belong to another test.
        Its server and services start here, with nothing to hold on to, and end with the
        desktop: the server is told to end every process of the prefix (its services outlive a
        server that is merely signalled), and the desktop waits until it has."""
        require("wine", "wineserver")
        prefix = os.path.join(desktop.workdir, "wineprefix")
        if desktop.env.get("WINEPREFIX") == prefix:
            return
        os.mkdir(prefix)
        desktop.env["WINEPREFIX"] = prefix
        # Ended last, after the programs, as the desktop ends its processes in reverse order.
        desktop.processes.insert(0, subprocess.Popen(
            ["wineserver", "--foreground", "--persistent"], env=desktop.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        subprocess.run(["wineboot", "--init"], env=desktop.env, timeout=300,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        environment = dict(desktop.env)

        def end_prefix():
            for command in ("--kill", "--wait"):
                subprocess.run(["wineserver", command], env=environment, timeout=60,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        desktop.cleanups.append(end_prefix)

    def run(self, desktop, *command, timeout=120):
        """Runs a Windows command in the desktop's prefix to its end."""
        self.prepare(desktop)
        return subprocess.run(["wine", *command], env=desktop.env, capture_output=True,
                              text=True, timeout=timeout)

    def set_separator(self, desktop, separator):
        result = self.run(desktop, "reg", "add", r"HKCU\Control Panel\International", "/v",
                          "sDecimal", "/d", separator, "/f")
        check(result.returncode == 0, f"the decimal separator was not set: {result.stderr}")

    def start(self, desktop, separator=",", file_name=None, command=None, show=None, **env):
        """Starts the program as `start` of Native does. Wine keeps the host's QT_ variables
        from Windows programs; a WINE prefix lets one through, without the prefix.

        `show` starts it as a shortcut set to run minimized or maximized does, with that show
        command in its start-up information (wintool start: minnoactive, minimized, minimize,
        maximized, normal); wintool waits for it and ends with its exit code.

        `command` starts it another way (the shell, from a Start-menu entry). Such a command
        ends at once, so the running program is followed by wintool instead, which ends with
        the program's exit code."""
        self.prepare(desktop)
        self.set_separator(desktop, separator)
        if show is not None:
            check(self.wintool, "a start with a show command needs --wintool")
            program = self.run(desktop, "winepath", "-w",
                               copy_of(self.program, desktop, file_name)).stdout.strip()
            process = desktop.start("wine", self.wintool, "start", show, program, **env)
            return Running(self, desktop, process)
        if command is None:
            process = desktop.start("wine", copy_of(self.program, desktop, file_name), **env)
            return Running(self, desktop, process)
        check(self.wintool, "a program started by another needs --wintool to be followed")
        starter = desktop.start("wine", *command, **env)
        desktop.wait_for_window("QUOZMAR", timeout=90)
        follower = desktop.start("wine", self.wintool, "exit-code", "QUOZMAR")
        # Not its standard error: the program it started holds that open.
        code = starter.wait(60)
        check(code == 0, f"{' '.join(command)} ended with exit code {code}")
        return Running(self, desktop, follower)

    def windows_pid(self, running):
        """None: the windows of a program started through `start` belong to another process,
        and one prefix runs one program."""
        return None

    def end_session(self, running):
        """What Windows does when the user logs off: each window of the program is asked
        (WM_QUERYENDSESSION) and told (WM_ENDSESSION); then Windows would end the process with
        an exit code of its own, so the program must have ended itself while it was told."""
        check(self.wintool, "the end of a Windows session needs --wintool")
        result = self.run(running.desktop, self.wintool, "end-session", "QUOZMAR")
        print(result.stdout, end="")
        check(result.returncode == 0, "the program did not end itself while told that the "
                                      f"session ends (wintool exit code {result.returncode})")


def copy_of(program, desktop, file_name):
    """The program file, or a copy of it under `file_name` in the desktop's folder."""
    if file_name is None:
        return program
    copy = os.path.join(desktop.workdir, "programs", file_name)
    os.makedirs(os.path.dirname(copy), exist_ok=True)
    shutil.copy2(program, copy)
    return copy
