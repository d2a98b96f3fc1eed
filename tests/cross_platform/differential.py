#!/usr/bin/env python3
"""A build for another system or processor (Windows under Wine, arm64 under qemu) against the
x86-64 Linux build: the same seeded random input through a tool of each, and every output line
must be the same, byte for byte.

    differential.py number-texts  --reference LINUX_BINARY --other BINARY --emulator COMMAND
                                  [--seed N] [--count N]
    differential.py form-sessions --reference LINUX_BINARY --other BINARY --emulator COMMAND
                                  [--seed N] [--count N]

number-texts: readings of number texts of every form (both separators, the range ends,
denormals, long digit strings, texts that are no numbers) and the three formats of values over
the whole range, denormals and the range ends included, each with the floating-point state
after the call. form-sessions: whole sessions on the form for form-replay, every kind of step,
ordinary and extreme texts, separator changes between the clicks.

The other build's tool runs under its emulator (Wine with WINEPREFIX as the Windows test preset
sets it, or qemu). Exit code 0 when every line agrees, 1 otherwise, naming the first differing
lines and their input.
"""

import argparse
import json
import math
import random
import struct
import subprocess
import sys

SEPARATORS = [",", ".", "\u066b"]

# Decimal texts at the ends of the 80-bit range, with "." as separator.
RANGE_ENDS = [
    "1.18973149535723176502e4932",   # the largest value
    "1.18973149535723176508e4932",   # just past it: still rounds down
    "1.1897314953572317651e4932",    # past the halfway point: beyond the range
    "1.19e4932", "1e4932", "9.99e4931", "-1.18973149535723176502e4932", "2e4932",
    "3.36210314311209350626e-4932",  # the smallest normal value
    "3.3621031431120935062e-4932",
    "3.64519953188247460253e-4951",  # the smallest denormal value
    "1.82259976594123730126e-4951",  # half of it: rounds to even, zero
    "1.8225997659412373013e-4951",   # a little more: the smallest denormal
    "1e-4950", "1e-4951", "1e-4952", "5e-4952", "1e-4940", "1e-4999", "1e-5000",
]


def chance(rng, p):
    return rng.random() < p


# ---- Texts --------------------------------------------------------------------------------------

def digits(rng, low, high):
    return "".join(rng.choice("0123456789") for _ in range(rng.randint(low, high)))


def decimal_text(rng, separator):
    """A text in the form of a number (or nearly): blanks, sign, digits, separator, exponent."""
    text = " " * rng.choice([0, 0, 0, 1, 2])
    text += rng.choice(["", "", "", "-", "+"])
    whole = digits(rng, 0, rng.choice([3, 8, 20, 25]))
    text += whole
    if chance(rng, 0.6) or not whole:
        text += separator if chance(rng, 0.95) else rng.choice(SEPARATORS)
        text += digits(rng, 0, rng.choice([2, 6, 20, 30]))
    if chance(rng, 0.4):
        text += rng.choice("eE") + rng.choice(["", "", "-", "+"])
        text += "0" * rng.choice([0, 0, 1, 3])
        text += str(rng.choice([rng.randint(0, 30), rng.randint(0, 600), rng.randint(0, 5200)]))
    text += " " * rng.choice([0, 0, 0, 1, 2])
    return text


def range_end_text(rng, separator):
    text = rng.choice(RANGE_ENDS).replace(".", separator)
    mantissa, exponent = text.split("e")
    if separator in mantissa and chance(rng, 0.3):  # the digits moved into the exponent
        whole, fraction = mantissa.split(separator)
        text = whole + fraction + "e" + str(int(exponent) - len(fraction))
    return text


def long_text(rng, separator):
    whole = digits(rng, 1, rng.choice([40, 300, 6000]))
    return whole + separator + digits(rng, 0, 50) + rng.choice(["", "e-" + str(rng.randint(0, 4999)),
                                                                "e" + str(rng.randint(0, 4999))])


def garbage_text(rng, separator):
    alphabet = " +-eE0123456789\t%abcü" + "".join(SEPARATORS)
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 12)))


def everyday_text(rng, separator):
    value = rng.choice([rng.uniform(0, 100), rng.uniform(0, 300), rng.choice([0, 1, 10, 20.8, 21])])
    places = rng.choice([0, 1, 1, 2, 5])
    return f"{value:.{places}f}".replace(".", separator)


def any_text(rng, separator):
    kind = rng.choices([everyday_text, decimal_text, range_end_text, long_text, garbage_text],
                       weights=[30, 40, 12, 6, 12])[0]
    return kind(rng, separator)


# ---- Values -------------------------------------------------------------------------------------

def bits_hex(sign, exponent, significand):
    return "%04x%016x" % ((sign << 15) | exponent, significand)


def random_value_hex(rng):
    sign = rng.randint(0, 1)
    kind = rng.random()
    if kind < 0.55:    # any normal value
        return bits_hex(sign, rng.randint(1, 0x7FFE), (1 << 63) | rng.getrandbits(63))
    if kind < 0.8:     # where the results live: 10^-3 to 10^9
        return bits_hex(sign, rng.randint(16383 - 10, 16383 + 30), (1 << 63) | rng.getrandbits(63))
    if kind < 0.9:     # denormals
        return bits_hex(sign, 0, rng.getrandbits(rng.choice([1, 8, 32, 63])))
    special = [bits_hex(0, 0, 0), bits_hex(1, 0, 0), bits_hex(0, 0, 1), bits_hex(0, 0, (1 << 63) - 1),
               bits_hex(0, 1, 1 << 63), bits_hex(sign, 0x7FFE, (1 << 64) - 1),
               bits_hex(sign, 0x7FFF, 1 << 63), bits_hex(0, 0x7FFF, 3 << 62)]
    if kind < 0.95:
        return rng.choice(special)
    # Halves and quarters: exact ties in the decimal digits.
    value = rng.randint(0, 10**6) + rng.choice([0.5, 0.25, 0.75, 0.05])
    mantissa, exponent = math.frexp(value)
    return bits_hex(sign, exponent - 1 + 16383, int(mantissa * 2**64) & ((1 << 64) - 1))


# ---- Requests -----------------------------------------------------------------------------------

def number_requests(rng, count):
    lines = []
    for _ in range(count):
        if chance(rng, 0.6):
            separator = rng.choice([",", ",", ".", "\u066b"])
            lines.append({"parse": any_text(rng, separator), "separator": separator})
        else:
            lines.append({"format": random_value_hex(rng)})
    return lines


FIELDS = [f"Edit{i}" for i in range(1, 15)] + ["ComboBox1", "ComboBox3", "ComboBox4"]


def session(rng):
    separator = initial = rng.choice([",", ",", "."])
    steps = []
    for _ in range(rng.randint(1, 14)):
        kind = rng.choices(["set", "select", "check", "click", "separator"],
                           weights=[45, 10, 6, 35, 4])[0]
        if kind == "set":
            steps.append({"set": rng.choice(FIELDS), "text": any_text(rng, separator)
                          if chance(rng, 0.5) else everyday_text(rng, separator)})
        elif kind == "select":
            steps.append({"select": rng.choice(["RadioButton1", "RadioButton2", "RadioButton3"])})
        elif kind == "check":
            steps.append({"check": "CheckBox1", "checked": chance(rng, 0.5)})
        elif kind == "click":
            steps.append({"click": "Button2"})
        else:
            separator = rng.choice([",", "."])
            steps.append({"separator": separator})
    if not any("click" in step for step in steps):
        steps.append({"click": "Button2"})
    return {"separator": initial, "steps": steps}


def form_sessions(rng, count):
    return [session(rng) for _ in range(count)]


# ---- Running and comparing ----------------------------------------------------------------------

def run(command, lines):
    text = "".join(json.dumps(line, ensure_ascii=False) + "\n" for line in lines)
    result = subprocess.run(command, input=text.encode("utf-8"), capture_output=True, timeout=1200)
    if result.returncode != 0:
        raise SystemExit(f"{command[-1]} failed ({result.returncode}): {result.stderr.decode()}")
    return result.stdout.split(b"\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["number-texts", "form-sessions"])
    parser.add_argument("--reference", required=True, help="the tool built for Linux")
    parser.add_argument("--other", required=True, help="the same tool built for the other system")
    parser.add_argument("--emulator", required=True, help="what runs it here: wine, qemu-aarch64-static")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=10000)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    generate = number_requests if args.kind == "number-texts" else form_sessions
    lines = generate(rng, args.count)
    expected = run([args.reference], lines)
    actual = run([args.emulator, args.other], lines)
    if len(expected) != len(actual):
        print(f"{len(expected)} lines from the reference, {len(actual)} from the other build")
        return 1
    differing = [i for i, (a, b) in enumerate(zip(expected, actual)) if a != b]
    for i in differing[:10]:
        print(f"input:   {json.dumps(lines[i], ensure_ascii=False)}\n"
              f"reference: {expected[i].decode('utf-8', 'replace')}\n"
              f"other:     {actual[i].decode('utf-8', 'replace')}\n")
    print(f"{args.kind}: {len(lines)} inputs, seed {args.seed}, {len(differing)} differing lines")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
