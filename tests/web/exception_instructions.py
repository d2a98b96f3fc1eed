#!/usr/bin/env python3
"""The page's module holds none of WebAssembly's exception-handling instructions and declares no
exception tag: a command's error is thrown and caught by emscripten's JavaScript
(-fexceptions), which every engine runs alike, and not by the module's own `try`, which WebKit's
first tier let an exception escape from (the page then showed no error box).

    exception_instructions.py --wasm-dis WASM_DIS MODULE.wasm
"""

import argparse
import collections
import re
import subprocess
import sys

# The instructions of WebAssembly's exception handling, legacy and new, as binaryen writes them.
INSTRUCTION = re.compile(r"\((try|try_table|catch|catch_all|catch_ref|catch_all_ref|delegate|"
                         r"rethrow|throw|throw_ref|tag)\b")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wasm-dis", required=True)
    parser.add_argument("module")
    args = parser.parse_args()
    text = subprocess.run([args.wasm_dis, "--all-features", args.module], check=True,
                          capture_output=True, text=True).stdout
    if "(func " not in text:
        print(f"{args.wasm_dis} wrote no function of {args.module}")
        return 1
    found = collections.Counter(match.group(1) for match in INSTRUCTION.finditer(text))
    if found:
        print(f"{args.module} uses WebAssembly's exception handling: "
              + ", ".join(f"{name} {count} times" for name, count in sorted(found.items())))
        return 1
    print(f"{args.module}: no exception-handling instruction, no tag")
    return 0


if __name__ == "__main__":
    sys.exit(main())
