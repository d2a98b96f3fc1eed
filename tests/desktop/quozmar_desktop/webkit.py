"""The page in WebKit, the engine of every browser on an iPhone or iPad and of Safari: Debian's
WebKitGTK, in the GNOME browser epiphany, driven through WebKitWebDriver (python3-selenium).

WebKitGTK draws on an X display even when nobody looks and talks to a session bus, so each
browser has a bare Xvfb and a private dbus-daemon of its own. In a container without user
namespaces its web processes cannot be sandboxed, and without a GPU it must not composite.
Epiphany takes its languages and its zoom from its settings (GSettings, here a key file in the
browser's own folder): WebKit reads the system's language, `en` here, unless told.

What it cannot be made to do: touch (WebKitGTK's driver has no touch input, and the page sees
no touch screen), so a tap is a click; a window narrower than epiphany's own least width, so
a phone's 360 to 430 CSS pixels upright are a wider window zoomed in; a script that runs before
the page's own, so the Content-Security-Policy's violations are collected only once the page
has loaded; the browser's network log, so the page's requests are those its performance
timeline records; WebAssembly or JavaScript switched off, so the scenarios that need either
are skipped, saying why."""

import os
import socket
import subprocess
import tempfile
import time

from .browser import (VIOLATION_LISTENER, PageLauncher, WebDriverSession, descendants,
                      end_processes, free_port)
from .checks import Skip, not_emulated
from .screen import start_xvfb, wait_until

EPIPHANY = "/usr/bin/epiphany"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
TOOLS = (EPIPHANY, WEBKIT_DRIVER, "/usr/bin/Xvfb", "/usr/bin/dbus-daemon")

# The zoom at which epiphany shows a phone's page narrower than its window can be: the window
# cannot be narrower than about 520 pixels, and 360 CSS pixels at this zoom are 540. A phone
# held sideways is wide enough as it is, and is shown unzoomed (at a zoom of 1.5 an odd width
# such as 915 CSS pixels falls between two window widths).
PHONE_ZOOM = 1.5
LEAST_WINDOW_WIDTH = 520
# The screen the browser's window lies on: room for the largest page the tests open (1280 ×
# 1024 CSS pixels) with epiphany's header bar, and for the zoomed phone.
SCREEN = (1700, 1800)


class Epiphany(WebDriverSession):
    """One epiphany in automation mode, with a fresh profile, through WebKitWebDriver."""

    engine = "webkit"

    def __init__(self, desktop, language, mobile, webassembly=True, scripts=True):
        from selenium import webdriver
        from selenium.common.exceptions import SessionNotCreatedException
        from selenium.webdriver.webkitgtk.options import Options

        if not scripts:
            reason = ("JavaScript switched off (neither epiphany's settings nor "
                      "WebKitWebDriver's capabilities have a switch for it)")
            not_emulated(self.engine, reason, "the scenario is skipped in WebKit")
            raise Skip(f"WebKit: {reason}")
        if not webassembly:
            reason = ("WebAssembly switched off (WebKitGTK has no setting for it, and its web "
                      "process kept WebAssembly with JavaScriptCore's option "
                      "JSC_useWebAssembly=false in its environment)")
            not_emulated(self.engine, reason, "the scenario is skipped in WebKit")
            raise Skip(f"WebKit: {reason}")
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="webkit-", dir=desktop.workdir)
        self.zoom = PHONE_ZOOM if mobile and desktop.width < LEAST_WINDOW_WIDTH else 1.0
        try:
            environment = self._environment(language)
            port = free_port()
            self.processes.append(subprocess.Popen(
                [WEBKIT_DRIVER, f"--port={port}"], env=environment,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait_until(lambda: _answers(port), 30, "WebKitWebDriver to listen")
            options = Options()
            options.binary_location = EPIPHANY
            options.add_argument("--automation-mode")
            options.set_capability("browserName", "Epiphany")
            # On a busy machine epiphany is now and then not up when the driver first asks
            # for its window, and the driver gives up; it is asked again, after a pause that
            # grows, since a machine that busy stays busy for a while.
            attempts = 5
            for attempt in range(attempts):
                try:
                    self.driver = webdriver.Remote(
                        command_executor=f"http://127.0.0.1:{port}", options=options)
                    break
                except SessionNotCreatedException:
                    if attempt == attempts - 1:
                        raise
                    time.sleep(attempt + 1)
            self.driver.set_script_timeout(60)
            self._size_viewport(desktop.width, desktop.height)
        except Exception:
            self.quit()
            raise
        self.violations_watched = False

    def _environment(self, language):
        xvfb, display = start_xvfb(*SCREEN)
        self.processes.append(xvfb)
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        config = os.path.join(self.folder, "config")
        settings = os.path.join(config, "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as keyfile:
            keyfile.write("[org/gnome/epiphany/web]\n"
                          f"language=['{language}']\n"
                          f"default-zoom-level={self.zoom}\n")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("WAYLAND_DISPLAY", "LANG", "LANGUAGE")
                       and not key.startswith("LC_")}
        environment.update(
            DISPLAY=":" + display, DBUS_SESSION_BUS_ADDRESS=address, HOME=self.folder,
            XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
            XDG_DATA_HOME=os.path.join(self.folder, "data"),
            XDG_CACHE_HOME=os.path.join(self.folder, "cache"), GSETTINGS_BACKEND="keyfile",
            WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS="1", WEBKIT_DISABLE_COMPOSITING_MODE="1",
            # No screen reader listens: GTK need not start the accessibility bus.
            NO_AT_BRIDGE="1")
        return environment

    def _size_viewport(self, width, height):
        """The window sized so that the page's viewport is `width` × `height` CSS pixels: its
        frame and header bar are epiphany's, the zoom the settings'."""
        outer = (round(width * self.zoom), round(height * self.zoom))
        for _ in range(8):
            self.driver.set_window_rect(width=outer[0], height=outer[1])
            inner = self._settled_viewport()
            # A zoomed height may round to the CSS pixel next to it.
            if inner[0] == width and abs(inner[1] - height) <= (self.zoom != 1):
                return
            outer = (outer[0] + _step(width - inner[0], self.zoom),
                     outer[1] + _step(height - inner[1], self.zoom))
        raise AssertionError(f"epiphany's viewport is {inner}, not {width} × {height} CSS "
                             f"pixels, in a window of {outer}")

    def _settled_viewport(self):
        """The viewport's size once it has stopped changing: epiphany lays its window out
        again a moment after a resize (at a phone's width it adds a bar at the bottom), and a
        size read at once may be the one before."""
        last = self.script("return [innerWidth, innerHeight]")
        still = 0
        for _ in range(50):
            time.sleep(0.1)
            now = self.script("return [innerWidth, innerHeight]")
            still = still + 1 if now == last else 0
            if still == 3:
                break
            last = now
        return last

    def open(self, url):
        super().open(url)
        self._watch_violations()

    def reload(self):
        super().reload()
        self._watch_violations()

    def _watch_violations(self):
        if not self.violations_watched:
            not_emulated(self.engine, "a script before the page's own",
                         "Content-Security-Policy violations collected only once the page has "
                         "loaded")
            self.violations_watched = True
        self.script(VIOLATION_LISTENER)

    def click(self, element):
        x, y = self.script("const r = arguments[0].getBoundingClientRect();"
                           "return [r.x + r.width / 2, r.y + r.height / 2]", element)
        self.click_at(x, y)

    def click_at(self, x, y):
        """In the window's pixels: WebKitWebDriver takes a pointer's place in them, whatever
        the page's zoom (an element's place it would find divided by the zoom)."""
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x * self.zoom), round(y * self.zoom))
        actions.pointer_action.click()
        actions.perform()

    def tap(self, element):
        not_emulated(self.engine, "touch (no touch input in WebKitGTK's driver)",
                     "a tap is a mouse click at the same place")
        self.click(element)

    def requests(self):
        not_emulated(self.engine, "the browser's network log",
                     "the requests the page's performance timeline records")
        return self.script(
            "const names = performance.getEntriesByType('navigation')"
            "  .concat(performance.getEntriesByType('resource')).map(e => e.name);"
            "const seen = window.quozmarRequestsSeen || 0;"
            "window.quozmarRequestsSeen = names.length;"
            "return names.slice(seen);")

    def quit(self):
        driver = getattr(self, "driver", None)
        pids = [pid for process in self.processes for pid in descendants(process.pid)]
        if driver is not None:
            try:
                driver.quit()
            except Exception:  # a browser that has gone is ended below all the same
                pass
        pids += [pid for process in self.processes for pid in descendants(process.pid)]
        end_processes(list(dict.fromkeys(pids)))
        end_processes([process.pid for process in reversed(self.processes)])
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait()
            if process.stdout:
                process.stdout.close()


def _step(missing, zoom):
    """The window's pixels to add for `missing` CSS pixels, rounded down but at least one: at
    a zoom of 1.5 an odd width falls between two window widths, and a step of two pixels would
    go from one side of it to the other and back."""
    if not missing:
        return 0
    return (1 if missing > 0 else -1) * max(1, int(abs(missing) * zoom))


def _answers(port):
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


class WebKit(PageLauncher):
    """The page in WebKitGTK's epiphany, the engine of every browser on an iPhone."""

    engine = "webkit"
    session = Epiphany

    def __init__(self, program):
        missing = [tool for tool in TOOLS if not os.access(tool, os.X_OK)]
        if missing:
            raise Skip(f"missing {', '.join(missing)} (scripts/install-deps --web)")
        try:
            import selenium  # noqa: F401
        except ImportError:
            raise Skip("python3-selenium missing (scripts/install-deps --web)") from None
        super().__init__(program)
