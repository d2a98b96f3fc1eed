"""The golden replay cases (tests/replay/golden.jsonl): each a case that form-replay reads and
what it must show after it. Read here for every run of them that is not the native one's own
test: through form-replay.js under node, and through the page in each browser engine."""

import json


def golden_cases(path):
    """The cases as (line number, name, case, expectation)."""
    cases = []
    with open(path, encoding="utf-8") as file:
        for number, text in enumerate(file, 1):
            if text.strip() and not text.startswith("#"):
                entry = json.loads(text)
                cases.append((number, entry["name"], entry["case"], entry["expect"]))
    return cases


def differences(actual, expect):
    """How `actual` ({"texts", "checked", "errors"}) differs from the expectation: the texts
    and checked states it lists must match, the errors in full."""
    found = []
    for group in ("texts", "checked"):
        for name, value in expect.get(group, {}).items():
            if name not in actual[group]:
                found.append(f"{group} has no {name}")
            elif actual[group][name] != value:
                found.append(f"{group}.{name}: {actual[group][name]!r}, expected {value!r}")
    if actual["errors"] != expect.get("errors", []):
        found.append(f"errors: {actual['errors']!r}, expected {expect.get('errors', [])!r}")
    return found
