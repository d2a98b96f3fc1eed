"""The page in Gecko, the engine of Firefox: Debian's firefox-esr, headless, spoken to through
WebDriver BiDi, which Firefox serves itself on its remote debugging port (bidi.py; Debian has
no driver program for Firefox).

The phone's screen is the viewport BiDi sets, at a phone's pixel ratio, and a finger's tap a
touch pointer's; the network log is BiDi's, the accessibility tree is searched by a control's
name. What it cannot be made to do: the browser's own installability check, which only
Chromium has."""

import json
import os
import subprocess
import tempfile
import threading
import time

from .bidi import BiDi, BiDiError, Node, local_value, python_value
from .browser import (KEYS, PHONE_PIXEL_RATIO, VIOLATION_LISTENER, PageLauncher, Session,
                      chords, descendants, end_processes, free_port)
from .checks import Skip, not_emulated

FIREFOX = "/usr/bin/firefox-esr"

# The profile's settings: the languages, touch events as a touch screen gives them, a window
# that counts as focused though no desktop focuses it (else a key activates no button), and none
# of the browser's own calls home, which would wait for a network there is not (the remote agent
# turns off most of them itself).
PREFERENCES = {
    "dom.w3c_touch_events.enabled": 1,
    "focusmanager.testmode": True,
    "browser.shell.checkDefaultBrowser": False,
    "app.update.disabledForTesting": True,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
}


# Return and the space bar press the focused button, the space bar ticks a box: the browser's
# default action, which BiDi's keys do not bring about here. The page's own handlers see the
# keys all the same, and a key the page cancels activates nothing.
ACTIVATING_KEYS = (KEYS["return"], KEYS["space"])
WATCH_ACTIVATION = """
const watch = {clicked: false, cancelled: false};
window.quozmarKeyWatch = watch;
document.addEventListener("click", () => { watch.clicked = true; }, {capture: true, once: true});
for (const kind of ["keydown", "keypress", "keyup"])
  document.addEventListener(kind, e => { watch.cancelled ||= e.defaultPrevented; },
                            {once: true});
"""
ACTIVATE_IF_MISSED = """
const watch = window.quozmarKeyWatch, target = document.activeElement;
const pressable = target && (target.tagName === "BUTTON" ||
                             (target.tagName === "INPUT" && /^(checkbox|radio)$/.test(target.type)));
if (watch.clicked || watch.cancelled || !pressable) return false;
target.click();
return true;
"""


# How long firefox may take to listen for WebDriver BiDi, on a busy machine too.
LISTENING_SECONDS = 60


def _listening(process, seconds):
    """Whether `process` says it listens for WebDriver BiDi within `seconds`, and what it said."""
    said = []
    heard = threading.Event()

    def read():
        try:
            for line in process.stderr:
                said.append(line)
                if "WebDriver BiDi listening on" in line:
                    heard.set()
                    return
        except (OSError, ValueError):  # the pipe closed under it: the process was ended
            pass

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    reader.join(seconds)
    return heard.is_set(), said


class Gecko(Session):
    """One headless firefox-esr with a fresh profile, through WebDriver BiDi."""

    engine = "firefox"

    def __init__(self, desktop, language, mobile, webassembly=True, scripts=True):
        profile = tempfile.mkdtemp(prefix="profile-", dir=desktop.workdir)
        preferences = {**PREFERENCES, "intl.accept_languages": language}
        # A browser without WebAssembly, or with JavaScript switched off, as its settings make
        # it.
        if not webassembly:
            preferences["javascript.options.wasm"] = False
        if not scripts:
            preferences["javascript.enabled"] = False
        if mobile:
            # A phone's scroll bars lie over the page and take none of its width.
            preferences["ui.useOverlayScrollbars"] = 1
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in preferences.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.bidi = None
        self.pids = []
        # A port found free may be taken by another test before firefox binds it: then
        # firefox ends at once, and another port is tried.
        for _ in range(3):
            port = free_port()
            self.process = subprocess.Popen(
                [FIREFOX, "--headless", "--no-remote", "--profile", profile,
                 f"--remote-debugging-port={port}", "--remote-allow-hosts=127.0.0.1",
                 "about:blank"],
                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            listening, said = _listening(self.process, LISTENING_SECONDS)
            if not listening:
                # Ended, or hanging: either way gone before the next port is tried.
                self.quit()
                continue
            break
        else:
            raise RuntimeError(f"firefox-esr did not listen, exit code "
                               f"{self.process.returncode}: {''.join(said)}")
        try:
            # What firefox goes on to write, nobody reads: it must not fill the pipe.
            self.process.stderr.close()
            self.bidi = BiDi(f"ws://127.0.0.1:{port}/session")
            self.bidi.command("session.new", {"capabilities": {}})
            self.pids = descendants(self.process.pid)
            self.context = self.bidi.command("browsingContext.getTree")["contexts"][0]["context"]
            self.bidi.command("session.subscribe", {"events": ["network.beforeRequestSent"]})
            # Before any page loads: what the Content-Security-Policy blocks, as the page sees it.
            self.bidi.command("script.addPreloadScript",
                              {"functionDeclaration": f"() => {{ {VIOLATION_LISTENER} }}"})
            viewport = {"context": self.context,
                        "viewport": {"width": desktop.width, "height": desktop.height}}
            if mobile:
                viewport["devicePixelRatio"] = PHONE_PIXEL_RATIO
            self.bidi.command("browsingContext.setViewport", viewport)
        except Exception:
            self.quit()
            raise

    def script(self, code, *args):
        answer = self.bidi.command("script.callFunction", {
            "functionDeclaration": f"function() {{ {code}\n}}",
            "arguments": [local_value(a) for a in args], "awaitPromise": True,
            "target": {"context": self.context}})
        if answer["type"] == "exception":
            details = answer["exceptionDetails"]
            raise RuntimeError(f"the page's script failed: {details.get('text')}")
        return python_value(answer["result"])

    def element(self, control):
        node = self.script("return document.getElementById(arguments[0])", control)
        if not isinstance(node, Node):
            raise LookupError(f"no element {control}")
        return node

    def _actions(self, *sources):
        self.bidi.command("input.performActions", {"context": self.context,
                                                   "actions": list(sources)})

    def _pointer(self, element, kind):
        press = {"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                 "actions": [{"type": "pointerMove", "x": 0, "y": 0,
                              "origin": {"type": "element",
                                         "element": {"sharedId": element.shared_id}}},
                             {"type": "pointerDown", "button": 0},
                             {"type": "pointerUp", "button": 0}]}
        for attempt in range(3):
            self._settle(element)
            try:
                return self._actions(press)
            except BiDiError as error:
                # On the phone's screen firefox may still scroll the focused field back into
                # sight after the element was scrolled there: it is brought back and pressed.
                if "move target out of bounds" not in str(error) or attempt == 2:
                    raise
                time.sleep(0.2)
                self.script("arguments[0].scrollIntoView({block: 'center'})", element)

    def _settle(self, element):
        """Waits until the element stands still in the viewport: after a field had the keys,
        firefox scrolls it back into sight a moment later, and a press then lands where the
        element no longer is."""
        place = "const r = arguments[0].getBoundingClientRect(); return [r.x, r.y]"
        last = self.script(place, element)
        for _ in range(40):
            time.sleep(0.03)
            now = self.script(place, element)
            if now == last:
                return
            last = now
            self.script("arguments[0].scrollIntoView({block: 'center'})", element)

    def click(self, element):
        self._pointer(element, "mouse")

    def tap(self, element):
        self._pointer(element, "touch")

    def click_at(self, x, y):
        self._actions({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": [{"type": "pointerMove", "x": int(x), "y": int(y),
                                    "origin": "viewport"},
                                   {"type": "pointerDown", "button": 0},
                                   {"type": "pointerUp", "button": 0}]})

    def keys(self, *keys):
        for modifiers, last in chords(keys):
            presses = [{"type": "keyDown", "value": m} for m in modifiers]
            presses += [{"type": "keyDown", "value": last}, {"type": "keyUp", "value": last}]
            presses += [{"type": "keyUp", "value": m} for m in reversed(modifiers)]
            activates = not modifiers and last in ACTIVATING_KEYS
            if activates:
                self.script(WATCH_ACTIVATION)
            self._actions({"type": "key", "id": "keyboard", "actions": presses})
            if activates and self.script(ACTIVATE_IF_MISSED):
                not_emulated(self.engine, "a key's activation of a button or box (Firefox "
                             "hands BiDi's key to the page, but takes no default action)",
                             "where the page let it be, the focused control's click()")

    def type(self, text):
        self._actions({"type": "key", "id": "keyboard",
                       "actions": [{"type": kind, "value": character}
                                   for character in text for kind in ("keyDown", "keyUp")]})

    def open(self, url):
        self.bidi.command("browsingContext.navigate",
                          {"context": self.context, "url": url, "wait": "complete"})

    def _tree(self):
        try:
            return self.bidi.command("browsingContext.getTree", timeout=10)["contexts"]
        except Exception:  # the browser has gone with its connection
            return []

    def url(self):
        contexts = [c for c in self._tree() if c["context"] == self.context]
        return contexts[0]["url"] if contexts else None

    def reload(self):
        self.bidi.command("browsingContext.reload", {"context": self.context,
                                                     "wait": "complete"})

    def close_tab(self):
        """The tab closed; as the last one it takes the browser with it, as closing the last
        tab of Firefox's last window does (BiDi leaves the browser running, its tab open)."""
        if len(self._tree()) > 1:
            self.bidi.command("browsingContext.close", {"context": self.context})
        else:
            self.bidi.command("browser.close")

    def tabs(self):
        return len(self._tree())

    def requests(self):
        return [event["request"]["url"] for event in self.bidi.events("network.beforeRequestSent")
                if not event["request"]["url"].startswith(("about:", "chrome:", "resource:"))]

    def accessible_name(self, control, expected):
        found = self.bidi.command("browsingContext.locateNodes", {
            "context": self.context,
            "locator": {"type": "accessibility", "value": {"name": expected}}})["nodes"]
        ids = [node.get("value", {}).get("attributes", {}).get("id") for node in found]
        return expected if control in ids else None

    def quit(self):
        pids = [self.process.pid, *self.pids, *descendants(self.process.pid)]
        if self.bidi is not None:
            try:
                self.bidi.command("browser.close", timeout=10)
            except Exception:  # a browser that has gone is ended below all the same
                pass
            self.bidi.close()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            pass
        end_processes(list(dict.fromkeys(pids)))
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        if not self.process.stderr.closed:
            self.process.stderr.close()


class Firefox(PageLauncher):
    """The page in headless firefox-esr, Gecko."""

    engine = "firefox"
    session = Gecko

    def __init__(self, program):
        if not os.access(FIREFOX, os.X_OK):
            raise Skip("firefox-esr missing (scripts/install-deps --web)")
        try:
            import websockets  # noqa: F401
        except ImportError:
            raise Skip("python3-websockets missing (scripts/install-deps --web)") from None
        super().__init__(program)
