"""The page in a browser, as the third form of the program beside Linux and Windows: Debian's
chromium, headless, driven through chromedriver (python3-selenium), against the site served on
the loopback by the build's server (scripts/serve-web). The scenarios of program_test.py run
with it as they do with `Native` and `Wine`; what the page cannot do as a program does (end
itself) the scenarios ask of `launcher.system`.

Every process started here ends with the `BrowserDesktop` that started it, the test passed or
not: the server's process group, chromedriver and each browser process, by their ids."""

import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time

from .checks import Skip, check
from .screen import wait_until
from .window import ReadsTexts, red

# What lets chromium start on a closed network in a container: no sandbox (no user namespaces),
# no GPU, and none of its own calls home, which would wait for a network there is not.
CHROMIUM_FLAGS = ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                  "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync",
                  "--disable-dev-shm-usage")
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# The browser language that gives each decimal separator (the page reads it from
# Intl.NumberFormat for the first language).
LANGUAGES = {",": "de-DE", ".": "en-US"}


# Collects the page's Content-Security-Policy violations in window.quozmarPolicyViolations.
VIOLATION_LISTENER = """
window.quozmarPolicyViolations = [];
document.addEventListener("securitypolicyviolation", event => {
  window.quozmarPolicyViolations.push(`${event.effectiveDirective} ${event.blockedURI}`);
});
"""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def descendants(pid):
    """The ids of every process below `pid`, read from /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(parent, []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def end_processes(pids):
    """Ends the processes `pids` that still run: asked first, then killed."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        alive = []
        for pid in pids:
            try:
                os.kill(pid, sig)
                alive.append(pid)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while alive and time.monotonic() < deadline:
            alive = [pid for pid in alive if os.path.exists(f"/proc/{pid}")
                     and not _zombie(pid)]
            time.sleep(0.05)
        if not alive:
            return


def _zombie(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


class Server:
    """The site on the loopback: `command` PORT prints the address as its first line and
    serves until it is ended (with every process it started: its own process group)."""

    def __init__(self, command, port=None):
        self.command = command
        self.port = port or free_port()
        self.process = subprocess.Popen([*command, str(self.port)], stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True,
                                        start_new_session=True)
        line = self.process.stdout.readline().strip()
        if not re.fullmatch(r"http://127\.0\.0\.1:\d+/", line):
            self.stop()
            raise AssertionError(f"{' '.join(command)} printed {line!r}, not its address; "
                                 f"standard error: {self.process.stderr.read()}")
        self.url = line
        self._wait_serving()

    def _wait_serving(self):
        def answers():
            with socket.socket() as probe:
                return probe.connect_ex(("127.0.0.1", int(self.url.rsplit(":", 1)[1][:-1]))) == 0
        wait_until(answers, 30, "the server to answer")

    def stop(self):
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        for stream in (self.process.stdout, self.process.stderr):
            stream.close()


class BrowserDesktop:
    """A screen of `width` × `height` CSS pixels for the browser, the server of the site, and
    the browsers started on it; all of them end with it."""

    def __init__(self, width=1024, height=768, title_font_size=None, server=None):
        # A title bar is the window manager's: a page has none to be taller.
        del title_font_size
        self.width, self.height = width, height
        self.server_command = server
        self.server = None
        self.workdir = tempfile.mkdtemp(prefix="quozmar-web-")
        self.browsers = []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for browser in reversed(self.browsers):
            browser.quit()
        if self.server is not None:
            self.server.stop()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def serve(self):
        if self.server is None:
            self.server = Server(self.server_command)
        return self.server.url

    def stop_server(self):
        """The network gone: the server ends."""
        self.server.stop()

    def serve_site(self, folder, max_age=None):
        """From now on the address serves the copy of the site in `folder`, as a site is
        updated in place; with `max_age` every file says `Cache-Control: max-age=MAX_AGE`.
        The server starts again on the same port: the same origin, whose service worker and
        caches the browser keeps."""
        options = ["--site", folder]
        if max_age is not None:
            options += ["--max-age", str(max_age)]
        port = None
        if self.server is not None:
            port = self.server.port
            self.server.stop()
        self.server = Server([*self.server_command, *options], port)
        return self.server.url

    def start_browser(self, language, mobile=False):
        browser = Chromium(self, language, mobile)
        self.browsers.append(browser)
        return browser


class Chromium:
    """One headless chromium with a fresh profile, through chromedriver."""

    def __init__(self, desktop, language, mobile):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        profile = tempfile.mkdtemp(prefix="profile-", dir=desktop.workdir)
        options.add_argument(f"--user-data-dir={profile}")
        options.add_argument(f"--lang={language}")
        options.add_argument(f"--window-size={desktop.width},{desktop.height}")
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.service = Service(CHROMEDRIVER, log_output=subprocess.DEVNULL) \
            if _service_takes_log_output() else Service(CHROMEDRIVER)
        self.pids = []
        try:
            self.driver = webdriver.Chrome(service=self.service, options=options)
        except Exception:
            self._end_service()
            raise
        self.pids = descendants(self.service.process.pid)
        self.driver.set_script_timeout(60)
        # Before any page loads: what the Content-Security-Policy blocks, as the page sees it.
        self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": VIOLATION_LISTENER})
        if mobile:
            self.cdp("Emulation.setDeviceMetricsOverride",
                     {"width": desktop.width, "height": desktop.height,
                      "deviceScaleFactor": 2.625, "mobile": True})
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True,
                                                            "maxTouchPoints": 5})
        else:
            # The viewport itself at the screen's size, whatever the window's frame takes.
            self.cdp("Emulation.setDeviceMetricsOverride",
                     {"width": desktop.width, "height": desktop.height,
                      "deviceScaleFactor": 1, "mobile": False})

    def cdp(self, command, arguments=None):
        return self.driver.execute_cdp_cmd(command, arguments or {})

    def quit(self):
        try:
            self.driver.quit()
        except Exception:  # a browser that has gone is ended below all the same
            pass
        self._end_service()

    def _end_service(self):
        process = getattr(self.service, "process", None)
        pids = list(self.pids)
        if process is not None:
            pids = [process.pid, *descendants(process.pid), *pids]
        end_processes(pids)
        if process is not None and process.poll() is None:
            process.kill()
        if process is not None:
            process.wait()


def _service_takes_log_output():
    import inspect
    from selenium.webdriver.chrome.service import Service
    return "log_output" in inspect.signature(Service).parameters


class Browser:
    """The page: `program` is the command that serves the site (scripts/serve-web); the decimal
    separator comes from the browser language."""

    system = "browser"

    def __init__(self, program):
        if not all(os.access(tool, os.X_OK) for tool in (CHROMIUM, CHROMEDRIVER)):
            raise Skip("chromium or chromium-driver missing (scripts/install-deps --web)")
        try:
            import selenium  # noqa: F401
        except ImportError:
            raise Skip("python3-selenium missing (scripts/install-deps --web)") from None
        self.program = program

    def desktop(self, width=1024, height=768, title_font_size=None):
        return BrowserDesktop(width, height, title_font_size, server=[self.program])

    def start(self, desktop, separator=",", file_name=None, mobile=False):
        """Opens the page in a browser whose first language writes `separator`. A page has no
        file name: its title is the site's."""
        del file_name
        language = LANGUAGES[separator]
        url = desktop.serve()
        browser = desktop.start_browser(language, mobile)
        languages = browser.driver.execute_script("return navigator.languages")
        check(languages[:1] == [language],
              f"the browser's languages are {languages}, expected {language} first")
        browser.driver.get(url)
        return BrowserRunning(self, desktop, browser, url)


class BrowserRunning:
    """The page open in a browser."""

    def __init__(self, launcher, desktop, browser, url):
        self.launcher, self.desktop, self.browser, self.url = launcher, desktop, browser, url
        self.driver = browser.driver

    def main_window(self):
        return Page(self)

    def alive(self):
        """The page is still there (no navigation away, no crash)."""
        try:
            return self.driver.current_url.startswith(self.url)
        except Exception:
            return False

    def expect_exit(self, code, after, timeout=60):
        """A page cannot end a program: in a tab it closes (Page.close), and the browser goes
        with its last tab."""
        del code
        try:
            wait_until(lambda: not self.driver.window_handles, timeout, f"the tab to close "
                                                                         f"after {after}")
        except Exception as error:  # the browser went with the tab
            if isinstance(error, TimeoutError):
                raise AssertionError(f"the page is still open after {after}") from None
        return ""


# A control's text, in the page: a field's or list's value, any other element's whole text.
TEXT_OF = "const textOf = e => e.tagName === 'INPUT' ? e.value : e.textContent;"


class Page(ReadsTexts):
    """The page, once ready: every control an element whose id is its name."""

    # A label's whole text is the element's.
    reads_labels = True

    def __init__(self, running, timeout=60):
        self.running, self.desktop, self.driver = running, running.desktop, running.driver
        wait_until(lambda: self.script("return document.documentElement.dataset.ready") ==
                   "true", timeout, "the page to be ready")

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def element(self, control):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.ID, control)

    def actions(self):
        from selenium.webdriver.common.action_chains import ActionChains
        return ActionChains(self.driver)

    def click(self, control):
        """A click at the control's centre, scrolled into sight first as a person would."""
        element = self.element(control)
        self.script("arguments[0].scrollIntoView({block: 'center'})", element)
        self.actions().move_to_element(element).click().perform()

    def key(self, *keys):
        """Presses keys in the focused element: "Tab", "shift+Tab", "Return", "space", …"""
        from selenium.webdriver.common.keys import Keys
        names = {"tab": Keys.TAB, "return": Keys.RETURN, "escape": Keys.ESCAPE,
                 "space": Keys.SPACE, "down": Keys.DOWN, "up": Keys.UP, "ctrl": Keys.CONTROL,
                 "shift": Keys.SHIFT}
        for key in keys:
            *modifiers, last = key.split("+")
            chain = self.actions()
            for modifier in modifiers:
                chain.key_down(names[modifier.lower()])
            chain.send_keys(names.get(last.lower(), last))
            for modifier in reversed(modifiers):
                chain.key_up(names[modifier.lower()])
            chain.perform()

    def type(self, text):
        self.actions().send_keys(text).perform()

    def replace_text(self, control, text, delay_ms=None):
        """Clicks into a field or list, selects all and types `text` over it."""
        del delay_ms
        self.click(control)
        self.key("ctrl+a")
        self.type(text)

    def paste_text(self, control, text):
        """Clicks into a field or list, selects all and inserts `text` at once, as a paste."""
        self.click(control)
        self.key("ctrl+a")
        self.running.browser.cdp("Input.insertText", {"text": text})

    def text_of(self, control):
        """The control's text: a field's or list's value, a label's whole text."""
        return self.script(TEXT_OF + "return textOf(document.getElementById(arguments[0]));",
                           control)

    def checked(self, control):
        return self.element(control).get_property("checked")

    def focused(self):
        """The id of the control with the keyboard focus."""
        return self.script("return document.activeElement && document.activeElement.id")

    def shows_text(self, control):
        """Whether anything is written in the control where it can be seen."""
        return self.script(TEXT_OF + "const e = document.getElementById(arguments[0]);"
                           "return textOf(e) !== '' && e.getClientRects().length > 0"
                           "       && getComputedStyle(e).visibility === 'visible';", control)

    def shows_red(self, control):
        if not self.shows_text(control):
            return False
        colour = self.script("return getComputedStyle(document.getElementById(arguments[0]))"
                             ".color", control)
        return red(*(int(float(v)) for v in re.findall(r"[\d.]+", colour)[:3]))

    def is_active(self):
        """The page takes input: no box in front of it."""
        return not self.script("return document.querySelector('dialog[open]') !== null")

    def wait_active(self):
        wait_until(self.is_active, 20, "the page to take input again")

    def error_box(self, timeout=30):
        return PageErrorBox(self, timeout)

    def close(self):
        """Closes the tab."""
        self.wait_active()
        self.driver.close()


class PageErrorBox:
    """The modal dialog "ErrorBox" a failed command opens."""

    def __init__(self, page, timeout=30):
        self.page = page
        wait_until(lambda: page.script("const box = document.getElementById('ErrorBox');"
                                       "return box !== null && box.open"),
                   timeout, "the error box to open")
        wait_until(self.has_focus, 10, '"OK" to have the focus in the open box')

    def caption(self):
        return self.page.text_of("ErrorBoxCaption")

    def parts(self):
        """Caption, message and button, whole."""
        return [self.page.text_of(part) for part in ("ErrorBoxCaption", "ErrorBoxText",
                                                      "ErrorBoxOK")]

    def is_modal(self):
        return self.page.script("return document.getElementById('ErrorBox').matches(':modal')")

    def has_focus(self):
        return self.page.focused() == "ErrorBoxOK"

    def is_open(self):
        return self.page.script("return document.getElementById('ErrorBox').open")

    def frame(self):
        """The box on the screen: x, y, width, height in CSS pixels."""
        box = self.page.script("const r = document.getElementById('ErrorBox')"
                               ".getBoundingClientRect(); return [r.x, r.y, r.width, r.height]")
        return tuple(box)

    def answer(self):
        """"OK" with Return where it has the focus still; a click elsewhere, on the page under
        the box, may have taken the focus from it (to the page's body), and then a click."""
        if self.has_focus():
            self.page.key("Return")
        else:
            self.page.click("ErrorBoxOK")
        wait_until(lambda: not self.is_open(), 20, "the box to close on OK")
        self.page.wait_active()
