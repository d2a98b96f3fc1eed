"""The examples of the manual (docs/manual/anleitung.md), read from its source.

An example is a marker line `<!-- beispiel NAME -->` (`<!-- beispiel NAME vorgaben -->` when
its inputs are the window's contents at its start) followed by two tables: the inputs
("Eingabe | Wert") and what the window shows afterwards ("Ergebnis | Anzeige"). A value is the
window's text between backticks, followed by its unit, or the word "leer" for an empty text.
Every row names a field by the caption a blender reads in the window; a row this module does
not know, a unit that is not the field's, or a value that is not written as above is an error,
so that a manual edited wrongly cannot pass unseen.

The text around an example in the chapter "Beispiele" (from its heading to the next) tells the
same figures in words: every number it writes must be one of the example's tables, or of the
tables of the example before it, with which it may compare itself; so no figure of an example
is written where the test does not see it.
"""

import re

# Inputs: the caption of the row -> the control, and the unit written after its value.
FIELDS = {
    "Zielgemisch %O2": ("Edit1", ""),
    "Zielgemisch %N2": ("Edit2", ""),
    "Zielgemisch %He": ("Edit3", ""),
    "Fülldruck": ("ComboBox1", "bar"),
    "%O2 in der Nitroxmischkomponente": ("Edit10", ""),
    "Druckbehältervolumen": ("ComboBox3", "Liter"),
    "Restgas %O2": ("Edit4", ""),
    "Restgas %N2": ("Edit5", ""),
    "Restgas %He": ("Edit6", ""),
    "Restdruck": ("ComboBox4", "bar"),
}
# Results: every input field, and what only the program writes.
RESULTS = {
    **FIELDS,
    "Druckbehälter mit O2 füllen bis": ("Edit7", "bar"),
    "Druckbehälter mit He füllen bis": ("Edit9", "bar"),
    "Druckbehälter mit Nitrox füllen bis": ("Edit8", "bar"),
    "%O2 der Nitroxkomponente im Füllplan": ("Edit11", ""),
    "Anstieg O2": ("Edit12", "bar"),
    "Anstieg He": ("Edit14", "bar"),
    "Anstieg Nitrox": ("Edit13", "bar"),
    "Literzeile O2": ("Label28", ""),
    "Literzeile He": ("Label30", ""),
    "Literzeile Nitrox": ("Label29", ""),
    "Fehlerzeile": ("Label33", ""),
    "Hinweiszeile": ("Label34", ""),
}
# The error box: its message, as the box shows it.
ERROR_BOX = "Fehlerfenster"
# The modes, by the beginning of their radio buttons' captions.
MODES = {
    "Nitrox/Trimix": "RadioButton1",
    "Heliair Trimix": "RadioButton2",
    "Auffüllen mit Luft/Nitrox (Airtopping)": "RadioButton3",
}
MODE = "Betriebsart"
CORRECTION = "Helium Realgaskorrektur ein"
SEPARATOR = "Dezimaltrennzeichen"

MARKER = re.compile(r"^<!-- beispiel ([a-z0-9-]+)( vorgaben)? -->$")
# A number as the manual writes it (decimal comma, a sign), not a digit inside a word ("O2").
NUMBER = re.compile(r"(?<![\w,.])-?\d+(?:,\d+)?(?!\w)")
EXAMPLES_CHAPTER = "## Beispiele"
VALUE = re.compile(r"^`([^`]*)`(?: (\S+))?$")


class ManualError(Exception):
    """The manual's source does not hold its examples as this module reads them."""


class Example:
    """One example: its name, the line of its marker, the inputs in the order of the table
    (caption, text) and the results (caption, text)."""

    def __init__(self, name, line):
        self.name, self.line = name, line
        self.mode = None
        self.correction = None
        self.separator = ","
        # The inputs are what the window holds at its start ("vorgaben" in the marker).
        self.initial = False
        self.inputs = []
        self.results = []
        # (line, number) for every number of the text around the example.
        self.told = []

    def steps(self):
        """The user's steps in the window, as form-replay reads them: the mode first (choosing
        one rewrites fields), then the texts in the table's order, the check box, "Berechnen"."""
        steps = []
        if self.mode:
            steps.append({"select": MODES[self.mode]})
        for caption, text in self.inputs:
            steps.append({"set": FIELDS[caption][0], "text": text})
        if self.correction is not None:
            steps.append({"check": "CheckBox1", "checked": self.correction})
        steps.append({"click": "Button2"})
        return steps

    def numbers(self):
        """Every number the example's tables write."""
        values = [text for _, text in self.inputs + self.results]
        values += [self.mode or "", self.separator]
        return {number for text in values for number in NUMBER.findall(text)}

    def untold_numbers(self, before=None):
        """The numbers of the text around the example that neither its tables nor those of the
        example `before` it hold."""
        known = self.numbers() | (before.numbers() if before else set())
        return [(line, number) for line, number in self.told if number not in known]

    def case(self):
        return {"separator": self.separator, "steps": self.steps()}

    def expected(self):
        """control -> text for every result row, and the error box's messages."""
        texts = {RESULTS[caption][0]: text for caption, text in self.results
                 if caption != ERROR_BOX}
        errors = [text for caption, text in self.results if caption == ERROR_BOX]
        return texts, errors


def _cells(line):
    if not (line.startswith("|") and line.endswith("|")):
        return None
    return [cell.strip() for cell in line[1:-1].split("|")]


def _value(cell, unit, where):
    """The window's text that a cell shows; the unit after it must be the field's."""
    if cell == "leer":
        return ""
    match = VALUE.match(cell)
    if not match:
        raise ManualError(f"{where}: {cell!r} is neither `text` (with its unit) nor leer")
    if (match.group(2) or "") != unit:
        raise ManualError(f"{where}: the unit {match.group(2) or 'none'!r} is not the field's "
                          f"({unit or 'none'!r})")
    return match.group(1)


def _table(lines, start, header, where):
    """The rows of the table that begins at the first non-blank line from `start`, and the
    line after it."""
    index = start
    while index < len(lines) and not lines[index].strip():
        index += 1
    if index >= len(lines) or _cells(lines[index]) != header:
        raise ManualError(f"{where}: expected the table | {' | '.join(header)} |")
    if index + 1 >= len(lines) or _cells(lines[index + 1]) != ["---", "---"]:
        raise ManualError(f"{where}: the table's header has no line |---|---|")
    rows = []
    index += 2
    while index < len(lines) and _cells(lines[index]) is not None:
        cells = _cells(lines[index])
        if len(cells) != 2:
            raise ManualError(f"line {index + 1}: a row of two cells expected")
        rows.append((index + 1, cells[0], cells[1]))
        index += 1
    if not rows:
        raise ManualError(f"{where}: the table has no rows")
    return rows, index


def _told(lines, marker):
    """(line, number) for the numbers of the text around the example whose marker is at index
    `marker`, if it stands in the chapter of examples: from its heading to the next one, tables
    left out."""
    chapter = next((i for i in range(marker, -1, -1) if lines[i].startswith("## ")), None)
    if chapter is None or lines[chapter].strip() != EXAMPLES_CHAPTER:
        return []
    start = next(i for i in range(marker, -1, -1) if lines[i].startswith("#"))
    end = next((i for i in range(marker + 1, len(lines)) if lines[i].startswith("#")),
               len(lines))
    return [(i + 1, number) for i in range(start, end)
            if not lines[i].startswith("|") and not MARKER.match(lines[i].strip())
            for number in NUMBER.findall(lines[i])]


def read_examples(text):
    """Every example of the manual's source `text`, in their order."""
    lines = [line.rstrip("\n") for line in text.split("\n")]
    examples = []
    for number, line in enumerate(lines):
        match = MARKER.match(line.strip())
        if not match:
            if "beispiel" in line and line.lstrip().startswith("<!--"):
                raise ManualError(f"line {number + 1}: a marker not written as "
                                  "<!-- beispiel NAME -->")
            continue
        example = Example(match.group(1), number + 1)
        example.initial = bool(match.group(2))
        where = f"example {example.name} (line {number + 1})"
        inputs, after = _table(lines, number + 1, ["Eingabe", "Wert"], where)
        results, _ = _table(lines, after, ["Ergebnis", "Anzeige"], where)
        for row, caption, cell in inputs:
            place = f"line {row}"
            if caption == MODE:
                if cell not in MODES:
                    raise ManualError(f"{place}: no mode {cell!r}")
                example.mode = cell
            elif caption == CORRECTION:
                if cell not in ("ja", "nein"):
                    raise ManualError(f"{place}: the check box is ja or nein, not {cell!r}")
                example.correction = cell == "ja"
            elif caption == SEPARATOR:
                example.separator = _value(cell, "", place)
            elif caption in FIELDS:
                example.inputs.append((caption, _value(cell, FIELDS[caption][1], place)))
            else:
                raise ManualError(f"{place}: no input field {caption!r}")
        for row, caption, cell in results:
            place = f"line {row}"
            if caption == ERROR_BOX:
                example.results.append((caption, _value(cell, "", place)))
            elif caption in RESULTS:
                example.results.append((caption, _value(cell, RESULTS[caption][1], place)))
            else:
                raise ManualError(f"{place}: no field {caption!r} that the window shows")
        example.told = _told(lines, number)
        captions = [caption for caption, _ in example.results]
        if len(set(captions)) != len(captions):
            raise ManualError(f"{where}: a field is listed twice among the results")
        examples.append(example)
    names = [example.name for example in examples]
    if len(set(names)) != len(names):
        raise ManualError("two examples have the same name")
    return examples
