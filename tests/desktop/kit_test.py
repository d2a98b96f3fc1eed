"""The kit's reading of a box's copy (quozmar_desktop.window.box_copy_parts), without a desktop:
every character of caption and message comes back, blanks included, and a copy that is not in
the Windows copy format is refused rather than read loosely."""

import sys

from quozmar_desktop.window import box_copy_parts

RULE = "---------------------------\n"


def copy(caption, message, buttons="OK   "):
    return RULE + caption + "\n" + RULE + message + "\n" + RULE + buttons + "\n" + RULE


READ = [
    (copy("Quozmar", "'4O' ist kein gültiger Gleitkommawert."),
     ["Quozmar", "'4O' ist kein gültiger Gleitkommawert.", "OK"]),
    (copy("Quozmar", "'a  b ' ist kein gültiger Gleitkommawert. "),
     ["Quozmar", "'a  b ' ist kein gültiger Gleitkommawert. ", "OK"]),
    (copy(" Fill ", " "), [" Fill ", " ", "OK"]),
    (copy("", "two\nlines"), ["", "two\nlines", "OK"]),
    (copy("Quozmar", "-" * 27), ["Quozmar", "-" * 27, "OK"]),
    (copy("Quozmar", "x", "OK   Abbrechen   "), ["Quozmar", "x", "OK", "Abbrechen"]),
    (copy("Quozmar", "x").replace("\n", "\r\n"), ["Quozmar", "x", "OK"]),
]

REFUSED = [
    copy("Quozmar", "x", "OK"),         # the button's blanks are part of the format
    copy("Quozmar", "x", "OK  "),
    copy("Quozmar", "x")[len(RULE):],   # the opening rule missing
    copy("Quozmar", "x")[:-1],          # the closing rule cut
    "Quozmar\nx\nOK\n",
    copy("Quozmar", "x").replace("\n", "\r\n", 1),  # mixed line ends
]


def main():
    failures = []
    for copied, parts in READ:
        try:
            read = box_copy_parts(copied)
        except AssertionError as error:
            read = f"refused: {error}"
        if read != parts:
            failures.append(f"{copied!r} reads {read!r}, expected {parts!r}")
    for copied in REFUSED:
        try:
            failures.append(f"{copied!r} is read as {box_copy_parts(copied)!r}")
        except AssertionError:
            pass
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
