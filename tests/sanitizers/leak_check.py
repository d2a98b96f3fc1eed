#!/usr/bin/env python3
"""Proves that the leak sanitizer's suppressions hide system libraries' leaks only.

    leak_check.py SUPPRESSIONS DELIBERATE_LEAK_PROGRAM

1. Every entry of the suppressions file is a leak pattern that names a shared library, so it
   cannot match a function or a source file of ours.
2. A program of ours that leaks on purpose fails under those suppressions, with the leak's report
   naming the function that allocated it.
"""

import os
import re
import subprocess
import sys

LIBRARY_PATTERN = re.compile(r"^leak:lib[A-Za-z0-9_+.-]*\.so[0-9.]*$")


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def check_entries(path):
    entries = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if not LIBRARY_PATTERN.match(line):
                fail(f"{path}:{number}: '{line}' is not a leak pattern naming a shared library")
            entries.append(line)
    if not entries:
        fail(f"{path} holds no suppression")
    return entries


def check_own_leak_reported(suppressions, program):
    environment = dict(os.environ)
    environment["ASAN_OPTIONS"] = "detect_leaks=1"
    environment["LSAN_OPTIONS"] = f"suppressions={suppressions}:print_suppressions=0"
    result = subprocess.run([program], env=environment, capture_output=True, text=True,
                            timeout=60)
    report = result.stderr
    if result.returncode == 0:
        fail(f"the deliberate leak passed unnoticed:\n{report}")
    if "ERROR: LeakSanitizer: detected memory leaks" not in report:
        fail(f"exit code {result.returncode} without a leak report:\n{report}")
    if "leakOnPurpose" not in report:
        fail(f"the leak report does not name the allocating function:\n{report}")


if __name__ == "__main__":
    suppressions, program = os.path.abspath(sys.argv[1]), sys.argv[2]
    entries = check_entries(suppressions)
    check_own_leak_reported(suppressions, program)
    print(f"passed: {len(entries)} suppressions, all of system libraries; our own leak is reported")
