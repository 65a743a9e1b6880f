"""The differential run's own parts, without a desktop or a browser: the
comparison of two streams of states, the shrinking of a difference, the
side-by-side print, and the generator's script.

    python3 -m unittest test_differential   (in tests/differential; RZ_FENSTERLISTE = the table of the windows)
"""
import json
import os
import unittest

import differential
import generator

# The table of the windows as a build writes it; ctest names its own build's.
TABELLE = os.environ.get("RZ_FENSTERLISTE", os.path.join(generator.WURZEL, "build-test", "fensterliste.json"))


def schritt(getan=True, *z):
    return {"getan": getan, "z": list(z) or ["s"]}


class Vergleich(unittest.TestCase):
    def test_the_first_action_after_which_the_two_disagree(self):
        gleich = [schritt(), schritt(True, "box", "s")]
        faelle = [
            ("the same", gleich, gleich, None),
            ("done on one only", gleich, [schritt(), schritt(False, "box", "s")], 1),
            ("another box state", gleich, [schritt(), schritt(True, "andere box", "s")], 1),
            ("a box on one only", gleich, [schritt(), schritt(True, "s")], 1),
            ("the first of several", [schritt(True, "a"), schritt(True, "b")], [schritt(True, "x"), schritt(True, "y")], 0),
            ("the page not as far yet", gleich, gleich[:1], None),
        ]
        for name, desktop, seite, erwartet in faelle:
            with self.subTest(name):
                self.assertEqual(differential.erster_unterschied(desktop, seite), erwartet)

    def test_side_by_side_marks_the_lines_that_differ_and_lists_them_whole(self):
        links = "oben NMR_Strafe\nfokus NMR_Strafe/Edit1\nLabel12 aktiv \"246\""
        rechts = "oben NMR_Strafe\nfokus NMR_Strafe/Button1\nLabel12 aktiv \"246\""
        text = differential.nebeneinander(links, rechts, breite=30)
        markiert = [z for z in text.split("\n") if z.startswith("!")]
        self.assertEqual(len(markiert), 1)
        self.assertIn("NMR_Strafe/Edit1", markiert[0])
        self.assertIn("NMR_Strafe/Button1", markiert[0])
        self.assertIn("  page:    fokus NMR_Strafe/Button1", text)

    def test_a_long_line_that_differs_is_shown_where_it_parts_with_its_length(self):
        links, rechts = 'Edit1 aktiv "' + "9" * 32767 + '"', 'Edit1 aktiv "' + "9" * 40000 + '"'
        text = differential.nebeneinander(links, rechts)
        desktop = [z for z in text.split("\n") if z.startswith("  desktop: ")][0]
        self.assertLess(len(desktop), 250)
        self.assertIn('9"', desktop)
        self.assertIn("(32781 characters)", desktop)
        self.assertIn("(40014 characters)", text)


class Verkleinern(unittest.TestCase):
    """A stand-in for the two players: a difference shows when certain
    actions have all been played, in their order."""

    @staticmethod
    def braucht(*noetig):
        def unterscheidet(aktionen):
            rest = iter(aktionen)
            return all(any(a == n for a in rest) for n in noetig)
        return unterscheidet

    def test_shrinks_to_exactly_the_actions_the_difference_needs(self):
        skript = generator.skript(TABELLE, 3, 600)["aktionen"]
        for noetig in ([skript[0], skript[5]], [skript[17]], [skript[40], skript[300], skript[599]]):
            with self.subTest(noetig=noetig):
                kurz = differential.verkleinere(skript, self.braucht(*noetig))
                self.assertTrue(self.braucht(*noetig)(kurz))
                self.assertEqual(len(kurz), len(noetig), json.dumps(kurz, ensure_ascii=False))

    def test_a_script_is_cut_where_the_main_menu_opens_a_window(self):
        skript = generator.skript(TABELLE, 4, 300)["aktionen"]
        teile = differential.sitzungen(skript)
        self.assertEqual([a for t in teile for a in t], skript)
        for t in teile:
            self.assertTrue((t[0].get("klicke") or t[0].get("in", "")).startswith("Hauptprogramm/"), t[0])


class Generator(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.skript = generator.skript(TABELLE, 22, 5000)
        cls.katalog = {f["name"]: {c["name"]: c for c in f["controls"]} for f in cls.skript["katalog"]["fenster"]}

    def test_the_same_seed_gives_the_same_script_and_another_seed_another(self):
        self.assertEqual(generator.skript(TABELLE, 22, 5000), self.skript)
        self.assertNotEqual(generator.skript(TABELLE, 23, 5000)["aktionen"], self.skript["aktionen"])

    def test_the_catalogue_holds_every_window_and_the_menu_opens_all_but_the_comparison(self):
        # Each unit's layout names its window as the table does.
        with open(TABELLE, encoding="utf-8") as f:
            self.assertEqual(set(self.katalog), {zeile["name"] for zeile in json.load(f)})
        self.assertEqual(set(self.skript["katalog"]["menue"]), set(self.katalog) - {"Hauptprogramm",
                                                                                    "Vertragsvergleich"})

    def test_every_target_is_a_control_of_its_window_of_a_kind_that_takes_the_action(self):
        arten = {"klicke": {"TButton", "TCheckBox", "TRadioButton", "TRadioGroup", "TLabel"},
                 "tippe": {"TEdit", "TComboBox"},
                 "fuege": {"TEdit", "TComboBox"}, "waehle": {"TComboBox"},
                 "in": {"TButton", "TCheckBox", "TRadioButton", "TRadioGroup", "TEdit", "TComboBox"}}
        for a in self.skript["aktionen"]:
            for art, erlaubt in arten.items():
                if art not in a:
                    continue
                teile = a[art].split("/")
                c = self.katalog[teile[0]].get(teile[1])
                self.assertIsNotNone(c, a)
                self.assertIn(c["art"], erlaubt, a)
                if len(teile) == 3:
                    self.assertLess(int(teile[2]), len(c["items"]), a)
            if "schliesse" in a:
                self.assertIn(a["schliesse"], self.katalog)
            if "link" in a:
                self.assertIn(a["link"], self.skript["katalog"]["merken"], a)
                self.assertIn(a["von"], ("desktop", "seite"), a)

    def test_the_calculators_keep_their_input_the_main_menu_info_and_comparison_not(self):
        self.assertEqual(set(self.skript["katalog"]["merken"]),
                         set(self.katalog) - {"Hauptprogramm", "info", "Vertragsvergleich"})

    def test_reloads_and_links_come_dozens_of_times_and_links_only_where_one_window_is_open(self):
        aktionen = self.skript["aktionen"]
        neu = [a for a in aktionen if "lade_neu" in a]
        links = [a for a in aktionen if "link" in a]
        self.assertTrue(all(a == {"lade_neu": True} for a in neu))
        self.assertTrue(15 <= len(neu) <= 80, len(neu))
        self.assertTrue(10 <= len(links) <= 60, len(links))
        self.assertEqual({a["von"] for a in links}, {"desktop", "seite"})
        # Reloads also while the comparison may be open, and between visits.
        offen, vergleich, neu_wo = None, False, set()
        for a in aktionen:
            ziel = a.get("klicke") or a.get("in") or ""
            if ziel.startswith("Hauptprogramm/") and offen is None:
                offen = next(f for f, k in self.skript["katalog"]["menue"].items() if ziel.endswith("/" + k))
            elif ziel.endswith("/BVergleich") and a.get("taste", "Enter") == "Enter":
                vergleich = True
            elif a.get("schliesse") == "Vertragsvergleich":
                vergleich = False
            elif "schliesse" in a and a["schliesse"] == offen:
                offen = None
            elif "link" in a:
                self.assertEqual(a["link"], offen, a)
                self.assertFalse(vergleich, a)
            elif "lade_neu" in a:
                neu_wo.add("comparison" if vergleich else "window" if offen else "menu")
        self.assertEqual(neu_wo, {"comparison", "window", "menu"})

    def test_it_reaches_every_window_every_action_and_the_texts_asked_for(self):
        aktionen = self.skript["aktionen"]
        geoeffnet = {a.get("klicke") or a.get("in") for a in aktionen}
        for fenster, knopf in self.skript["katalog"]["menue"].items():
            self.assertIn("Hauptprogramm/" + knopf, geoeffnet, fenster)
        self.assertIn({"schliesse": "Vertragsvergleich"}, aktionen)
        arten = {k for a in aktionen for k in a if k in ("klicke", "tippe", "fuege", "waehle", "taste", "schliesse")}
        self.assertEqual(arten, {"klicke", "tippe", "fuege", "waehle", "taste", "schliesse"})
        self.assertEqual({a["taste"] for a in aktionen if "taste" in a}, {"Enter", "Space", "Up", "Down", "Left", "Right", "Tab"})
        self.assertTrue(any(a.get("antwort") == "enter" for a in aktionen))
        self.assertTrue(any(a.get("anhaengen") for a in aktionen))
        texte = [a["text"] for a in aktionen if "text" in a]
        pruefungen = {
            "past the 32-bit range": lambda t: t.lstrip("+-").isdigit() and (len(t) > 20 or abs(int(t)) >= 2 ** 31),
            "a sign": lambda t: t[:1] in "+-" and t[1:].isdigit(),
            "blanks": lambda t: t != t.strip() or " " in t,
            "junk": lambda t: any(c.isalpha() for c in t),
            "non-ASCII": lambda t: any(ord(c) > 0x7f for c in t),
            "very long": lambda t: len(t) > 1000,
            "empty": lambda t: t == "",
            "hexadecimal": lambda t: t.startswith("$") or t.lower().startswith("0x"),
        }
        for name, pruefung in pruefungen.items():
            self.assertTrue(any(pruefung(t) for t in texte), name)
        # A picked entry past the list's end is asked for now and then.
        self.assertTrue(any(a["eintrag"] >= len(self.katalog[a["waehle"].split("/")[0]][a["waehle"].split("/")[1]]
                                                 ["items"]) for a in aktionen if "waehle" in a))


class Seite(unittest.TestCase):
    """The page's side of a reload and a link, with a stand-in for the
    browser: which runs go to the player in one call, what the page is made
    to load."""

    ADRESSE = "file:///ordner/ri-razave.html"

    class Browser:
        def __init__(self, test):
            self.test, self.stapel, self.geladen = test, [], []

        def execute_script(self, skript, *argumente):
            if skript.startswith("window.rzDifferentialAlt = true;"):
                self.geladen.append((skript.split(";", 1)[1],) + argumente)
                return None
            if "location.href.split" in skript or skript == "return location.href;":
                return Seite.ADRESSE
            if "rzDifferential.zustand" in skript:
                return "nach %d" % len(self.geladen)
            if "rzDifferential.verlassen" in skript:
                return "1"
            if "Object.keys(localStorage)" in skript:
                # Right after the second load the browser gives the page an
                # empty storage; the next load finds it again.
                return [] if len(self.geladen) == 2 else ["ri-razave.NMR_Strafe"]
            return True

        def execute_async_script(self, skript, *argumente):
            if "rzDifferential.link" in skript:
                # A link the page would not open is not made.
                if argumente[0] == "Spielpraxis":
                    return None
                return Seite.ADRESSE + "#1.%s~k Button1~_" % argumente[0]
            katalog, aktionen, voll, erste = argumente
            self.stapel.append([a for a in aktionen])
            return [{"n": erste + i, "getan": True, "z": ["s"]} for i in range(len(aktionen))]

    class Desktop:
        def ergebnis(self, n):
            return {"n": n, "getan": True, "z": ["s"], "link": "https://rirazave.org/#1.NMR_Strafe~tEdit1.12~_"}

    def setUp(self):
        self.browser = self.Browser(self)
        self.seite = differential.Seite.__new__(differential.Seite)
        self.seite.seite = type("Helfer", (), {"d": self.browser, "konsolenfehler": lambda s: []})()
        self.seite.spieler, self.seite.fehlerhaken, self.seite.dauer = "", None, 0.0
        self.seite.gezaehlt = {"lade_neu": 0, "link desktop": 0, "link seite": 0, "beim Verlassen gesichert": 0,
                               "leer, neu geladen": 0, "kein Link": 0}

    def test_runs_between_reloads_and_links_go_in_one_call_and_those_load_the_page_anew(self):
        a, b = {"klicke": "NMR_Strafe/Button1"}, {"taste": "Enter"}
        aktionen = [a, b, {"lade_neu": True}, {"link": "NMR_Strafe", "von": "desktop"}, a,
                    {"link": "Training", "von": "seite"}, b, {"link": "Spielpraxis", "von": "seite"}, b]
        ergebnisse = self.seite.stapel({}, aktionen, 100, desktop=self.Desktop())
        self.assertEqual([e["n"] for e in ergebnisse], list(range(100, 109)))
        self.assertEqual(self.browser.stapel, [[a, b], [a], [b], [b]])
        self.assertEqual(self.browser.geladen, [
            ("location.reload();",),
            # The desktop's link's fragment, at the page's own address.
            ("location.href = arguments[0];", self.ADRESSE + "#1.NMR_Strafe~tEdit1.12~_"),
            # It came back with an empty storage: loaded once more.
            ("location.reload();",),
            # The page's own link, as it made it.
            ("location.href = arguments[0];", self.ADRESSE + "#1.Training~k Button1~_"),
        ])
        # The state is taken after the page came back.
        self.assertEqual([e["z"] for e in ergebnisse[2:4]], [["nach 1"], ["nach 3"]])
        self.assertEqual(self.seite.gezaehlt, {"lade_neu": 1, "link desktop": 1, "link seite": 1,
                                               "beim Verlassen gesichert": 1, "leer, neu geladen": 1,
                                               "kein Link": 1})


if __name__ == "__main__":
    unittest.main()
