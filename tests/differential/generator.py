"""The user actions of a differential run, the same for the desktop and the
page: a seeded walk through the main menu and every window, written as a list
of actions both players read.

The catalogue says what a user can see and touch: every window of the table
of the windows (fensterliste.json, which the build writes into its folder)
with its controls (name and kind, from its layout resources/<unit>.ui) and
the main menu's button for each window. The players look at exactly these
controls, in this order, so their snapshots line up.

An action names its target as "Window/Control" ("Window/RadioGroup/item" for
an item of a radio group). A player does an action only when a user could:
its window is the one on top, no box is open, the control is visible and
enabled. Otherwise the action is skipped, and both players say so.

    {"klicke": "W/C"}                  a mouse click (buttons, check boxes, radio buttons and items,
                                       and the texts beside them)
    {"tippe": "W/C", "text": T}        click into the field, select all, delete, type T key by key
    {"tippe": ..., "anhaengen": true}  the same, typed at the end of what is there
    {"fuege": "W/C", "text": T}        click into the field, select all, paste T
    {"waehle": "W/C", "eintrag": i}    pick entry i from a drop-down box's list (skipped past its end)
    {"taste": K, "in": "W/C"}          give C the focus as Tab would, then press K
    {"taste": K}                       press K wherever the focus is
    {"schliesse": "W"}                 close W by its title bar, if it is on top
    {"lade_neu": true}                 the page loaded anew (the browser's reload); the desktop goes on as
                                       it is, and the page must come back as it was
    {"link": "W", "von": V}            W's link, if W is on top, made on the desktop (V "desktop") or by
                                       the page's link button (V "seite"), then opened in the page

K is Enter, Space, Up, Down, Left, Right or Tab. "antwort": "enter" answers the
boxes an action shows with Enter instead of a click on OK.

A reload or a link comes between two actions, when no box is open (a player
answers an action's boxes within it). A link comes only while exactly one
window is open over the main menu, as the page opens a link's window over
the menu alone: not while the comparison is open over the advertising
window. And only of a calculator (the catalogue's "merken"): the windows
that keep their input.

    generator.py TABLE SEED COUNT > script.json     (TABLE: a build folder's fensterliste.json)
"""
import json
import os
import random
import sys
import xml.etree.ElementTree as ET

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.dirname(os.path.dirname(HIER))

# The kinds of control a snapshot shows; pictures show no text.
ARTEN = ("TLabel", "TEdit", "TButton", "TCheckBox", "TRadioButton", "TRadioGroup", "TComboBox", "TTabelle",
         "TGroupBox")


def _items(w):
    liste = w.find("property[@name='items']/stringlist")
    if liste is not None:
        return [s.text or "" for s in liste.findall("string")]
    return [i.findtext("property/string") or "" for i in w.findall("item")]


def lies_fenster(pfad):
    """One window of a .ui file: its name and its controls, sorted by name."""
    wurzel = ET.parse(pfad).getroot().find("widget")
    controls = []
    for w in wurzel.iter("widget"):
        if w is wurzel or w.get("class") not in ARTEN:
            continue
        c = {"name": w.get("name"), "art": w.get("class")}
        items = _items(w)
        if items:
            c["items"] = items
        controls.append(c)
    controls.sort(key=lambda c: c["name"])
    return {"name": wurzel.get("name"), "controls": controls}


def katalog(tabelle, wurzel=WURZEL):
    """The windows of the table of the windows (the path of its JSON), sorted
    by name, the main menu's button for each window it opens, and which of
    them keep their input."""
    with open(tabelle, encoding="utf-8") as f:
        zeilen = json.load(f)
    fenster = [lies_fenster(os.path.join(wurzel, "resources", z["unit"] + ".ui")) for z in zeilen]
    fenster.sort(key=lambda f: f["name"])
    return {"fenster": fenster, "menue": {z["name"]: z["knopf"] for z in zeilen if z["knopf"]},
            # The calculators: they keep their input and have a link.
            "merken": sorted(z["name"] for z in zeilen if z["knopf"] and z["ordner"] == "ui")}


# What a manager might type or paste, friendly or not: signs, blanks, junk,
# hexadecimal, numbers past the 32-bit range, letters from far away.
FEINDLICH = [
    "", " ", "   ", "+", "-", "+-1", "--1", "0", "-0", "+0", "00", "007", "1", "4", "5", "7", "17", "18", "20", "32",
    "42", "49", "50", "59", "60", "69", "70", "71", "98", "99", "100", "-1", "-100", "500000", "500001",
    "2147483647", "-2147483648", "+2147483647", "2147483648", "-2147483649", "4294967295", "4294967296",
    "99999999999999999999", "$7FFFFFFF", "$80000000", "$FFFFFFFF", "$100000000", "$000000001", "$ff", "0x1F",
    "0X7fffffff", "x10", "X", "$", "0x", "$-1", "-$1", " 12", "12 ", "1 2", "1e3", "1.5", "1,5", "1.000", "12a",
    "0x1g", "abc", "Meister", "meister", "KVE", "KVE ", "Nichtabstieg", "Libero", "Kapitän", "äöüß", "ÄÖÜ", "€",
    "\U0001F600", "\U0001F44D\U0001F3FD", "\u0663", "\uff15", "\u00a05", "e\u0301", "\u202e12", "'", "%s%n",
    "<b>fett</b>", "&&", "&Beenden",
]
GRENZEN = ["2147483647", "-2147483648", "+2147483647", "$7FFFFFFF", "$80000000", "$FFFFFFFF", "0x7FFFFFFF",
           "500000", "500001", "-1", "0", "70", "71", "99", "100"]
TASTEN_RADIO = ["Up", "Down", "Left", "Right"]
# How often a window is visited, against 2 for the others.
GEWICHT = {"Werbevertrag": 5, "Training": 3, "Spezialpruefung": 3, "Spielpraxis": 3, "info": 1}
# The chance of a reload, and of a link, before an action (where one may come).
NEU_LADEN = 1 / 150
LINK = 1 / 200
# And of a reload between two visits of windows, and with the comparison open
# (the page then opens two windows again, in their order).
NEU_LADEN_IM_MENUE = 1 / 30
NEU_LADEN_IM_VERGLEICH = 1 / 10


class Generator:
    """A seeded walk: sessions in random windows opened from the main menu,
    each a run of actions on that window's controls and then its close."""

    def __init__(self, katalog, seed):
        self.r = random.Random(seed)
        self.fenster = {f["name"]: f for f in katalog["fenster"]}
        self.menue = katalog["menue"]
        self.merken = set(katalog["merken"])
        self.aktionen = []
        self.offen = None          # the window open over the main menu, if one is
        self.vergleicht = False    # the comparison may be open over it

    def skript(self, anzahl):
        # The windows with more to do more often.
        fenster = sorted(self.menue)
        gewichte = [GEWICHT.get(f, 2) for f in fenster]
        while len(self.aktionen) < anzahl:
            # Now and then a reload with the main menu alone.
            if self.r.random() < NEU_LADEN_IM_MENUE:
                self.aktionen.append({"lade_neu": True})
            self.sitzung(self.r.choices(fenster, gewichte)[0])
        return self.aktionen[:anzahl]

    def neu(self, aktion):
        self.zwischendurch()
        if self.r.random() < 0.15:
            aktion["antwort"] = "enter"
        self.aktionen.append(aktion)

    def zwischendurch(self):
        """Now and then a reload of the page or a link of the window on top,
        before the next action."""
        if self.r.random() < NEU_LADEN:
            self.aktionen.append({"lade_neu": True})
        if self.offen in self.merken and not self.vergleicht and self.r.random() < LINK:
            self.aktionen.append({"link": self.offen, "von": self.r.choice(["desktop", "seite"])})

    def oeffne(self, name):
        knopf = "Hauptprogramm/" + self.menue[name]
        self.neu({"klicke": knopf} if self.r.random() < 0.8 else {"taste": "Enter", "in": knopf})
        self.offen = name

    def schliesse(self, name):
        self.neu({"schliesse": name})
        self.offen = None

    def sitzung(self, name):
        self.oeffne(name)
        laenge = 1 + self.r.randrange(200 if self.r.random() < 0.15 else 25)
        for _ in range(laenge):
            wurf = self.r.random()
            if wurf < 0.03:
                # Closed and opened again: what it shows must survive.
                self.schliesse(name)
                self.oeffne(name)
            elif wurf < 0.04:
                # The menu behind a window takes no click.
                self.neu({"klicke": "Hauptprogramm/" + self.r.choice(sorted(self.menue.values()))})
            else:
                self.aktion(name)
        self.schliesse(name)

    def controls(self, name, *arten):
        return [c for c in self.fenster[name]["controls"] if c["art"] in arten]

    def ziele(self, name, *arten):
        """Paths of the controls of these kinds; a radio group's items one by one."""
        pfade = []
        for c in self.controls(name, *arten):
            if c["art"] == "TRadioGroup":
                pfade += ["%s/%s/%d" % (name, c["name"], i) for i in range(len(c.get("items", [])))]
            else:
                pfade.append("%s/%s" % (name, c["name"]))
        return pfade

    def aktion(self, name):
        r = self.r
        felder = self.controls(name, "TEdit", "TComboBox")
        boxen = self.controls(name, "TComboBox")
        knoepfe = self.ziele(name, "TButton")
        andere = self.ziele(name, "TCheckBox", "TRadioButton", "TRadioGroup")
        radios = self.ziele(name, "TRadioButton", "TRadioGroup")
        wurf = r.random()
        if wurf < 0.34 and felder:
            feld = r.choice(felder)
            aktion = {"tippe": "%s/%s" % (name, feld["name"]), "text": self.text(feld)}
            if r.random() < 0.15:
                aktion["anhaengen"] = True
            self.neu(aktion)
            # As often as not, the manager ends the entry with Enter.
            if r.random() < 0.45:
                self.neu({"taste": "Enter"})
        elif wurf < 0.37 and felder:
            feld = r.choice(felder)
            text = r.choice(["9" * r.randrange(40, 40000), "-" + "0" * r.randrange(40, 5000) + "1",
                             "ä" * r.randrange(40, 500), " " * 50 + "5", r.choice(FEINDLICH) or "1"])
            self.neu({"fuege": "%s/%s" % (name, feld["name"]), "text": text})
        elif wurf < 0.52 and boxen:
            box = r.choice(boxen)
            # Past the end of the list now and then: a refilled list may be shorter.
            self.neu({"waehle": "%s/%s" % (name, box["name"]), "eintrag": r.randrange(len(box.get("items", [])) + 10)})
        elif wurf < 0.74 and (knoepfe or andere):
            ziel = r.choice(knoepfe if knoepfe and (r.random() < 0.5 or not andere) else andere)
            self.neu({"klicke": ziel})
            if ziel.endswith("/BVergleich"):
                self.vergleich()
        elif wurf < 0.77:
            # A click on a text: a question beside its field, a result, the
            # window's ground.
            self.neu({"klicke": r.choice(self.ziele(name, "TLabel"))})
        elif wurf < 0.84 and (knoepfe or andere or felder):
            ziel = r.choice(knoepfe + andere + ["%s/%s" % (name, f["name"]) for f in felder])
            self.neu({"taste": "Enter", "in": ziel})
            if ziel.endswith("/BVergleich"):
                self.vergleich()
        elif wurf < 0.87 and (knoepfe or andere):
            self.neu({"taste": "Space", "in": r.choice(knoepfe + andere)})
        elif wurf < 0.92 and radios:
            self.neu({"taste": r.choice(TASTEN_RADIO), "in": r.choice(radios)})
        elif wurf < 0.96:
            # On through the tab stops, and now and then Enter where it ends.
            for _ in range(1 + r.randrange(4)):
                self.neu({"taste": "Tab"})
            if r.random() < 0.4:
                self.neu({"taste": "Enter"})
        else:
            self.neu({"taste": "Enter"})

    def vergleich(self):
        """The comparison a click may have opened over the advertising window."""
        self.vergleicht = True
        for _ in range(self.r.randrange(3)):
            self.neu({"taste": "Enter"})
        if self.r.random() < NEU_LADEN_IM_VERGLEICH:
            self.aktionen.append({"lade_neu": True})
        self.neu({"schliesse": "Vertragsvergleich"})
        self.vergleicht = False

    def text(self, feld):
        r = self.r
        items = feld.get("items", [])
        if items and r.random() < 0.4:
            return r.choice(items)
        wurf = r.random()
        if wurf < 0.3:
            return r.choice(FEINDLICH)
        if wurf < 0.36:
            return r.choice(GRENZEN)
        if wurf < 0.40:
            # Past the 32-bit range, either way.
            return str(r.choice([1, -1]) * r.randrange(2 ** 31, 2 ** 64))
        if wurf < 0.43:
            return str(r.randrange(-2 ** 31, 2 ** 31))
        if wurf < 0.45:
            return r.choice(["9", "1", "a", " ", "ä"]) * r.randrange(20, 300)
        return str(r.randrange(-5, 125))


def skript(tabelle, seed, anzahl, wurzel=WURZEL):
    k = katalog(tabelle, wurzel)
    return {"katalog": k, "aktionen": Generator(k, seed).skript(anzahl)}


if __name__ == "__main__":
    json.dump(skript(sys.argv[1], int(sys.argv[2]), int(sys.argv[3])), sys.stdout, ensure_ascii=False)
