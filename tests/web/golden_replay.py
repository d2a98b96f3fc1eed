#!/usr/bin/env python3
"""The golden cases of tests/replay through form-replay.js under node, as the native tests run
them through form-replay: every case on standard input and again as a file argument, each
result line against its expectation (the texts and checked states listed must match, the
errors in full), no output on standard error, exit code 0. Then the window's layout
(--layout), which the page builds from, byte for byte as the native build prints it.

    golden_replay.py --node NODE --tool form-replay.js --golden golden.jsonl --reference NATIVE
"""

import argparse
import json
import subprocess
import sys
import tempfile

from quozmar_desktop.golden import differences, golden_cases


def run(command, stdin=b""):
    return subprocess.run(command, input=stdin, capture_output=True, timeout=600)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--node", required=True)
    parser.add_argument("--tool", required=True)
    parser.add_argument("--golden", required=True)
    parser.add_argument("--reference", required=True, help="the native form-replay")
    args = parser.parse_args()

    cases = golden_cases(args.golden)
    if not cases:
        print("no golden cases")
        return 1
    text = "".join(json.dumps(case, ensure_ascii=False) + "\n" for _, _, case, _ in cases).encode()
    failures = 0
    with tempfile.NamedTemporaryFile(suffix=".jsonl") as file:
        file.write(text)
        file.flush()
        for how, result in (("standard input", run([args.node, args.tool], text)),
                            ("file argument", run([args.node, args.tool, file.name]))):
            lines = result.stdout.decode("utf-8").splitlines()
            if result.returncode != 0 or result.stderr or len(lines) != len(cases):
                print(f"{how}: exit {result.returncode}, {len(lines)} lines for {len(cases)} "
                      f"cases, stderr {result.stderr.decode()!r}")
                failures += 1
                continue
            for (number, name, _, expect), line in zip(cases, lines):
                for difference in differences(json.loads(line), expect):
                    print(f"{how}: golden.jsonl line {number} ({name}): {difference}")
                    failures += 1
    layout = run([args.node, args.tool, "--layout"])
    native = run([args.reference, "--layout"])
    if layout.returncode != 0 or layout.stdout != native.stdout:
        print(f"--layout differs from the native build's:\n{layout.stdout!r}\n{native.stdout!r}")
        failures += 1
    print(f"{len(cases)} golden cases, twice, and the layout: {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
