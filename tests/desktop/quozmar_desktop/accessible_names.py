"""The names a screen reader announces the window's controls by, on the desktop (through AT-SPI,
screen_reader_test.py) and on the page (its accessibility tree, tests/web/browser_test.py)."""

# The name each data field is announced by: the captions that label it on screen.
FIELD_NAMES = {
    "Edit1": "Zielgemisch %O2",
    "Edit2": "Zielgemisch %N2",
    "Edit3": "Zielgemisch %He",
    "ComboBox1": "Fülldruck",
    "Edit10": "%O2 in der Nitroxmischkomponente",
    "ComboBox3": "Druckbehältervolumen",
    "Edit4": "Restgas %O2",
    "Edit5": "Restgas %N2",
    "Edit6": "Restgas %He",
    "ComboBox4": "Restdruck",
    "Edit7": "Druckbehälter mit O2 füllen bis",
    "Edit9": "Druckbehälter mit He füllen bis",
    "Edit11": "Druckbehälter mit Nitrox",
    "Edit8": "Druckbehälter mit Nitrox füllen bis",
    "Edit12": "Fülldrücke und Füllmengen O2",
    "Edit14": "Fülldrücke und Füllmengen He",
    "Edit13": "Fülldrücke und Füllmengen Nitrox",
}
# Buttons, radio buttons and the check box are announced by their own captions.
BUTTON_NAMES = {
    "Button1": "Abbruch",
    "Button2": "Berechnen",
    "RadioButton1": "Nitrox/Trimix, gemischt aus O2,  Nitrox X  (Luft=Nitrox21),  He",
    "RadioButton2": "Heliair Trimix, gemischt aus Luft und He",
    "RadioButton3": "Auffüllen mit Luft/Nitrox (Airtopping)",
    "CheckBox1": "Helium Realgaskorrektur ein",
}
