#!/usr/bin/env python3
"""The golden replay cases (tests/replay/golden.jsonl) through the page in a browser, in each
engine a phone runs (the kit's `Browser`, `WebKit`, `Firefox`):

    golden_page_test.py --browser [--engine chromium|webkit|firefox] SCENARIO SERVE_WEB GOLDEN

`golden_cases_typed` types each case into a freshly loaded page at a desktop's width as a
person would (clicks, Ctrl+A and the keys of each text, or a paste of a text no one types),
reads every error box and answers it,
and holds what the page then shows, error boxes included, to the case's expectation;
`golden_cases_typed_on_a_phone` does the same on the phone's narrow layout, with taps.
`golden_cases_in_the_module` runs every case through the page's own module in that engine, a
fresh module for each, where a case's step is one the browser cannot be made to take (the
decimal separator changed while the page runs follows a change of the browser's languages).
"""

import time

from quozmar_desktop import check, form_replay, run
from quozmar_desktop.checks import not_emulated
from quozmar_desktop.golden import differences, golden_cases

PHONE = (412, 915)

# Each case through the page's module, with the entry the page calls: the results as
# form-replay writes them. Each case has a module of its own, compiled afresh as on a visit to
# the page: an engine runs a module's first calls in its first tier, where WebKit once lost a
# command's exception that its later tiers caught.
IN_THE_MODULE = """
return (async (cases, controls) => {
const { default: createQuozmar } = await import(new URL("quozmar.mjs", location.href));
const results = [];
for (const testCase of cases) {
  const quozmar = await createQuozmar();
  const form = new quozmar.Form(testCase.separator);
  const errors = [];
  const reported = (message) => { if (message !== "") errors.push(message); };
  try {
    for (const step of testCase.steps) {
      if ("set" in step) form.setText(step.set, step.text);
      else if ("select" in step) reported(form.select(step.select));
      else if ("check" in step) form.setChecked(step.check, step.checked);
      else if ("click" in step) reported(form.click(step.click));
      else if ("separator" in step) form.setDecimalSeparator(step.separator);
      else throw new Error("a step the page has no entry for: " + JSON.stringify(step));
    }
  } catch (error) {
    // What reached JavaScript instead of the error box's text.
    results.push({uncaught: String(error)});
    continue;
  }
  const texts = {}, checked = {};
  for (const name of controls.texts) texts[name] = form.text(name);
  for (const name of controls.checked) checked[name] = form.checked(name);
  results.push({texts, checked, errors});
  form.delete();
}
return results;
})(arguments[0], arguments[1]);
"""


def data_controls():
    """The controls whose texts and checked states a case's expectation may name."""
    names = form_replay.controls()
    return {"texts": [n for n in names if n.startswith(("Edit", "ComboBox", "Label"))],
            "checked": [n for n in names if n.startswith(("RadioButton", "CheckBox"))]}


def report(faults, count, how):
    for fault in faults:
        print(fault)
    print(f"{count} golden cases {how}: {len(faults)} differences")
    check(not faults, f"{len(faults)} differences {how}")


def golden_cases_in_the_module(launcher, golden):
    """Every golden case through the page's module, as the browser runs it."""
    cases = golden_cases(golden)
    with launcher.desktop() as desktop:
        page = launcher.start(desktop, separator=",").main_window()
        results = page.script(IN_THE_MODULE, [case for _, _, case, _ in cases],
                              data_controls())
    faults = [f"golden.jsonl line {number} ({name}): {difference}"
              for (number, name, _, expect), actual in zip(cases, results)
              for difference in (
                  [f"the page's entry let {actual['uncaught']!r} out, no error box's text"]
                  if "uncaught" in actual else differences(actual, expect))]
    check(len(results) == len(cases), f"{len(results)} results for {len(cases)} cases")
    report(faults, len(cases), f"through the module in {launcher.engine}")


def typed(case):
    """Whether a person can take every step of the case in the page."""
    return all("separator" not in step for step in case["steps"])


def select_all(page, control):
    """Ctrl+A until the field's whole text is selected, and stays so: on a phone the browser
    may put the caret where the finger was after the tap has already made its click. Chromium's
    emulated tap now and then focuses a field without putting the caret into it, and Ctrl+A
    then selects the document: the field's text is then selected as a long press would, by the
    field's own select()."""
    def whole():
        return page.script("const e = document.getElementById(arguments[0]);"
                           "return document.activeElement === e && e.selectionStart === 0"
                           "       && e.selectionEnd === e.value.length", control)
    for attempt in range(10):
        page.key("ctrl+a")
        time.sleep(0.05)
        if whole():
            time.sleep(0.05)
            if whole():
                return
        if attempt >= 2 and page.focused() == control:
            not_emulated(page.running.launcher.engine, "a tap that puts the caret into the "
                         "field it focuses, now and then", "the field's text selected by its "
                         "select(), as a long press would")
            page.script("document.getElementById(arguments[0]).select()", control)
            if whole():
                return
    raise AssertionError(f"{control}'s whole text cannot be selected")


def typeable(text):
    """Whether a person would type `text` rather than paste it: a tab or another control
    character would move the focus or do nothing, a long text is pasted, and a driver types
    only characters of Unicode's first plane."""
    return len(text) <= 200 and all(" " <= c <= "\uffff" and c != "\x7f" for c in text)


def take_step(page, step, press, errors):
    """One step as a person takes it; an error box it opens is read and answered."""
    if "set" in step:
        press(step["set"])
        select_all(page, step["set"])
        text = step["text"]
        if not text:
            page.key("Backspace")
        elif typeable(text):
            page.type(text)
        else:
            page.browser.insert_text(text)
    elif "select" in step:
        press(step["select"])
    elif "check" in step:
        if page.checked(step["check"]) != step["checked"]:
            press(step["check"])
    elif "click" in step:
        press(step["click"])
    if not page.is_active():
        box = page.error_box()
        errors.append(box.parts()[1])
        box.answer()


def type_cases(launcher, golden, size, mobile):
    cases = golden_cases(golden)
    controls = data_controls()
    faults, count = [], 0
    for separator in dict.fromkeys(case["separator"] for _, _, case, _ in cases):
        with launcher.desktop(*size) as desktop:
            running = launcher.start(desktop, separator=separator, mobile=mobile)
            page = running.main_window()
            for number, name, case, expect in cases:
                if case["separator"] != separator or not typed(case):
                    continue
                count += 1
                page = running.reload()
                press = page.tap if mobile else page.click
                errors = []
                for step in case["steps"]:
                    take_step(page, step, press, errors)
                actual = {"texts": {n: page.text_of(n) for n in expect.get("texts", {})
                                    if n in controls["texts"]},
                          "checked": {n: page.checked(n) for n in expect.get("checked", {})
                                      if n in controls["checked"]},
                          "errors": errors}
                faults += [f"golden.jsonl line {number} ({name}): {difference}"
                           for difference in differences(actual, expect)]
    left = [name for _, name, case, _ in cases if not typed(case)]
    if left:
        print(f"not typed, through the module only (golden_cases_in_the_module): {left}")
    report(faults, count, f"typed in {launcher.engine} at {size[0]} × {size[1]}")


def golden_cases_typed(launcher, golden):
    """Every golden case a person can type, typed into the page at a desktop's width."""
    type_cases(launcher, golden, (1024, 768), mobile=False)


def golden_cases_typed_on_a_phone(launcher, golden):
    """The same on the phone's screen, in its one column, with taps."""
    type_cases(launcher, golden, PHONE, mobile=True)


SCENARIOS = [golden_cases_in_the_module, golden_cases_typed, golden_cases_typed_on_a_phone]

if __name__ == "__main__":
    run(SCENARIOS, __doc__)
