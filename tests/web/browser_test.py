#!/usr/bin/env python3
"""What only the page has, in a browser on the loopback (the kit's `Browser`, `WebKit` or
`Firefox`):

    browser_test.py --browser [--engine chromium|webkit|firefox] SCENARIO SERVE_WEB

the narrow layout of a phone, the page offline, the manual and the licence reached from it
(offline too), a new build replacing the one a browser has kept, its installability, that it
stays on its origin under its Content-Security-Policy, the names a screen reader gives its
fields, every error of the golden cases in the error box, and the word where the page cannot
run. The texts the page must show are the form model's for the same steps (form-replay, or the
golden cases), as in program_test.py. Every scenario drives the page through the operations
every engine's session has, so that each runs with any engine's launcher.
"""

import hashlib
import html.parser
import json
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.request

from quozmar_desktop import check, form_replay, run, wait_until
from quozmar_desktop.accessible_names import BUTTON_NAMES, FIELD_NAMES
from quozmar_desktop.browser import LANGUAGES
from quozmar_desktop.form_replay import Replay
from quozmar_desktop.golden import golden_cases

# The phones of the narrow layout, in CSS pixels: upright from the narrowest to the widest the
# page is designed for, and one held sideways, too low for the window's layout.
PORTRAITS = [(360, 740), (412, 915), (430, 932)]
LANDSCAPE = (915, 412)
# The least height of anything a finger taps (CSS pixels).
TOUCH_TARGET = 48
# The controls a person acts on; a radio button or the check box is tapped with its label.
TAPPED_KINDS = ("Edit", "ComboBox", "Button", "RadioButton", "CheckBox")

# How a blender at the panel reads the phone, top to bottom: the mode with the helium
# correction, the inputs line by line (a mixture's three fields on one line), "Berechnen", then
# the stages in the order the gases go in, each stage's stop, rise and litres line together.
MODES = ["RadioButton1", "RadioButton2", "RadioButton3", "CheckBox1"]
TARGET = ["Edit1", "Edit2", "Edit3"]
CYLINDER = [["ComboBox1"], ["ComboBox3"], ["Edit10"], ["Edit4", "Edit5", "Edit6"], ["ComboBox4"]]
STAGES = [["Edit7", "Edit12", "Label28"], ["Edit9", "Edit14", "Label30"],
          ["Edit11", "Edit8", "Edit13", "Label29"]]
# What "Berechnen" answers: the three stops; in air-topping the mixture and the nitrox stop.
ANSWERS = {"RadioButton1": ["Edit7", "Edit9", "Edit8"], "RadioButton2": ["Edit7", "Edit9", "Edit8"],
           "RadioButton3": [*TARGET, "Edit8"]}
# In air-topping the target row is the answer, and stands with the plan.
TOP_UP = "RadioButton3"


def input_lines(mode):
    """The lines of the inputs in reading order; air-topping's target row is no input."""
    return CYLINDER if mode == TOP_UP else [TARGET, *CYLINDER]


def reading_order(mode):
    """Every control a person acts on, in the order the phone is read (and the document's)."""
    answer = TARGET if mode == TOP_UP else []
    return [*MODES, *(c for line in input_lines(mode) for c in line), "Button2", *answer,
            *(c for stage in STAGES for c in stage if not c.startswith("Label")), "Button1"]


def expect_initial_plan(page, what):
    """"Berechnen" gives the model's fill plan of the initial contents."""
    replay = Replay(",")
    replay.click("Button2")
    expected = replay.contents()["texts"]
    for control in ("Edit7", "Edit8", "Edit9", "Edit12", "Edit13", "Edit14"):
        page.wait_for_text(control, expected[control])
    check(page.is_active(), f"{what}: no error box")


def screen_box(page, control):
    """Where the control lies on the screen (the viewport), and the screen's height."""
    return page.script("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return {left: r.left, right: r.right, top: r.top, bottom: r.bottom,"
                       "        height: innerHeight}", control)


# Where each element of the window lies in the page (not the viewport), and whether it is drawn.
PAGE_BOXES = """
const boxes = {};
for (const e of document.querySelectorAll("#window [id]")) {
  const r = e.getBoundingClientRect();
  boxes[e.id] = {left: r.left + scrollX, right: r.right + scrollX, top: r.top + scrollY,
                 bottom: r.bottom + scrollY, shown: r.width > 0 && r.height > 0};
}
return boxes;
"""


def on_one_line(a, b):
    return a["top"] < b["bottom"] and a["bottom"] > b["top"]


def union(boxes):
    """The box around those of `boxes` that are drawn (a litres line is empty before the first
    "Berechnen")."""
    boxes = [b for b in boxes if b["shown"]]
    return {"left": min(b["left"] for b in boxes), "right": max(b["right"] for b in boxes),
            "top": min(b["top"] for b in boxes), "bottom": max(b["bottom"] for b in boxes)}


def check_controls(page, width):
    """No sideways scrolling; every control within the width of the screen and reachable by
    scrolling, each field with the numeric keypad, everything a finger taps at least 48 pixels
    high."""
    scroll_width = page.script("return document.documentElement.scrollWidth")
    check(scroll_width <= width, f"sideways scrolling: {scroll_width} px on a {width} px screen")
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
            # A frame has no place on a phone, and a line the model has left empty no size.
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


def order_faults(boxes, mode, landscape):
    """What stands out of the phone's reading order on the page."""
    faults = []
    lines = [[m] for m in MODES] + input_lines(mode) + [["Button2"]]
    for before, line in zip(lines, lines[1:]):
        above = union([boxes[c] for c in before])
        if union([boxes[c] for c in line])["top"] < above["bottom"] - 0.5:
            faults.append(f"{'/'.join(line)} is not below {'/'.join(before)}")
    answer_lines = [TARGET] if mode == TOP_UP else []
    for line in lines + answer_lines:
        for field in line:
            if not on_one_line(boxes[field], boxes[line[0]]):
                faults.append(f"{field} is not on one line with {line[0]}")
            # A mixture field's unit is its column's caption ("%O2").
            labels = form_replay.field_labels(field)
            for unit in (labels["secondCaption"], labels["unit"]):
                if unit and not (on_one_line(boxes[unit], boxes[field]) and
                                 0 <= boxes[unit]["left"] - boxes[field]["right"] < TOUCH_TARGET):
                    faults.append(f"{field}'s unit {unit} is not right beside it")
    stages = [union([boxes[c] for c in stage]) for stage in STAGES]
    for stage, box in zip(STAGES, stages):
        # Between a stage's figures stands no figure of another stage.
        middle = lambda b: (b["top"] + b["bottom"]) / 2  # noqa: E731
        among = [c for other in STAGES if other is not stage for c in other
                 if boxes[c]["shown"] and box["top"] < middle(boxes[c]) < box["bottom"]]
        if among:
            faults.append(f"{', '.join(among)} stand among the figures of {stage[0]}'s stage")
    for before, after, stage in zip(stages, stages[1:], STAGES[1:]):
        if after["top"] < before["bottom"] - 0.5:
            faults.append(f"the stage of {stage[0]} does not follow the one before it")
    plan = union([boxes[c] for c in [*(c for line in answer_lines for c in line),
                                     *(c for s in STAGES for c in s)]])
    entry = union([boxes[c] for line in lines for c in line])
    if landscape:
        if not (entry["right"] <= plan["left"] and plan["top"] < entry["bottom"]):
            faults.append(f"the inputs ({entry}) and the plan ({plan}) are not two columns side "
                          "by side")
    elif plan["top"] < entry["bottom"] - 0.5:
        faults.append("the plan does not follow Berechnen")
    close, compute = boxes["Button1"], boxes["Button2"]
    gap = max(close["top"] - compute["bottom"], compute["top"] - close["bottom"],
              close["left"] - compute["right"], compute["left"] - close["right"])
    if gap < TOUCH_TARGET:
        faults.append(f"Abbruch is {gap:.0f} px from Berechnen ({close}, {compute})")
    return faults


def check_reading_order(page, mode, landscape):
    """Top to bottom the mode, the inputs line by line (a mixture's fields on one line, each
    unit right beside its field), "Berechnen" and the stages in fill order, each stage's
    figures together; in air-topping the target row with the plan; "Abbruch" well away from
    "Berechnen". Upright all in one column; sideways the inputs in one column and the plan in
    the next, side by side. The document holds the controls in the same order, and Tab follows
    it."""
    # At the end of the page "Berechnen" stands in its place, not held at the screen's edge.
    page.script("window.scrollTo(0, document.documentElement.scrollHeight)")
    faults = order_faults(page.script(PAGE_BOXES), mode, landscape)
    check(not faults, f"the phone's order in {mode}: " + "; ".join(faults))
    # Of the radio buttons only the selected one is a stop, as on the desktop.
    expected = [c for c in reading_order(mode) if not c.startswith("RadioButton") or c == mode]
    in_document = page.script("return [...document.querySelectorAll('#window input, "
                              "#window button')].filter(e => e.type !== 'radio' || e.checked)"
                              ".map(e => e.id)")
    check(in_document == expected, f"the document's order in {mode}: {in_document}, "
                                   f"expected {expected}")
    page.script("document.getElementById(arguments[0]).focus()", expected[0])
    tabbed = [page.focused()]
    for _ in expected[1:]:
        page.key("Tab")
        tabbed.append(page.focused())
    check(tabbed == expected, f"Tab in {mode}: {tabbed}, expected {expected}")


def check_hint_by_its_fields(page):
    """The Heliair hint ("Eine Eingabe genügt…") stands right below the target fields it speaks
    of."""
    page.click("RadioButton2")
    boxes = page.script(PAGE_BOXES)
    row = union([boxes[c] for c in TARGET])
    hint = boxes["Label34"]
    check(hint["shown"] and 0 <= hint["top"] - row["bottom"] < TOUCH_TARGET / 2
          and hint["left"] < row["right"] and hint["right"] > row["left"],
          f"the hint ({hint}) is not right below the target fields ({row})")


def check_answer_on_screen(page, replay, mode):
    """From the top of the page, a tap on "Berechnen" (where it stands on the screen) computes
    the model's answer and leaves it on the screen: the three stops, in air-topping the mixture
    and the nitrox stop, each wholly in sight and uncovered. `replay` holds the steps taken on
    the page so far."""
    replay.select(mode)
    if mode == "RadioButton2":
        page.replace_text("Edit3", "30")
        replay.set("Edit3", "30")
    replay.click("Button2")
    expected = replay.contents()["texts"]
    page.script("window.scrollTo(0, 0)")
    page.tap("Button2", only_if_off_screen=True)
    for control in ANSWERS[mode]:
        page.wait_for_text(control, expected[control])
    check(page.is_active(), f"{mode}: an error box")
    faults = []
    for control in ANSWERS[mode]:
        box = page.script("const e = document.getElementById(arguments[0]);"
                          "const r = e.getBoundingClientRect();"
                          "const hit = document.elementFromPoint(r.x + r.width / 2,"
                          "                                      r.y + r.height / 2);"
                          "return {top: r.top, bottom: r.bottom, height: innerHeight,"
                          "        seen: hit !== null && e.contains(hit)}", control)
        if not (0 <= box["top"] and box["bottom"] <= box["height"] and box["seen"]):
            faults.append(f"{control} ({box})")
    check(not faults, f"after Berechnen in {mode}, off the screen or covered: {faults}")


def check_error_line_in_view(page):
    """A target mix that does not add up to 100 %: after a tap on "Berechnen" the model's error
    line and the plan's first stop stand on the screen."""
    replay = Replay(",")
    replay.set("Edit1", "50")
    replay.click("Button2")
    expected = replay.contents()["texts"]["Label33"]
    check(expected, "the model writes no error line for a mix of 110 %")
    page.replace_text("Edit1", "50")
    page.script("window.scrollTo(0, 0)")
    page.tap("Button2", only_if_off_screen=True)
    page.wait_for_text("Label33", expected)
    for control in ("Label33", "Edit7"):
        box = screen_box(page, control)
        check(0 <= box["top"] and box["bottom"] <= box["height"],
              f"{control} lies off the screen after the tap ({box})")


def narrow_layout(launcher):
    """On phones upright (360 to 430 px wide) and sideways (915 × 412), touch emulated where the
    launcher can: every control within the screen's width, the numeric keypad, 48 px targets;
    in every mode the phone read top to bottom (the mode first, the inputs, "Berechnen", the
    stages in fill order with their figures together; sideways the plan beside the inputs), the
    document and Tab in that order, and after "Berechnen" the mode's answer on the screen; the
    Heliair hint by its fields; the error line of a wrong mix in view."""
    for size in [*PORTRAITS, LANDSCAPE]:
        landscape = size[0] > size[1]
        with launcher.desktop(*size) as desktop:
            page = launcher.start(desktop, separator=",", mobile=True).main_window()
            width = page.script("return document.documentElement.clientWidth")
            check(width == size[0], f"the page is laid out {width} px wide on a {size[0]} px "
                                    "screen")
            check_controls(page, width)
            replay = Replay(",")
            for mode in ANSWERS:
                page.click(mode)
                check_reading_order(page, mode, landscape)
                check_answer_on_screen(page, replay, mode)
            # Back to the initial contents ("Abbruch" in a tab), where the target mix is 100 %.
            page.click("Button1")
            check_hint_by_its_fields(page)
            page.click("Button1")
            check_error_line_in_view(page)


def wait_for_service_worker(page):
    """The service worker has cached the site and controls the page (after one reload if it
    took over only for the next visit)."""
    ready = page.script("const late = new Promise(done => setTimeout(() => done(false), 30000));"
                        "return Promise.race([navigator.serviceWorker.ready.then(() => true),"
                        "                     late])")
    check(ready, "no service worker became ready within 30 s")
    if not page.script("return navigator.serviceWorker.controller !== null"):
        page = page.running.reload()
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
        page = running.reload()
        page.click("Button2")
        expect_initial_plan(page, "offline")


def manual_offline(launcher):
    """The manual and the licence are reached from the page outside the window's area: below
    the window at desktop width, at the end of the column on a phone (a target a finger can
    tap), beside the version. With the network gone, the manual opens from the service worker's
    cache with all its pictures, and so does the licence."""
    with launcher.desktop(*PORTRAITS[1]) as desktop:
        page = launcher.start(desktop, separator=",", mobile=True).main_window()
        place = page.script(
            "const l = document.getElementById('ManualLink');"
            "l.scrollIntoView({block: 'center'});"
            "const r = l.getBoundingClientRect();"
            "const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);"
            "const last = Math.max(...[...document.querySelectorAll('#window *')]"
            "  .map(e => e.getBoundingClientRect()).filter(b => b.height > 0).map(b => b.bottom));"
            "return {top: r.top, height: r.height, last: last, reached: hit === l}")
        check(place["top"] >= place["last"] and place["reached"] and place["height"] >= TOUCH_TARGET,
              f"on the phone the manual's link is not at the end of the column, a target to tap "
              f"({place})")
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",")
        page = running.main_window()
        about = page.script(
            "const w = document.getElementById('window').getBoundingClientRect();"
            "const l = document.getElementById('ManualLink').getBoundingClientRect();"
            "return {window: w.bottom, link: l.top, shown: l.height > 0,"
            "        text: document.getElementById('about').textContent}")
        check(about["shown"] and about["link"] >= about["window"],
              f"at desktop width the manual's link is not below the window ({about})")
        check(re.search(r"Lizenz: GPL-3\.0-or-later · QUOZMAR \d+\.\d+\.\d+$", about["text"]),
              f"the page names no licence and version: {about['text']!r}")
        page = wait_for_service_worker(page)
        desktop.stop_server()
        port = int(running.url.rsplit(":", 1)[1].strip("/"))
        with socket.socket() as probe:
            check(probe.connect_ex(("127.0.0.1", port)) != 0, "the server still answers")
        browser = running.browser
        for link, title, text in (("ManualLink", "QUOZMAR – Anleitung", "98,6"),
                                  ("LicenceLink", None, "GNU GENERAL PUBLIC LICENSE")):
            browser.open(running.url)
            page = running.main_window()
            page.click(link)
            wait_until(lambda: text in browser.script(
                "return document.body ? document.body.textContent : ''"), 30,
                f"the page behind {link} offline")
            if title:
                shown = browser.script("return document.title")
                check(shown == title, f"the manual's title offline is {shown!r}")
                # A picture is judged once the browser is done with it, loaded or failed: on a
                # busy machine a browser may still be decoding them when the text stands.
                pictures = wait_until(lambda: browser.script(
                    "const images = [...document.images];"
                    "return images.every(i => i.complete) ?"
                    "  images.map(i => [i.getAttribute('src'), i.naturalWidth > 0]) : null"), 30,
                    "the manual's pictures offline")
                missing = [source for source, shown in pictures if not shown]
                check(len(pictures) >= 5 and not missing,
                      f"offline the manual shows {len(pictures)} pictures, without {missing}")


# What the manifest must say and hold for a phone to install the page as an app of its own.
MANIFEST_CHECK = """
const link = document.querySelector("link[rel=manifest]");
const manifestUrl = new URL(link.href, location.href);
const manifest = await (await fetch(manifestUrl)).json();
const start = new URL(manifest.start_url ?? ".", manifestUrl);
const scope = new URL(manifest.scope ?? ".", manifestUrl);
const icons = [];
for (const icon of manifest.icons ?? []) {
  const image = new Image();
  image.src = new URL(icon.src, manifestUrl);
  const loaded = await image.decode().then(() => true, () => false);
  icons.push({sizes: icon.sizes, loaded, width: image.naturalWidth, height: image.naturalHeight});
}
const touchIcon = document.querySelector("link[rel=apple-touch-icon]");
let touchIconLoads = false;
if (touchIcon) {
  const image = new Image();
  image.src = touchIcon.href;
  touchIconLoads = await image.decode().then(() => true, () => false);
}
return {display: manifest.display, lang: manifest.lang, name: manifest.name ?? "",
        startOnOrigin: start.origin === location.origin, scopeOnOrigin: scope.origin === location.origin,
        startInScope: start.href.startsWith(scope.href), icons, touchIconLoads,
        controlled: navigator.serviceWorker.controller !== null};
"""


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
    """The SHA-256 of each file of the site that its service worker keeps, worked out from the
    file, and of the site's own address (its page), by the names the page asks for them. The
    names are the worker's: a file an older build left in the folder is none of the site's."""
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as worker:
        names = re.findall(r'^\s*\["([^"]+)", "[0-9a-f]{64}"\]', worker.read(), re.MULTILINE)
    check(names, f"no file named in {site}/sw.js")
    hashes = {}
    for name in names:
        with open(os.path.join(site, name), "rb") as content:
            hashes[name] = hashlib.sha256(content.read()).hexdigest()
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
            build = running.browser.script(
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
            running.browser.reload()
            seen = build_shown(running, "B", 30)
            print(f"{served}: build B served, reload {reload}: the page ran "
                  f"{' then '.join(seen) or 'nothing ready'}")
            if seen[-1:] == ["B"]:
                break
        if seen[-1:] != ["B"]:
            # Whether a new worker came with build A's files or none came at all.
            caches = running.browser.script("return caches.keys()")
            raise AssertionError(f"{served}: the page still runs build "
                                 f"{seen[-1] if seen else 'nothing'} after two reloads with "
                                 f"build B on the server (its caches: {caches})")
        runs_whole(running, site_b, f"build B ({served})")
        desktop.stop_server()
        running.browser.reload()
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
    """The browser's own check finds nothing that keeps the page from being installed (only
    Chromium has one); in every engine the manifest makes it a German app of its own window,
    named, starting on the site's origin within its scope, with icons that load at their sizes
    (one of at least 192 pixels), the home screen's icon of an iPhone loads, and the service
    worker that keeps it for offline use controls the page."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",")
        page = running.main_window()
        page = wait_for_service_worker(page)
        errors = running.browser.installability_errors()
        check(errors in ([], None), f"not installable: {errors}")
        manifest = page.script(f"return (async () => {{ {MANIFEST_CHECK} }})()")
        check(manifest["display"] == "standalone" and (manifest["lang"] or "").startswith("de"),
              f"the manifest: display {manifest['display']!r}, lang {manifest['lang']!r}")
        check(manifest["name"], "the manifest names no app")
        check(manifest["startOnOrigin"] and manifest["scopeOnOrigin"] and manifest["startInScope"],
              f"the manifest's start and scope leave the site: {manifest}")
        faults = [icon for icon in manifest["icons"]
                  if not icon["loaded"] or icon["sizes"] != f"{icon['width']}x{icon['height']}"]
        check(manifest["icons"] and not faults, f"the manifest's icons: {manifest['icons']}")
        check(max(icon["width"] for icon in manifest["icons"]) >= 192,
              f"no icon of 192 pixels or more for the home screen: {manifest['icons']}")
        check(manifest["touchIconLoads"], "the iPhone's home-screen icon does not load")
        check(manifest["controlled"], "no service worker controls the page")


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
        requests = running.browser.requests()
        check(requests, "no request seen: the browser's requests are not recorded")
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
        page = running.main_window()
        faults = []
        for control, expected in {**FIELD_NAMES, **BUTTON_NAMES}.items():
            if not page.script("return document.getElementById(arguments[0]) !== null", control):
                faults.append(f"{control} is missing")
                continue
            # The browser's name computation folds every run of white space into one blank
            # (RadioButton1's caption has two in a row), even in an aria-label; a screen reader
            # reads both alike.
            folded = " ".join(expected.split())
            name = running.browser.accessible_name(control, folded)
            if name != folded:
                faults.append(f"{control} is named {name!r}, on the desktop {expected!r}")
        check(not faults, "; ".join(faults))


# The golden cases of the form model (tools/form_replay), or another file of them.
GOLDEN_CASES = os.environ.get("QUOZMAR_GOLDEN_CASES", os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "replay", "golden.jsonl"))

# Notes, in the page, what stands the moment a click on "Berechnen" has been handled: a
# listener on the document runs after the button's own, in the same dispatch, before the
# browser takes any other input.
AFTER_CLICK = """
window.quozmarAfterClick = [];
document.addEventListener("click", (event) => {
  if (event.target.id !== "Button2") return;
  const box = document.getElementById("ErrorBox");
  quozmarAfterClick.push({open: box.open, modal: box.open && box.matches(":modal"),
                          focused: document.activeElement && document.activeElement.id,
                          text: document.getElementById("ErrorBoxText").textContent});
});
"""


def golden_cases_with_errors():
    """The golden cases whose commands end with an error: (name, case, expect)."""
    return [(name, case, expect) for _, name, case, expect in golden_cases(GOLDEN_CASES)
            if expect.get("errors")]


# Longer texts are put in at once, as a paste puts them; so are those with a character that a
# key would not type but act on (a tab moves the focus).
LONGEST_TYPED = 200


def type_text(page, control, text):
    """Types `text` over the field's or list's text, as a person does (an empty text: the
    selection deleted)."""
    if len(text) > LONGEST_TYPED or any(ord(c) < 0x20 for c in text):
        page.click(control)
        page.script("arguments[0].value = arguments[1];"
                    "arguments[0].dispatchEvent(new InputEvent('input', {bubbles: true,"
                    "  inputType: 'insertFromPaste'}));", page.element(control), text)
        return
    page.replace_text(control, text)


def click_compute(page, errors, name):
    """Clicks "Berechnen". Where the command fails, the box stands open, modal, with "OK"
    focused and the command's whole message, the moment the click is handled; a click on the
    window under it reaches nothing. Then "OK". The message is added to `errors`."""
    page.click("Button2")
    noted = page.script("return window.quozmarAfterClick.pop()")
    check(noted is not None, f"{name}: the click did not reach Berechnen")
    if not noted["open"]:
        return
    check(noted["modal"] and noted["focused"] == "ErrorBoxOK",
          f"{name}: after the click the box is {'' if noted['modal'] else 'not '}modal, the "
          f"focus on {noted['focused']!r}; expected a modal box, the focus on its OK")
    box = page.error_box()
    check(box.parts()[1] == noted["text"], f"{name}: the box's text changed after the click")
    # (A click beside the box may take the focus from "OK", as a click on the page's body.)
    ticked = page.checked("CheckBox1")
    page.click_where("CheckBox1")
    check(box.is_open() and page.checked("CheckBox1") == ticked,
          f"{name}: a click on the window under the box reached it (box open: "
          f"{box.is_open()}, focus on {page.focused()!r})")
    errors.append(noted["text"])
    box.answer()


def replay_in_page(page, case, name):
    """The golden case's steps, by hand in the page; the messages of the boxes they open."""
    errors = []
    for step in case["steps"]:
        if "set" in step:
            type_text(page, step["set"], step["text"])
        elif "click" in step:
            check(step["click"] == "Button2", f"{name}: a click on {step['click']}")
            click_compute(page, errors, name)
        elif "select" in step:
            page.click(step["select"])
        elif "check" in step:
            if page.checked(step["check"]) != step["checked"]:
                page.click(step["check"])
        elif "separator" in step:
            page.change_language(step["separator"])
        else:
            raise AssertionError(f"{name}: a step the test does not know: {step}")
    return errors


def every_error_in_the_box(launcher):
    """Each golden case whose commands end with an error, typed and clicked in the page: every
    failing "Berechnen" opens the box before anything else can be clicked (modal, "OK" focused,
    the whole message, nothing reaching the window under it), the messages are the model's in
    their order, and the window then shows the texts and states of the case's expectation."""
    cases = golden_cases_with_errors()
    check(cases, f"no golden case with an error in {GOLDEN_CASES}")
    faults = []
    for separator in LANGUAGES:
        mine = [c for c in cases if c[1]["separator"] == separator]
        if not mine:
            continue
        with launcher.desktop() as desktop:
            running = launcher.start(desktop, separator=separator)
            for name, case, expect in mine:
                running.browser.open(running.url)
                page = running.main_window()
                page.script(AFTER_CLICK)
                errors = replay_in_page(page, case, name)
                if errors != expect["errors"]:
                    faults.append(f"{name}: the boxes said {errors}, expected {expect['errors']}")
                for control, text in expect.get("texts", {}).items():
                    if page.text_of(control) != text:
                        faults.append(f"{name}: {control} shows {page.text_of(control)!r}, "
                                      f"expected {text!r}")
                for control, checked in expect.get("checked", {}).items():
                    if page.checked(control) != checked:
                        faults.append(f"{name}: {control} is {'' if checked else 'not '}"
                                      "expected checked")
    check(not faults, "; ".join(faults))
    print(f"{len(cases)} golden cases with errors, each box in the page")


class _BlockText(html.parser.HTMLParser):
    """The text of the element with the id `wanted`, its runs of white space folded."""

    def __init__(self, wanted):
        super().__init__()
        self.wanted, self.depth, self.parts = wanted, 0, []

    def handle_starttag(self, tag, attrs):
        if self.depth or dict(attrs).get("id") == self.wanted:
            self.depth += 1

    def handle_endtag(self, tag):
        if self.depth:
            self.depth -= 1

    def handle_data(self, data):
        if self.depth:
            self.parts.append(data)

    def text(self):
        return " ".join("".join(self.parts).split())


# What the page shows of the word that it cannot run, of the calculator and of the error box:
# each element drawn, as the person sees it (its rendered text).
SHOWN = """
const drawn = e => e !== null && e.getClientRects().length > 0 &&
                   getComputedStyle(e).visibility !== "hidden";
const word = document.getElementById("CannotRun");
return {word: drawn(word) ? word.innerText : null,
        calculator: [...document.querySelectorAll("#window, #window *")].filter(drawn)
                      .map(e => e.id),
        box: drawn(document.getElementById("ErrorBox"))};
"""


def expect_cannot_run(running, what):
    """The page shows, in place of the window, its word that it cannot run here (the block
    CannotRun of its index.html, as the site serves it), and nothing of the calculator."""
    with urllib.request.urlopen(running.url, timeout=30) as response:
        parser = _BlockText("CannotRun")
        parser.feed(response.read().decode("utf-8"))
    expected = parser.text()
    check(expected, "the site's index.html has no word for a page that cannot run")
    wait_until(lambda: running.browser.script(SHOWN)["word"] is not None, 30,
               f"the word that the page cannot run, {what}")
    shown = running.browser.script(SHOWN)
    word = " ".join(shown["word"].split())
    check(word == expected, f"{what}: the page shows {word!r}, expected {expected!r}")
    check(not shown["calculator"],
          f"{what}: the calculator is shown beside the word: {shown['calculator']}")
    check(not shown["box"], f"{what}: an error box is shown")


def cannot_run_without_webassembly(launcher):
    """In a browser without WebAssembly the page says, in German, that it cannot run here and
    what the user can do, in place of the window."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",", webassembly=False)
        expect_cannot_run(running, "without WebAssembly")


def cannot_run_without_scripts(launcher):
    """With JavaScript switched off the page says the same, from its HTML alone."""
    with launcher.desktop() as desktop:
        running = launcher.start(desktop, separator=",", scripts=False)
        expect_cannot_run(running, "without JavaScript")


def damaged(body):
    """A download damaged on its way: from the middle on, every byte changed."""
    middle = len(body) // 2
    return body[:middle] + bytes(b ^ 0x5A for b in body[middle:])


# The module's glue code, where a C++ exception caught in the module (emscripten's invoke_
# functions) is instead let go on into JavaScript: the module's errors escape it, as they did
# in WebKit's first tier when the module caught them with WebAssembly's own instructions.
CAUGHT_IN_THE_MODULE = b"if(e!==e+0)throw e;_setThrew(1,0)"


def errors_escaping(body):
    check(CAUGHT_IN_THE_MODULE in body, "the module's glue code catches no C++ exception where "
                                        "this test expects it (another emscripten?)")
    return body.replace(CAUGHT_IN_THE_MODULE, b"throw e")


def cannot_run_with_a_damaged_file(launcher):
    """The module, its glue code or the page's script damaged on the way, or a module whose
    errors escape it (so that no command's error would reach the box): each time the page says
    that it cannot run, in place of the window."""
    for path, alter in (("quozmar.wasm", damaged), ("quozmar.mjs", damaged),
                        ("page.js", damaged), ("quozmar.mjs", errors_escaping)):
        with launcher.desktop(altered={path: alter}) as desktop:
            running = launcher.start(desktop, separator=",")
            expect_cannot_run(running, f"{path} {alter.__name__.replace('_', ' ')}")


# The page's check at its start that an error reaches it, in page.js.
LOAD_CHECK = b"!errorsReachThePage()"


def without_the_load_check(body):
    check(LOAD_CHECK in body, "page.js makes no check at its start where this test expects it")
    return body.replace(LOAD_CHECK, b"false")


def cannot_run_once_an_error_escapes(launcher):
    """Should an error escape the module during a command after all (the check at the start
    taken out, the module's errors let go), the page does not go on with the window it shows:
    a failing "Berechnen" puts the word that it cannot run in place of the window."""
    altered = {"quozmar.mjs": errors_escaping, "page.js": without_the_load_check}
    with launcher.desktop(altered=altered) as desktop:
        running = launcher.start(desktop, separator=",")
        page = running.main_window()
        page.replace_text("Edit4", "abc")
        page.click("Button2")
        expect_cannot_run(running, "after an error escaped Berechnen")


SCENARIOS = [narrow_layout, offline, manual_offline, new_build_reaches_the_page, installable,
             stays_on_its_origin, accessible_names, every_error_in_the_box,
             cannot_run_without_webassembly, cannot_run_without_scripts,
             cannot_run_with_a_damaged_file, cannot_run_once_an_error_escapes]

if __name__ == "__main__":
    run(SCENARIOS, __doc__)
