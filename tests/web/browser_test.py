#!/usr/bin/env python3
"""What only the page has, in a browser on the loopback (the kit's `Browser`, `WebKit` or
`Firefox`):

    browser_test.py --browser [--engine chromium|webkit|firefox] SCENARIO SERVE_WEB

the narrow layout of a phone, the page offline, its installability, that it stays on its origin
under its Content-Security-Policy, and the names a screen reader gives its fields. The texts the
page must show are the form model's for the same steps (form-replay), as in program_test.py.
"""

import socket

from quozmar_desktop import check, form_replay, run, wait_until
from quozmar_desktop.accessible_names import BUTTON_NAMES, FIELD_NAMES
from quozmar_desktop.form_replay import Replay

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
    page.tap("Button2")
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
        page.tap("Button2")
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


SCENARIOS = [narrow_layout, offline, installable, stays_on_its_origin, accessible_names]

if __name__ == "__main__":
    run(SCENARIOS, __doc__)
