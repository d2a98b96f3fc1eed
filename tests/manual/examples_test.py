#!/usr/bin/env python3
"""Every example of the manual, through the form model: each example's inputs are replayed on a
window with its initial contents (form-replay), and every figure and message the manual shows
for it must be what the window then shows, character for character; the text around an example
writes no number that its tables (or those of the example before it) do not hold; an example
that says its inputs are the window's start must give the window's initial texts.

    examples_test.py [--show] MANUAL FORM-REPLAY [EMULATOR ...]

--show prints, for each example, what the window shows in its result fields instead of
comparing (for writing an example). Exit code 0: every example as the manual shows it;
1: a figure differs, or the manual's examples cannot be read.
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from manual_examples import CORRECTION, FIELDS, MODES, ManualError, read_examples  # noqa: E402

# What the plan shows, for --show.
SHOWN = ["Edit1", "Edit2", "Edit3", "Edit7", "Edit9", "Edit8", "Edit11", "Edit12", "Edit14",
         "Edit13", "Label28", "Label30", "Label29", "Label33", "Label34"]


class Start:
    """The window as it starts: no step."""

    @staticmethod
    def case():
        return {"separator": ",", "steps": []}


def replay(command, examples):
    cases = "".join(json.dumps(example.case(), ensure_ascii=False) + "\n" for example in examples)
    result = subprocess.run(command, input=cases.encode("utf-8"), capture_output=True,
                            timeout=600, check=False)
    if result.returncode != 0:
        raise ManualError(f"form-replay ended with {result.returncode}: "
                          f"{result.stderr.decode('utf-8', 'replace')}")
    lines = result.stdout.decode("utf-8").splitlines()
    if len(lines) != len(examples):
        raise ManualError(f"form-replay answered {len(lines)} cases of {len(examples)}")
    return [json.loads(line) for line in lines]


def covers_the_manual(examples):
    """The manual shows each mode, the helium correction and the error box by example."""
    faults = []
    modes = {example.mode or "Nitrox/Trimix" for example in examples}
    faults += [f"no example of the mode {mode!r}" for mode in MODES if mode not in modes]
    if not any(example.correction for example in examples):
        faults.append(f"no example with {CORRECTION!r}")
    if not any(example.expected()[1] for example in examples):
        faults.append("no example of the error box")
    return faults


def main(arguments):
    show = arguments[:1] == ["--show"]
    if show:
        arguments = arguments[1:]
    if len(arguments) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    manual, command = arguments[0], arguments[2:] + [arguments[1]]
    try:
        with open(manual, encoding="utf-8") as file:
            examples = read_examples(file.read())
        shown = replay(command, examples)
        # The window at its start, for the examples that start from it as it is.
        start = replay(command, [Start()])[0]
    except ManualError as error:
        print(f"{manual}: {error}", file=sys.stderr)
        return 1
    if show:
        for example, window in zip(examples, shown):
            print(f"{example.name}: {json.dumps({c: window['texts'][c] for c in SHOWN}, ensure_ascii=False)}"
                  f" errors {json.dumps(window['errors'], ensure_ascii=False)}")
        return 0
    faults = covers_the_manual(examples)
    for index, (example, window) in enumerate(zip(examples, shown)):
        texts, errors = example.expected()
        for control, text in texts.items():
            if window["texts"][control] != text:
                faults.append(f"example {example.name} (line {example.line}): the manual shows "
                              f"{text!r} for {control}, the window {window['texts'][control]!r}")
        for line, number in example.untold_numbers(examples[index - 1] if index else None):
            faults.append(f"example {example.name}: line {line} writes {number}, which is not "
                          "among the example's figures")
        if example.initial:
            for caption, text in example.inputs:
                control = FIELDS[caption][0]
                if start["texts"][control] != text:
                    faults.append(f"example {example.name} (line {example.line}) gives {text!r} "
                                  f"for {control} as the window's start, which shows "
                                  f"{start['texts'][control]!r}")
        if window["errors"] != errors:
            faults.append(f"example {example.name} (line {example.line}): the manual shows the "
                          f"error box {errors}, the window {window['errors']}")
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(examples)} examples of the manual, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
