"""A virtual X desktop for driving QUOZMAR with real input events.

Starts Xvfb on a free display with its frame buffer mapped to a file (so the screen can be read
without any extra tool), a light window manager that maximizes and activates windows as a
desktop does, and offers the few X operations the tests need through xdotool, xprop and xclip.
Standard library only.
"""

import os
import shutil
import struct
import subprocess
import tempfile
import time
import zlib

from .checks import require

TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "xclip")


def wait_until(condition, timeout, what, interval=0.05):
    """Polls `condition` until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def start_xvfb(width, height, *options):
    """A virtual X display of `width` × `height` pixels (with Xvfb's further `options`), on a
    display number Xvfb chooses itself, so that displays of tests running at once never meet:
    (the process, which the caller ends, and the display's number)."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", *options,
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        process.kill()
        process.wait()
        raise RuntimeError("Xvfb did not start")
    return process, number


class Image:
    """An RGB picture of the screen: `rows[y]` holds width * 3 bytes."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x:3 * x + 3])

    def crop(self, x, y, width, height):
        return Image(width, height, [row[3 * x:3 * (x + width)] for row in self.rows[y:y + height]])

    def count(self, predicate):
        return sum(1 for row in self.rows for i in range(0, len(row), 3)
                   if predicate(row[i], row[i + 1], row[i + 2]))

    def write_png(self, path):
        raw = b"".join(b"\0" + bytes(row) for row in self.rows)
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                      chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def read_xwd(path):
    """Reads the frame buffer file that Xvfb keeps (XWD format, true colour, 32 bits)."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, ncolors = fields[14:17], fields[19]
    if bits_per_pixel != 32:
        raise ValueError(f"unexpected frame buffer format: {bits_per_pixel} bits per pixel")
    def byte_of(mask):
        index = (mask & -mask).bit_length() // 8
        return index if byte_order == 0 else 3 - index
    r, g, b = (byte_of(mask) for mask in masks)
    start = header_size + 12 * ncolors
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + 4 * width]
        row = bytearray(3 * width)
        row[0::3], row[1::3], row[2::3] = line[r::4], line[g::4], line[b::4]
        rows.append(row)
    return Image(width, height, rows)


class VirtualDesktop:
    def __init__(self, width=1024, height=768, title_font_size=None, window_manager=True):
        self.width, self.height = width, height
        # Whether the window manager is up before the desktop is handed over; without it, the
        # test starts it (start_window_manager), as a session's autostart starts it beside the
        # program.
        self.window_manager = window_manager
        # The point size of the window manager's title font (its default when None): a large
        # one gives a title bar taller than a toolkit reckons with, as large fonts or a high
        # resolution do on a real desktop.
        self.title_font_size = title_font_size
        self.workdir = tempfile.mkdtemp(prefix="quozmar-e2e-")
        self.processes = []
        # Called first when the desktop ends, last added first: each ends what a test set up
        # beyond the processes it started (a Wine prefix's server and services).
        self.cleanups = []
        self.display = None
        self.env = None

    def __enter__(self):
        require(*TOOLS)
        xvfb, number = start_xvfb(self.width, self.height, "-fbdir", self.workdir)
        self.processes.append(xvfb)
        self.display = ":" + number
        runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE")
                    and not key.startswith("LC_")}
        self.env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
                        HOME=self.workdir)
        if self.title_font_size is not None:
            config = os.path.join(self.workdir, ".config", "openbox")
            os.makedirs(config)
            fonts = "".join(f'<font place="{place}"><name>sans</name>'
                            f'<size>{self.title_font_size}</size></font>'
                            for place in ("ActiveWindow", "InactiveWindow"))
            with open(os.path.join(config, "rc.xml"), "w") as rc:
                rc.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                         '<openbox_config xmlns="http://openbox.org/3.4/rc">'
                         f"<theme>{fonts}</theme></openbox_config>\n")
        if self.window_manager:
            self.start_window_manager()
            self.wait_for_window_manager()
        # The first key that xdotool sends on a fresh display sets up its keyboard and is seen
        # to get lost now and then (1 time in 8 for an Alt+F4); one that means nothing goes first.
        self.key("shift")
        return self

    def start_window_manager(self, replace=False):
        """Starts the window manager and returns at once; with `replace`, one that takes over
        from the running one, which ends."""
        self.window_manager_process = subprocess.Popen(
            ["openbox", "--sm-disable", *(["--replace"] if replace else [])], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(self.window_manager_process)

    def window_manager_check(self):
        """The window the running window manager names itself by; "" while there is none."""
        return self.xprop("-root", "_NET_SUPPORTING_WM_CHECK").partition("# ")[2]

    def wait_for_window_manager(self, other_than=""):
        wait_until(lambda: self.window_manager_check() not in ("", other_than), 10,
                   "the window manager")

    def replace_window_manager(self):
        """A new window manager takes over the screen while the programs run."""
        previous, old = self.window_manager_check(), self.window_manager_process
        self.start_window_manager(replace=True)
        self.wait_for_window_manager(other_than=previous)
        wait_until(lambda: old.poll() is not None, 10, "the replaced window manager to end")

    def __exit__(self, *exc):
        for cleanup in reversed(self.cleanups):
            cleanup()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.workdir, ignore_errors=True)

    # --- programs -------------------------------------------------------------------------

    def start(self, *command, **env):
        """Starts `command` (a program and its arguments) on this desktop; `env` adds
        environment variables."""
        process = subprocess.Popen(list(command), env={**self.env, **env},
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.processes.append(process)
        return process

    def tool(self, *args):
        """What the tool writes, without the line end after its last line: a window's name is
        read whole, blanks included."""
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=20)
        out = result.stdout if result.returncode == 0 else ""
        return out[:-1] if out.endswith("\n") else out

    def xprop(self, *args):
        return self.tool("xprop", *args)

    def xdotool(self, *args):
        return self.tool("xdotool", *args)

    # --- windows --------------------------------------------------------------------------

    def windows_named(self, name, pid=None, min_width=0):
        """Visible windows whose title is exactly `name` (xdotool alone ignores case), at least
        `min_width` pixels wide."""
        args = ["search", "--onlyvisible"]
        if pid is not None:
            args += ["--pid", str(pid)]
        found = [int(w) for w in self.xdotool(*args, "--name", f"^{name}$").split()]
        return [w for w in found if self.xdotool("getwindowname", str(w)) == name
                and (min_width == 0 or self.window_width(w) >= min_width)]

    def wait_for_window(self, name, pid=None, timeout=20, min_width=0):
        return wait_until(lambda: self.windows_named(name, pid, min_width), timeout,
                          f"a window named {name!r}")[0]

    def window_width(self, window):
        """The window's width; 0 when it is gone."""
        try:
            return self.geometry(window)[2]
        except KeyError:
            return 0

    def geometry(self, window):
        """The window's client area on the screen: x, y, width, height. (xwininfo, because
        xdotool counts the frame of a reparenting window manager twice.)"""
        values = {}
        for line in self.tool("xwininfo", "-id", str(window)).splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return tuple(int(values[key]) for key in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def frame(self, window):
        """The window with the frame the window manager draws around it: x, y, width, height."""
        x, y, width, height = self.geometry(window)
        extents = self.property(window, "_NET_FRAME_EXTENTS").partition("=")[2]
        left, right, top, bottom = (int(v) for v in extents.split(",")) if extents else (0,) * 4
        return x - left, y - top, width + left + right, height + top + bottom

    def active_window(self):
        text = self.xdotool("getactivewindow")
        return int(text) if text else None

    def activate(self, window):
        """Makes `window` the active one, as a click on it would, and waits until it is: keys go
        to the active window, and under Wine the activation may lag behind a closed box."""
        self.xdotool("windowactivate", "--sync", str(window))
        wait_until(lambda: self.active_window() == window, 20, "the window to be active")

    def net_wm_state(self, window):
        return self.xprop("-id", str(window), "_NET_WM_STATE")

    def property(self, window, name):
        return self.xprop("-id", str(window), name)

    # --- input ----------------------------------------------------------------------------

    def click(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", "1")

    def key(self, *keys):
        """Presses keys in the focused window, as the keyboard would."""
        self.xdotool("key", *keys)

    def type(self, text, delay_ms=40):
        self.xdotool("type", "--delay", str(delay_ms), text)

    # What the clipboard holds before a copy: a copy that copies nothing leaves it there.
    NOTHING_COPIED = "(nothing copied)"

    def set_clipboard(self, text):
        # xclip stays in the background to serve the text until another program takes the
        # clipboard or the display ends: it must not hold on to pipes of ours.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], env=self.env, input=text,
                       text=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=20)

    def clipboard(self):
        """The clipboard's text; None when it holds none."""
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                                capture_output=True, text=True, timeout=20)
        return result.stdout if result.returncode == 0 else None

    # How long the slowest copy seen on this desktop took to arrive.
    slowest_copy = None

    def copied(self, keys=("ctrl+c",), certain=False):
        """What `keys` copy to the clipboard; "" when they copy nothing.

        That nothing came is only known once a copy would have arrived: before the first copy
        after two seconds, then after five times the slowest copy so far (at least half a
        second), as the program answers keys on one desktop at much the same pace (under Wine
        up to 0.15 s a copy). An empty field is read in a fraction of the time; a copy that
        comes later than that reads as nothing, and where a text is expected `wait_for_text`
        reads again. Where a copy is `certain` to come (a message box always has a text), it
        is waited for as long as a program under the sanitizers on a busy machine may take."""
        self.set_clipboard(self.NOTHING_COPIED)
        self.key(*keys)
        # From the moment the keys have been sent: xdotool's own delays are no answer's.
        started = time.monotonic()

        def arrived():
            text = self.clipboard()
            return text if text and text != self.NOTHING_COPIED else None

        patience = 2.0 if self.slowest_copy is None else min(2.0, max(0.5, 5 * self.slowest_copy))
        if certain:
            patience = 30.0
        try:
            text = wait_until(arrived, patience, "a copy")
        except TimeoutError:
            return ""
        took = time.monotonic() - started
        self.slowest_copy = took if self.slowest_copy is None else max(self.slowest_copy, took)
        return text

    # --- screen ---------------------------------------------------------------------------

    def screenshot(self):
        return read_xwd(os.path.join(self.workdir, "Xvfb_screen0"))
