"""The flowing layout of a narrow screen, as scripts/formular.py derives it
from the designed geometry: small layouts with the rows and spans on the
60-column grid they must get, and the least widths the spans rest on.

    /usr/bin/python3 -m unittest tests/web/test_fluss.py
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import formular  # noqa: E402
from formular import K  # noqa: E402


def ctl(klasse, name, lage, text=None, **mehr):
    """A control as formular.py reads it from a .ui file; `mehr` by the
    layout keys' names (FELD="Edit1", LAENGSTER_TEXT="...")."""
    c = {K.KLASSE: klasse, K.NAME: name, K.LAGE: lage}
    if text is not None:
        c[K.TEXT] = text
    for schluessel, wert in mehr.items():
        c[getattr(K, schluessel)] = wert
    return c


# (what it shows, the window's inner width, its controls, {name: [row, first column, columns]})
FAELLE = [
    ("a label above its field gets the row just before the field's, after a control whose top lies between",
     300, [ctl("TLabel", "Frage", [8, 8, 100, 13], "Stadiongröße:", FELD="Feld"),
           ctl("TButton", "Knopf", [200, 16, 80, 25], "Los"),
           ctl("TEdit", "Feld", [8, 24, 80, 21])],
     # "Stadiongröße:" needs 20 columns, the field 18: one column, so both 60.
     {"Knopf": [1, 1, 60], "Frage": [2, 1, 60], "Feld": [3, 1, 60]}),
    ("a label beside its field shares its row; the rest is shared by the designed spans",
     200, [ctl("TLabel", "Frage", [8, 27, 60, 13], "Alter:", FELD="Feld"),
           ctl("TEdit", "Feld", [80, 24, 60, 21])],
     # least 10 and 18; 32 left, 12 for the 80 px up to the field, 19 for the 120 px after.
     {"Frage": [1, 1, 22], "Feld": [1, 23, 38]}),
    ("radio buttons stacked at one edge stay together, one a row, where the first stands",
     300, [ctl("TRadioButton", "R3", [16, 50, 100, 17], "teilweise"),
           ctl("TRadioButton", "R1", [16, 10, 100, 17], "nicht"),
           ctl("TLabel", "Hinweis", [150, 32, 100, 13], "Ergebnis"),
           ctl("TRadioButton", "R2", [16, 30, 100, 17], "90 Minuten")],
     {"R1": [1, 1, 60], "R2": [2, 1, 60], "R3": [3, 1, 60], "Hinweis": [4, 1, 60]}),
    ("a row whose least widths pass 60 columns is split where they would; one of just 60 is not",
     400, [ctl("TButton", "B1", [0, 10, 90, 25], "Berechnen"),
           ctl("TButton", "B2", [100, 10, 90, 25], "Zurücksetzen"),
           ctl("TButton", "B3", [200, 10, 90, 25], "Schließen"),
           ctl("TButton", "B4", [300, 10, 90, 25], "Vergleichen"),
           ctl("TLabel", "L", [0, 52, 90, 13], "Mannschaften"),
           ctl("TEdit", "E", [100, 50, 90, 21]),
           ctl("TComboBox", "C", [200, 50, 90, 21])],
     # least 19, 23, 19, 22: 19 + 23 + 19 > 60. Each part spreads its rest
     # over the spans from the part's start to the window's edge. The next
     # row's least widths, 19 + 18 + 23, fill the 60 columns exactly.
     {"B1": [1, 1, 23], "B2": [1, 24, 37], "B3": [2, 1, 33], "B4": [2, 34, 27],
      "L": [3, 1, 19], "E": [3, 20, 18], "C": [3, 38, 23]}),
    ("rows with the same left edges share their least widths, so their columns stay one above the other",
     300, [ctl("TLabel", "L1", [8, 10, 100, 13], "Auswärtspunkte:"),
           ctl("TEdit", "E1", [120, 8, 60, 21]),
           ctl("TLabel", "L2", [8, 40, 100, 13], "Heimpunkte:"),
           ctl("TEdit", "E2", [120, 38, 60, 21]),
           ctl("TLabel", "L3", [8, 70, 100, 13], "Heimtore:"),
           ctl("TEdit", "E3", [200, 68, 60, 21])],
     # "Auswärtspunkte:" needs 24 columns, "Heimpunkte:" 17; both rows get
     # the 24. The third row's field stands elsewhere: its own columns.
     {"L1": [1, 1, 31], "E1": [1, 32, 29], "L2": [2, 1, 31], "E2": [2, 32, 29],
      "L3": [3, 1, 32], "E3": [3, 33, 28]}),
    ("a result label has the room of the longest text its layout names",
     200, [ctl("TLabel", "Frage", [8, 10, 50, 13], "Strafe:"),
           ctl("TLabel", "Ergebnis", [60, 10, 80, 13], "", LAENGSTER_TEXT="-1234567890,12345")],
     # 17 characters at 16 px: 166 px, 30 columns; an empty label alone would take 11.
     {"Frage": [1, 1, 16], "Ergebnis": [1, 17, 44]}),
    ("controls inside a group box flow with their group, and get no place of their own",
     300, [ctl("TGroupBox", "Gruppe", [8, 8, 200, 80], "Heimspiel"),
           ctl("TCheckBox", "Haken", [8, 20, 100, 17], "Pokal", ELTERN="Gruppe")],
     {"Gruppe": [1, 1, 60], "Haken": None}),
]


class Fluss(unittest.TestCase):
    def test_rows_and_spans_of_small_layouts(self):
        for was, breite, controls, erwartet in FAELLE:
            with self.subTest(was):
                formular.fluss(controls, breite)
                self.assertEqual({c[K.NAME]: c.get(K.FLUSS) for c in controls}, erwartet)

    def test_least_widths_by_kind(self):
        faelle = [
            (ctl("TButton", "b", [0, 0, 75, 25], "OK"), 2 * 8.6 + 24),
            (ctl("TEdit", "e", [0, 0, 75, 21]), 96),
            (ctl("TComboBox", "c", [0, 0, 75, 21]), 128),
            (ctl("TRadioGroup", "g", [0, 0, 75, 60], "Liga"), 150),
            (ctl("TCheckBox", "k", [0, 0, 75, 17], "im Pokal"), 5 * 8.6 + 36),
            (ctl("TImage", "i", [0, 0, 75, 60]), 336),
            # A label's longest word; one without text will show a number.
            (ctl("TLabel", "l", [0, 0, 75, 13], "Zwei Wörter"), 6 * 8.6),
            (ctl("TLabel", "l", [0, 0, 75, 13], ""), 7 * 8.6),
            # A result label: its longest text in digits at the phone's text
            # size, larger where its font is large; its caption if wider.
            (ctl("TLabel", "l", [0, 0, 75, 13], "", LAENGSTER_TEXT="4000000"), 7 * 0.58 * 16 + 8),
            (ctl("TLabel", "l", [0, 0, 75, 13], "", LAENGSTER_TEXT="4000000", SCHRIFTHOEHE=-13), 7 * 0.58 * 18 + 8),
            (ctl("TLabel", "l", [0, 0, 75, 13], "Saisoneinnahmen", LAENGSTER_TEXT="0"), 15 * 8.6),
        ]
        for c, px in faelle:
            with self.subTest(klasse=c[K.KLASSE], text=c.get(K.TEXT), mehr=c.get(K.LAENGSTER_TEXT)):
                self.assertAlmostEqual(formular._mindestbreite(c), px)


if __name__ == "__main__":
    unittest.main()
