"""The page in a browser, as the third form of the program beside Linux and Windows, against the
site served on the loopback by the build's server (scripts/serve-web). The scenarios of
program_test.py run with it as they do with `Native` and `Wine`; what the page cannot do as a
program does (end itself) the scenarios ask of `launcher.system`.

`Browser` opens it in Debian's chromium (Blink), headless, driven through chromedriver
(python3-selenium); `WebKit` (webkit.py) and `Firefox` (firefox.py) in the other two engines a
phone's browser runs on. Each launcher's browser is a session with the same few operations
(`Session`), on which `Page` and its error box stand; what an engine cannot be made to do
here, a session says (checks.not_emulated) and does the nearest thing it can.

Every process started here ends with the `BrowserDesktop` that started it, the test passed or
not: the server's process group, the driver and each browser process, by their ids, and the
thread of a proxy that alters the site on its way (`AlteringProxy`)."""

import http.server
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.parse
import urllib.request

from .checks import Skip, check, not_emulated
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

# Chromium without WebAssembly: V8 without its compilers has none (its --noexpose_wasm no
# longer hides it in chromium 156).
WITHOUT_WEBASSEMBLY = "--js-flags=--jitless"

# The phone's screen as a browser emulates it: its pixels per CSS pixel.
PHONE_PIXEL_RATIO = 2.625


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


class AlteringProxy:
    """The site as its server serves it, with some of its files altered on the way (a damaged
    download): a server on the loopback, in a thread of the test, in front of the site's.
    `altered` maps a file's path in the site to a function from its bytes to the bytes
    served."""

    def __init__(self, upstream, altered):
        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                try:
                    response = urllib.request.urlopen(upstream + self.path.lstrip("/"),
                                                      timeout=30)
                except urllib.error.HTTPError as error:
                    response = error
                with response:
                    body = response.read()
                    path = urllib.parse.urlsplit(self.path).path.lstrip("/")
                    if path in altered:
                        body = altered[path](body)
                    self.send_response(response.status)
                    for key, value in response.headers.items():
                        if key.lower() not in ("content-length", "connection", "date", "server",
                                               "transfer-encoding"):
                            self.send_header(key, value)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, format, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


class BrowserDesktop:
    """A screen of `width` × `height` CSS pixels for the browser, the server of the site (with
    the files of `altered` altered on the way, see `AlteringProxy`), and the browsers started
    on it; all of them end with it."""

    def __init__(self, width=1024, height=768, title_font_size=None, server=None, altered=None,
                 engine=None):
        # A title bar is the window manager's: a page has none to be taller.
        del title_font_size
        # The engine's session (chromium's unless told).
        self.engine = engine or Chromium
        self.width, self.height = width, height
        self.server_command = server
        self.altered = altered
        self.server = None
        self.proxy = None
        self.workdir = tempfile.mkdtemp(prefix="quozmar-web-")
        self.browsers = []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for browser in reversed(self.browsers):
            browser.quit()
        if self.proxy is not None:
            self.proxy.stop()
        if self.server is not None:
            self.server.stop()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def serve(self):
        if self.server is None:
            self.server = Server(self.server_command)
            if self.altered:
                self.proxy = AlteringProxy(self.server.url, self.altered)
        return self.proxy.url if self.proxy else self.server.url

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

    def start_browser(self, language, mobile=False, webassembly=True, scripts=True):
        browser = self.engine(self, language, mobile, webassembly, scripts)
        self.browsers.append(browser)
        return browser


class Session:
    """One browser with a fresh profile and one tab, as the page's tests use it. Each engine's
    session implements these; `script` runs `code` as a function's body with `arguments`, and
    waits for a promise it returns."""

    engine = None

    def script(self, code, *args):
        raise NotImplementedError

    def element(self, control):
        """The element whose id is `control`, to hand to `script` or `click`."""
        raise NotImplementedError

    def click(self, element):
        """A mouse click at the element's centre."""
        raise NotImplementedError

    def tap(self, element):
        """A finger's tap at the element's centre (touch events, from which the browser makes
        the click)."""
        raise NotImplementedError

    def click_at(self, x, y):
        """A mouse click at the point (`x`, `y`) of the viewport, in CSS pixels, on whatever
        lies there."""
        raise NotImplementedError

    def keys(self, *keys):
        """Presses keys in the focused element, a chord as "ctrl+a" (KEYS names them)."""
        raise NotImplementedError

    def type(self, text):
        raise NotImplementedError

    def insert_text(self, text):
        """`text` into the focused field at once, as a paste inserts it."""
        self.script("document.execCommand('insertText', false, arguments[0])", text)

    def open(self, url):
        raise NotImplementedError

    def url(self):
        """The tab's address; None once the tab or the browser has gone."""
        raise NotImplementedError

    def reload(self):
        raise NotImplementedError

    def close_tab(self):
        raise NotImplementedError

    def tabs(self):
        """How many tabs are open; 0 when the browser has gone with its last."""
        raise NotImplementedError

    def requests(self):
        """The address of every request the page made since the last call."""
        raise NotImplementedError

    def accessible_name(self, control, expected):
        """The name the browser's accessibility tree gives the element `control`. An engine that
        can only look an element up by its name answers `expected` if that finds this element,
        and None if not."""
        raise NotImplementedError

    def installability_errors(self):
        """What the browser's own check finds that keeps the page from being installed; None
        for an engine that has no such check."""
        not_emulated(self.engine, "the browser's own installability check (only Chromium has "
                     "one)", "the manifest, its icons and the service worker checked by the test")
        return None

    def quit(self):
        raise NotImplementedError


# The keys `Session.keys` knows by name, as WebDriver's key codes; any other is typed as it is.
KEYS = {"tab": "\ue004", "return": "\ue006", "escape": "\ue00c", "space": "\ue00d",
        "down": "\ue015", "up": "\ue013", "ctrl": "\ue009", "shift": "\ue008",
        "backspace": "\ue003", "delete": "\ue017"}


def chords(keys):
    """Each of `keys` ("ctrl+a", "Tab", "x") as its modifiers and its last key, in key codes."""
    for key in keys:
        *modifiers, last = key.split("+")
        yield [KEYS[m.lower()] for m in modifiers], KEYS.get(last.lower(), last)


class WebDriverSession(Session):
    """A browser driven through a WebDriver server with python3-selenium (chromedriver,
    WebKitWebDriver): `self.driver`."""

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def element(self, control):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.ID, control)

    def actions(self):
        from selenium.webdriver.common.action_chains import ActionChains
        return ActionChains(self.driver)

    def click(self, element):
        self.actions().move_to_element(element).click().perform()

    def click_at(self, x, y):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()

    def keys(self, *keys):
        for modifiers, last in chords(keys):
            chain = self.actions()
            for modifier in modifiers:
                chain.key_down(modifier)
            chain.send_keys(last)
            for modifier in reversed(modifiers):
                chain.key_up(modifier)
            chain.perform()

    def type(self, text):
        self.actions().send_keys(text).perform()

    def open(self, url):
        self.driver.get(url)

    def url(self):
        try:
            return self.driver.current_url
        except Exception:
            return None

    def reload(self):
        self.driver.refresh()

    def close_tab(self):
        self.driver.close()

    def tabs(self):
        try:
            return len(self.driver.window_handles)
        except Exception:  # the browser went with the tab
            return 0

    def accessible_name(self, control, expected):
        del expected
        return self.element(control).accessible_name


class Chromium(WebDriverSession):
    """One headless chromium with a fresh profile, through chromedriver; what WebDriver lacks
    (the phone's screen and touch, the network log, the accessibility tree, the installability
    check) through its DevTools protocol."""

    engine = "chromium"

    def __init__(self, desktop, language, mobile, webassembly=True, scripts=True):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        if not webassembly:
            options.add_argument(WITHOUT_WEBASSEMBLY)
        profile = tempfile.mkdtemp(prefix="profile-", dir=desktop.workdir)
        options.add_argument(f"--user-data-dir={profile}")
        options.add_argument(f"--lang={language}")
        options.add_argument(f"--window-size={desktop.width},{desktop.height}")
        prefs = {"intl.accept_languages": language}
        if not scripts:
            prefs["profile.managed_default_content_settings.javascript"] = 2
        options.add_experimental_option("prefs", prefs)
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
        try:
            self._set_up(desktop, mobile)
        except Exception:  # the session reaches no desktop's list, which would end it
            self.quit()
            raise

    def _set_up(self, desktop, mobile):
        self.driver.set_script_timeout(60)
        # Before any page loads: what the Content-Security-Policy blocks, as the page sees it.
        self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": VIOLATION_LISTENER})
        if mobile:
            self.cdp("Emulation.setDeviceMetricsOverride",
                     {"width": desktop.width, "height": desktop.height,
                      "deviceScaleFactor": PHONE_PIXEL_RATIO, "mobile": True})
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True,
                                                            "maxTouchPoints": 5})
        else:
            # The viewport itself at the screen's size, whatever the window's frame takes.
            self.cdp("Emulation.setDeviceMetricsOverride",
                     {"width": desktop.width, "height": desktop.height,
                      "deviceScaleFactor": 1, "mobile": False})

    def cdp(self, command, arguments=None):
        return self.driver.execute_cdp_cmd(command, arguments or {})

    def tap(self, element):
        x, y = self.script("const r = arguments[0].getBoundingClientRect();"
                           "return [r.x + r.width / 2, r.y + r.height / 2]", element)
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def insert_text(self, text):
        self.cdp("Input.insertText", {"text": text})

    def requests(self):
        entries = self.driver.get_log("performance")
        messages = (json.loads(entry["message"])["message"] for entry in entries)
        # The browser's own pages (its new tab, before the page is opened) are not the page's.
        return [m["params"]["request"]["url"] for m in messages
                if m["method"] == "Network.requestWillBeSent"
                and not m["params"].get("documentURL", "").startswith("chrome:")]

    def accessible_name(self, control, expected):
        del expected
        document = self.cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        node = self.cdp("DOM.querySelector", {"nodeId": document, "selector": f"#{control}"})
        tree = self.cdp("Accessibility.getPartialAXTree", {"nodeId": node["nodeId"],
                                                           "fetchRelatives": False})
        return next((n.get("name", {}).get("value") for n in tree["nodes"]
                     if not n.get("ignored")), None)

    def installability_errors(self):
        return self.cdp("Page.getInstallabilityErrors")["installabilityErrors"]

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


class PageLauncher:
    """The page in one engine's browser: `program` is the command that serves the site
    (scripts/serve-web); the decimal separator comes from the browser language."""

    system = "browser"
    # The engine's name and its session (a Session).
    engine = None
    session = None

    def __init__(self, program):
        self.program = program

    def desktop(self, width=1024, height=768, title_font_size=None, altered=None):
        """The browser's screen and the site's server; `altered` alters files of the site on
        their way to the browser (`AlteringProxy`)."""
        return BrowserDesktop(width, height, title_font_size, server=[self.program],
                              altered=altered, engine=self.session)

    def start(self, desktop, separator=",", file_name=None, mobile=False, webassembly=True,
              scripts=True):
        """Opens the page in a browser whose first language writes `separator`. A page has no
        file name: its title is the site's. `webassembly` or `scripts` false: a browser
        without WebAssembly, or with JavaScript switched off."""
        del file_name
        language = LANGUAGES[separator]
        url = desktop.serve()
        browser = desktop.start_browser(language, mobile, webassembly, scripts)
        if scripts:
            languages = browser.script("return navigator.languages")
            check(languages[:1] == [language],
                  f"the browser's languages are {languages}, expected {language} first")
        browser.open(url)
        return BrowserRunning(self, desktop, browser, url)


class Browser(PageLauncher):
    """The page in headless chromium, the engine of Chrome, Edge and most Android browsers."""

    engine = "chromium"
    session = Chromium

    def __init__(self, program):
        if not all(os.access(tool, os.X_OK) for tool in (CHROMIUM, CHROMEDRIVER)):
            raise Skip("chromium or chromium-driver missing (scripts/install-deps --web)")
        try:
            import selenium  # noqa: F401
        except ImportError:
            raise Skip("python3-selenium missing (scripts/install-deps --web)") from None
        super().__init__(program)


class BrowserRunning:
    """The page open in a browser (`browser`, a Session)."""

    def __init__(self, launcher, desktop, browser, url):
        self.launcher, self.desktop, self.browser, self.url = launcher, desktop, browser, url
        # The WebDriver session itself (python3-selenium's), for a test that needs what only
        # WebDriver offers; None in an engine spoken to through BiDi.
        self.driver = getattr(browser, "driver", None)

    def main_window(self):
        return Page(self)

    def alive(self):
        """The page is still there (no navigation away, no crash)."""
        return (self.browser.url() or "").startswith(self.url)

    def reload(self):
        """The page loaded again, once it is ready."""
        self.browser.reload()
        return self.main_window()

    def expect_exit(self, code, after, timeout=60):
        """A page cannot end a program: in a tab it closes (Page.close), and the browser goes
        with its last tab."""
        del code
        try:
            wait_until(lambda: not self.browser.tabs(), timeout, f"the tab to close after "
                                                                 f"{after}")
        except TimeoutError:
            raise AssertionError(f"the page is still open after {after}") from None
        return ""


# A control's text, in the page: a field's or list's value, any other element's whole text.
TEXT_OF = "const textOf = e => e.tagName === 'INPUT' ? e.value : e.textContent;"


class Page(ReadsTexts):
    """The page, once ready: every control an element whose id is its name."""

    # A label's whole text is the element's.
    reads_labels = True

    def __init__(self, running, timeout=60):
        self.running, self.desktop, self.browser = running, running.desktop, running.browser
        self.driver = running.driver
        wait_until(lambda: self.script("return document.documentElement.dataset.ready") ==
                   "true", timeout, "the page to be ready")

    def script(self, code, *args):
        return self.browser.script(code, *args)

    def element(self, control):
        return self.browser.element(control)

    def _into_sight(self, control, only_if_off_screen=False):
        element = self.element(control)
        self.script("const r = arguments[0].getBoundingClientRect();"
                    "if (!arguments[1] || r.top < 0 || r.bottom > innerHeight)"
                    "  arguments[0].scrollIntoView({block: 'center'})", element,
                    only_if_off_screen)
        return element

    def click(self, control):
        """A click at the control's centre, scrolled into sight first as a person would."""
        self.browser.click(self._into_sight(control))

    def tap(self, control, only_if_off_screen=False):
        """A finger's tap at the control's centre, scrolled into sight first (only where it is
        not wholly on the screen, with `only_if_off_screen`); it is over when the browser has
        made its click (which a phone's browser makes after the finger has gone, not at
        once)."""
        element = self._into_sight(control, only_if_off_screen)
        self.script("window.quozmarTapped = false;"
                    "arguments[0].addEventListener('click', () => { window.quozmarTapped = true; },"
                    "                               {capture: true, once: true});", element)
        self.browser.tap(element)
        wait_until(lambda: self.script("return window.quozmarTapped"), 10,
                   f"the tap on {control} to make a click")

    def click_where(self, control):
        """A click at the control's place, on whatever covers it there (a pointer at a point of
        the viewport: a click on the control itself is refused by some drivers where a modal
        box makes it inert)."""
        element = self._into_sight(control)
        x, y = self.script("const r = arguments[0].getBoundingClientRect();"
                           "return [r.x + r.width / 2, r.y + r.height / 2]", element)
        self.browser.click_at(x, y)

    def key(self, *keys):
        """Presses keys in the focused element: "Tab", "shift+Tab", "Return", "space", …"""
        self.browser.keys(*keys)

    def type(self, text):
        self.browser.type(text)

    def replace_text(self, control, text, delay_ms=None):
        """Clicks into a field or list, selects all and types `text` over it (an empty text
        deletes what was selected)."""
        del delay_ms
        self.click(control)
        self.key("ctrl+a")
        if text:
            self.type(text)
        else:
            self.key("Backspace")

    def paste_text(self, control, text):
        """Clicks into a field or list, selects all and inserts `text` at once, as a paste."""
        self.click(control)
        self.key("ctrl+a")
        self.browser.insert_text(text)

    def text_of(self, control):
        """The control's text: a field's or list's value, a label's whole text."""
        return self.script(TEXT_OF + "return textOf(document.getElementById(arguments[0]));",
                           control)

    def checked(self, control):
        return self.script("return document.getElementById(arguments[0]).checked", control)

    def change_language(self, separator):
        """The browser's first language becomes one that writes `separator`, as the page learns
        it: its languages, and the event that they changed (WebDriver cannot change the
        languages of a browser that runs)."""
        self.script("for (const key of ['languages', 'language'])"
                    "  Object.defineProperty(navigator, key, {configurable: true,"
                    "    value: key === 'languages' ? [arguments[0]] : arguments[0]});"
                    "window.dispatchEvent(new Event('languagechange'));", LANGUAGES[separator])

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
        self.browser.close_tab()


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
