#!/usr/bin/env python3
"""What only the page has, in headless chromium on the loopback (the kit's `Browser`):

    browser_test.py --browser SCENARIO SERVE_WEB

the narrow layout of a phone, the page offline, a new build replacing the one a browser has
kept, its installability, that it stays on its origin under its Content-Security-Policy, and the
names a screen reader gives its fields. The texts the page must show are the form model's for
the same steps (form-replay), as in program_test.py.
"""

import hashlib
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from quozmar_desktop import check, form_replay, run, wait_until  # noqa: E402
from quozmar_desktop.accessible_names import BUTTON_NAMES, FIELD_NAMES  # noqa: E402
from quozmar_desktop.form_replay import Replay  # noqa: E402

# The phone of the narrow layout, in CSS pixels.
PHONE = (412, 915)
# The least height of anything a finger taps (CSS pixels).
TOUCH_TARGET = 48
# The controls a person acts on; a radio button or the check box is tapped with its label.
TAPPED_KINDS = ("Edit", "ComboBox", "Button", "RadioButton", "CheckBox")


def expect_initial_plan(page, what):
    """"Berechnen" gives the model's fill plan of the initial contents."""
    replay = Replay(",")
    replay.click("Button2")
    expected = replay.contents()["texts"]
    for control in ("Edit7", "Edit8", "Edit9", "Edit12", "Edit13", "Edit14"):
        page.wait_for_text(control, expected[control])
    check(page.is_active(), f"{what}: no error box")


def tap(page, control):
    """A finger's tap at the control's centre (touch events, from which the browser makes the
    click)."""
    page.script("arguments[0].scrollIntoView({block: 'center'})", page.element(control))
    x, y = page.script("const r = arguments[0].getBoundingClientRect();"
                       "return [r.x + r.width / 2, r.y + r.height / 2]", page.element(control))
    for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
        page.running.browser.cdp("Input.dispatchTouchEvent", {"type": kind,
                                                             "touchPoints": points})


# Where each element of the window lies in the page (not the viewport), its text, and whether it
# is drawn at all; the copies of a caption at a second field's line, too.
PAGE_BOXES = """
const boxes = [];
for (const e of document.querySelectorAll("#window [id], #window .caption-copy")) {
  const r = e.getBoundingClientRect();
  boxes.push({id: e.id, text: e.textContent, copy: e.classList.contains("caption-copy"),
              left: r.left + scrollX, right: r.right + scrollX,
              top: r.top + scrollY, bottom: r.bottom + scrollY,
              shown: r.width > 0 && r.height > 0 && e.checkVisibility()});
}
return boxes;
"""


def column_order():
    """The order of the phone's column: the window's tab order, the radio buttons together at
    the first one's place (the keyboard makes one stop of them)."""
    stops = [c for c in form_replay.tab_order() if c.startswith(TAPPED_KINDS)]
    radios = [c for c in stops if c.startswith("RadioButton")]
    first = stops.index(radios[0])
    rest = [c for c in stops if c not in radios]
    return rest[:first] + radios + rest[first:]


def check_column(page, width):
    """Read from top to bottom, the column is the tab order, each control wholly below the one
    before it. Each field's caption stands beside it or is the nearest caption above it (one
    caption heads a run of fields, as in the window); the column's label and the unit stand
    beside it or right above; everything on the screen, and no caption shown more often than it
    names fields."""
    boxes = {b["id"]: b for b in page.script(PAGE_BOXES) if b["id"]}
    copies = [b for b in page.script(PAGE_BOXES) if b["copy"] and b["shown"]]
    order = column_order()
    faults = [f"{control} (top {boxes[control]['top']:.0f}) is not below {before} "
              f"(bottom {boxes[before]['bottom']:.0f})"
              for before, control in zip(order, order[1:])
              if boxes[control]["top"] < boxes[before]["bottom"] - 0.5]
    fields = [c for c in order if form_replay.field_labels(c)["caption"]]
    captions = {form_replay.field_labels(c)["caption"] for c in fields}
    caption_boxes = [boxes[c] for c in captions if boxes[c]["shown"]] + copies
    beside = lambda a, b: a["top"] < b["bottom"] and a["bottom"] > b["top"]  # noqa: E731
    # Right above, where the line had no room for it beside the field.
    next_to = lambda a, b: (beside(a, b) or  # noqa: E731
                            0 <= b["top"] - a["bottom"] < TOUCH_TARGET / 2)
    for field in fields:
        labels = form_replay.field_labels(field)
        box = boxes[field]
        for key, label in labels.items():
            if label is None:
                continue
            shown = boxes[label]
            if not shown["shown"]:
                faults.append(f"{field}'s {key} {label} is not shown")
            elif shown["shown"] and (shown["left"] < 0 or shown["right"] > width):
                faults.append(f"{field}'s {key} {label} lies off the screen")
            elif key != "caption" and not next_to(shown, box):
                faults.append(f"{field}'s {key} {label} is neither beside it nor right above")
        caption_text = boxes[labels["caption"]]["text"]
        if any(beside(b, box) and b["text"] == caption_text for b in caption_boxes):
            continue
        above = [b for b in caption_boxes if b["bottom"] <= box["top"] + 0.5]
        nearest = max(above, key=lambda b: (b["bottom"], b["left"]), default=None)
        if nearest is None or nearest["text"] != caption_text:
            faults.append(f"{field}'s caption {caption_text!r} is neither beside it nor the "
                          f"nearest caption above it ({nearest and nearest['text']!r})")
    for caption in captions:
        named = sum(form_replay.field_labels(c)["caption"] == caption for c in fields)
        text = boxes[caption]["text"]
        times = sum(b["text"] == text for b in caption_boxes)
        if times > named:
            faults.append(f"{text!r} is shown {times} times for {named} fields")
    check(not faults, "the phone's column: " + "; ".join(faults))


def check_error_line_in_view(page):
    """A target mix that does not add up to 100 %: after a tap on "Berechnen" the model's error
    line and the plan's first field stand on the screen as the tap left it, though they lie
    above the button in the column."""
    replay = Replay(",")
    replay.set("Edit1", "50")
    replay.click("Button2")
    expected = replay.contents()["texts"]["Label33"]
    check(expected, "the model writes no error line for a mix of 110 %")
    page.replace_text("Edit1", "50")
    tap(page, "Button2")
    page.wait_for_text("Label33", expected)
    for control in ("Label33", "Edit7"):
        box = page.script("const r = arguments[0].getBoundingClientRect();"
                          "return {top: r.top, bottom: r.bottom, height: innerHeight}",
                          page.element(control))
        check(0 <= box["top"] and box["bottom"] <= box["height"],
              f"{control} lies off the screen after the tap ({box})")


def narrow_layout(launcher):
    """On a phone (412 × 915, touch): no sideways scrolling, every control within the width of
    the screen and reachable by scrolling, each field with the numeric keypad, everything a
    finger taps at least 48 pixels high; one column in the window's tab order, each field beside
    or under its captions; a tap on "Berechnen" computes the plan, and shows the error line of a
    wrong mix."""
    with launcher.desktop(*PHONE) as desktop:
        page = launcher.start(desktop, separator=",", mobile=True).main_window()
        width = page.script("return document.documentElement.clientWidth")
        check(width == PHONE[0], f"the page is laid out {width} px wide on a {PHONE[0]} px screen")
        scroll_width = page.script("return document.documentElement.scrollWidth")
        check(scroll_width <= width, f"sideways scrolling: {scroll_width} px on a {width} px "
                                     "screen")
        faults = []
        for control in form_replay.controls():
            box = page.script(
                "const e = document.getElementById(arguments[0]);"
                "if (e === null) return null;"
                "e.scrollIntoView({block: 'center'});"
                "const r = e.getBoundingClientRect();"
                "const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);"
                "const label = e.labels && e.labels.length ? e.labels[0] : null;"
                "const target = label ? Math.max(r.height, label.getBoundingClientRect().height)"
                "                     : r.height;"
                "return {left: r.left, right: r.right, height: r.height, target: target,"
                "        shown: r.width > 0 || r.height > 0,"
                "        reached: hit !== null && (e.contains(hit) || hit.contains(e)"
                "                 || (label !== null && label.contains(hit))),"
                "        keypad: e.inputMode}", control)
            if box is None:
                faults.append(f"{control} is missing")
                continue
            if not box["shown"]:
                # A frame may well have no place of its own in one column, and a line the
                # model has left empty no size.
                if not control.startswith(("Bevel", "RadioGroup")) and page.text_of(control):
                    faults.append(f"{control} is not shown")
                continue
            if box["left"] < 0 or box["right"] > width:
                faults.append(f"{control} lies off the screen ({box['left']:.0f} to "
                              f"{box['right']:.0f})")
            if control.startswith(TAPPED_KINDS):
                if not box["reached"]:
                    faults.append(f"{control} cannot be reached: something covers it")
                if box["target"] < TOUCH_TARGET:
                    faults.append(f"{control} is {box['target']:.0f} px high to tap")
            if control.startswith("Edit") and box["keypad"] != "decimal":
                faults.append(f"{control} brings up no numeric keypad ({box['keypad']!r})")
        check(not faults, "on the phone: " + "; ".join(faults))
        check_column(page, width)
        tap(page, "Button2")
        expect_initial_plan(page, "a tap on Berechnen")
        check_error_line_in_view(page)


def wait_for_service_worker(page):
    """The service worker has cached the site and controls the page (after one reload if it
    took over only for the next visit)."""
    ready = page.script("const late = new Promise(done => setTimeout(() => done(false), 30000));"
                        "return Promise.race([navigator.serviceWorker.ready.then(() => true),"
                        "                     late])")
    check(ready, "no service worker became ready within 30 s")
    if not page.script("return navigator.serviceWorker.controller !== null"):
        page.driver.refresh()
        page = page.running.main_window()
    wait_until(lambda: page.script("return navigator.serviceWorker.controller !== null"), 30,
               "the service worker to control the page")
    return page


def offline(launcher):
    """Loaded once, the page works with the network gone: the server stops, the page loads
    again from the service worker's cache and computes the plan."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",")
        page = running.main_window()
        page = wait_for_service_worker(page)
        desktop.stop_server()
        port = int(running.url.rsplit(":", 1)[1].strip("/"))
        with socket.socket() as probe:
            check(probe.connect_ex(("127.0.0.1", port)) != 0, "the server still answers")
        page.driver.refresh()
        page = running.main_window()
        page.click("Button2")
        expect_initial_plan(page, "offline")


# The web build (scripts/build-web): the site that scripts/serve-web serves, and the settings
# that write its service worker, which write it for a copy too.
WEB_BUILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "web")
# What build B has and build A has not: a line at the end of the module's script, which any
# page that runs B's module shows.
BUILD_MARK = '\nglobalThis.quozmarBuild = "B";\n'
# The SHA-256 of each of the site's files as the page gets them now (through its service
# worker, if one controls it): [name, HTTP status, hash].
FILE_HASHES = """
const hex = bytes => Array.from(new Uint8Array(bytes), b => b.toString(16).padStart(2, "0"))
  .join("");
return Promise.all(arguments[0].map(async name => {
  const response = await fetch(name);
  const bytes = await response.arrayBuffer();
  return [name, response.status, hex(await crypto.subtle.digest("SHA-256", bytes))];
}));
"""


def build_b(folder):
    """Build B, of the same version as the built site (build A), with one file changed: a copy
    of the site whose module has BUILD_MARK, its service worker written again for the copy by
    the build's own step, as a build from changed sources would write it."""
    site_a = os.path.realpath(os.path.join(WEB_BUILD, "site"))
    site_b = os.path.join(folder, "site-b")
    shutil.copytree(site_a, site_b)
    with open(os.path.join(site_b, "quozmar.mjs"), "a") as module:
        module.write(BUILD_MARK)
    step = subprocess.run(["cmake", f"-DSITE={site_b}", "-P",
                           os.path.join(WEB_BUILD, "site-worker.cmake")],
                          capture_output=True, text=True)
    check(step.returncode == 0, f"the service worker of build B was not written: "
                                f"{step.stdout}{step.stderr}")
    # The server answers a browser's "changed since?" by the file's time alone, to the second.
    # B's sw.js is dated later, as a deploy after the build dates it (the browser's own check
    # of sw.js asks that question). B's module keeps A's date, as builds that date every file
    # alike give it: the server confirms the browser's copy of A's module as current, and only
    # the worker's own check of what it fetched finds that it is not B's.
    later = os.stat(os.path.join(site_a, "sw.js")).st_mtime + 10
    os.utime(os.path.join(site_b, "sw.js"), (later, later))
    same = os.stat(os.path.join(site_a, "quozmar.mjs")).st_mtime
    os.utime(os.path.join(site_b, "quozmar.mjs"), (same, same))
    return site_a, site_b


def site_hashes(site):
    """The SHA-256 of each file of the site but its service worker, and of the site's own
    address (its page), by the names the page asks for them."""
    hashes = {}
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, site)
            if relative != "sw.js":
                with open(path, "rb") as content:
                    hashes[relative] = hashlib.sha256(content.read()).hexdigest()
    hashes["./"] = hashes["index.html"]
    return hashes


def build_shown(running, wanted, seconds):
    """The builds the page ran in turn, ready each time, within `seconds` or until it runs
    `wanted` (a service worker may load it again meanwhile): "A", "B" or, when the page never
    became ready, nothing."""
    seen = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            build = running.driver.execute_script(
                "return document.documentElement.dataset.ready === 'true'"
                "       ? (globalThis.quozmarBuild ?? 'A') : null")
        except Exception:  # a page on its way out, as the next one loads
            build = None
        if build is not None and (not seen or seen[-1] != build):
            seen.append(build)
        if build == wanted:
            break
        time.sleep(0.1)
    return seen


def runs_whole(running, site, what):
    """The page runs the build of `site`: ready, with its module's mark or without, under one
    service worker, with no other build's cache left, and every file it would load is that
    build's, byte for byte; "Berechnen" gives the model's plan."""
    page = running.main_window()
    with open(os.path.join(site, "quozmar.mjs")) as module:
        wanted = "B" if module.read().endswith(BUILD_MARK) else "A"
    build = page.script("return globalThis.quozmarBuild ?? 'A'")
    check(build == wanted, f"{what}: the page runs build {build}, not {wanted}")
    check(page.script("return navigator.serviceWorker.controller !== null"),
          f"{what}: no service worker controls the page")
    caches = page.script("return caches.keys()")
    check(len([name for name in caches if name.startswith("quozmar-")]) == 1,
          f"{what}: the caches {caches}, not the one of build {wanted} alone")
    expected = site_hashes(site)
    got = {name: (status, digest) for name, status, digest
           in page.script(FILE_HASHES, sorted(expected))}
    other = [f"{name} ({got[name][0]})" for name in sorted(expected)
             if got[name] != (200, expected[name])]
    check(not other, f"{what}: not build {wanted}'s: {', '.join(other)}")
    page.click("Button2")
    expect_initial_plan(page, what)
    return page


def update_served(launcher, site_a, site_b, max_age):
    """Build A visited and computed, then build B on the same address: within two reloads the
    page runs B whole, and offline it loads and computes with B. The steps, as they went, on
    standard output."""
    served = "no-cache" if max_age is None else f"max-age={max_age}"
    with launcher.desktop() as desktop:
        desktop.serve_site(site_a, max_age)
        running = launcher.start(desktop, separator=",")
        wait_for_service_worker(running.main_window())
        runs_whole(running, site_a, f"build A ({served})")
        print(f"{served}: build A visited and computed")
        desktop.serve_site(site_b, max_age)
        for reload in (1, 2):
            running.driver.refresh()
            seen = build_shown(running, "B", 30)
            print(f"{served}: build B served, reload {reload}: the page ran "
                  f"{' then '.join(seen) or 'nothing ready'}")
            if seen[-1:] == ["B"]:
                break
        if seen[-1:] != ["B"]:
            # Whether a new worker came with build A's files or none came at all.
            caches = running.driver.execute_script("return caches.keys()")
            raise AssertionError(f"{served}: the page still runs build "
                                 f"{seen[-1] if seen else 'nothing'} after two reloads with "
                                 f"build B on the server (its caches: {caches})")
        runs_whole(running, site_b, f"build B ({served})")
        desktop.stop_server()
        running.driver.refresh()
        runs_whole(running, site_b, f"build B offline ({served})")
        print(f"{served}: offline, the page loaded and computed with build B")


def new_build_reaches_the_page(launcher):
    """A build whose files changed and whose version did not (build B, the module's script
    changed) replaces the build a browser has kept (A): served once with Cache-Control:
    no-cache and once with max-age=3600 on every file, as a static host may send them."""
    with tempfile.TemporaryDirectory(prefix="quozmar-builds-") as folder:
        site_a, site_b = build_b(folder)
        faults = []
        for max_age in (None, 3600):
            try:
                update_served(launcher, site_a, site_b, max_age)
            except (AssertionError, TimeoutError) as fault:
                faults.append(str(fault))
        check(not faults, "; ".join(faults))


def installable(launcher):
    """Chromium's own check finds nothing that keeps the page from being installed, and the
    manifest makes it a German app of its own window."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",")
        page = running.main_window()
        page = wait_for_service_worker(page)
        errors = running.browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
        check(errors == [], f"not installable: {errors}")
        manifest = running.browser.cdp("Page.getAppManifest")
        check(not manifest.get("errors"), f"the manifest has errors: {manifest.get('errors')}")
        parsed = json.loads(manifest["data"])
        check(parsed.get("display") == "standalone" and parsed.get("lang", "").startswith("de"),
              f"the manifest: display {parsed.get('display')!r}, lang {parsed.get('lang')!r}")


def requests_of(running):
    """The address of every request the browser made since the last call."""
    entries = running.driver.get_log("performance")
    messages = (json.loads(entry["message"])["message"] for entry in entries)
    # The browser's own pages (its new tab, before the page is opened) are not the page's.
    return [m["params"]["request"]["url"] for m in messages
            if m["method"] == "Network.requestWillBeSent"
            and not m["params"].get("documentURL", "").startswith("chrome:")]


def stays_on_its_origin(launcher):
    """Loading, computing and an error box ask nothing of another origin, and the
    Content-Security-Policy reports no violation; it is in force: an inline script put into
    the page is blocked, and reported."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",")
        page = running.main_window()
        page = wait_for_service_worker(page)
        page.click("Button2")
        expect_initial_plan(page, "Berechnen")
        page.replace_text("Edit1", "4O")
        page.click("Button2")
        page.error_box().answer()
        requests = requests_of(running)
        check(requests, "no request seen: the performance log is not recorded")
        foreign = [url for url in requests
                   if not url.startswith((running.url, "data:", "blob:"))]
        check(not foreign, f"requests to other origins: {foreign}")
        violations = page.script("return window.quozmarPolicyViolations")
        check(violations == [], f"Content-Security-Policy violations: {violations}")
        page.script("const s = document.createElement('script');"
                    "s.textContent = 'window.quozmarInlineRan = true';"
                    "document.body.append(s);")
        wait_until(lambda: page.script("return window.quozmarPolicyViolations.length"), 10,
                   "the inline script to be reported")
        check(page.script("return window.quozmarInlineRan === undefined"),
              "an inline script ran: no Content-Security-Policy in force")


def accessible_names(launcher):
    """Every field, list, button, radio button and the check box is named in the browser's
    accessibility tree by the name it has on the desktop (the screen reader's test reads the
    same names from the window through AT-SPI), up to the runs of blanks the browser folds."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",")
        running.main_window()
        cdp = running.browser.cdp
        document = cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        faults = []
        for control, expected in {**FIELD_NAMES, **BUTTON_NAMES}.items():
            node = cdp("DOM.querySelector", {"nodeId": document, "selector": f"#{control}"})
            if not node["nodeId"]:
                faults.append(f"{control} is missing")
                continue
            tree = cdp("Accessibility.getPartialAXTree", {"nodeId": node["nodeId"],
                                                          "fetchRelatives": False})
            name = next((n.get("name", {}).get("value") for n in tree["nodes"]
                         if not n.get("ignored")), None)
            # The browser's name computation folds every run of white space into one blank
            # (RadioButton1's caption has two in a row), even in an aria-label; a screen reader
            # reads both alike.
            if name != " ".join(expected.split()):
                faults.append(f"{control} is named {name!r}, on the desktop {expected!r}")
        check(not faults, "; ".join(faults))


SCENARIOS = [narrow_layout, offline, new_build_reaches_the_page, installable, stays_on_its_origin,
             accessible_names]

if __name__ == "__main__":
    run(SCENARIOS, __doc__)
