"""The page's tests: worked cases of every window (shared with the desktop),
no network request, keyboard, accessibility, and a seeded soak.

    /usr/bin/python3 -m unittest web/tests/test_page.py   (RZ_SEITE = the page)
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite import HIER, KNOPF, Seite, faelle  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SEITE = os.environ.get("RZ_SEITE", os.path.join(HIER, "..", "..", "build-web", "ri-razave.html"))
AXE = os.path.join(HIER, "..", "node_modules", "axe-core", "axe.min.js")


class SeitenTest(unittest.TestCase):
    sprache = "de-DE"

    @classmethod
    def setUpClass(cls):
        cls.s = Seite(SEITE, cls.sprache)

    @classmethod
    def tearDownClass(cls):
        cls.s.beende()

    def setUp(self):
        self.s.lade()
        self.s.d.get_log("browser")

    def tearDown(self):
        self.assertEqual(self.s.konsolenfehler(), [])


class Faelle:
    """Plays the cases of tests/faelle/fenster.json, as the desktop's tests do."""

    def spiele(self, fall):
        s = self.s
        s.lade()
        s.oeffne(fall["fenster"])
        for nummer, schritt in enumerate(fall["schritte"], 1):
            with self.subTest(fall=fall["name"], schritt=nummer):
                if "fokus" in schritt:
                    self.assertEqual(s.fokus_mit_auswahl(), schritt["fokus"])
                    continue
                if "ungueltig" in schritt:
                    self.assertEqual(s.element(schritt["ungueltig"]).get_attribute("aria-invalid"), "true")
                    continue
                if "erwarte" in schritt:
                    for name, text in schritt["erwarte"].items():
                        self.assertEqual(s.gezeigt(name), text, name)
                    continue
                if "tippe" in schritt:
                    s.tippe(schritt["tippe"], schritt["text"])
                elif "klicke" in schritt:
                    s.element(schritt["klicke"]).click()
                elif "taste" in schritt:
                    s.element(schritt["taste"]).send_keys(Keys.ENTER)
                elif "waehle" in schritt:
                    s.waehle(schritt["waehle"], schritt["eintrag"])
                elif "schliesse" in schritt:
                    s.schliesse()
                    self.assertFalse(s.offen(fall["fenster"]))
                elif "oeffne" in schritt:
                    s.oeffne(fall["fenster"])
                erwartet = schritt.get("box", [])
                gesehen = s.beantworte(len(erwartet))
                for box, soll in zip(gesehen, erwartet):
                    self.assertEqual({k: box[k] for k in ("text", "titel", "fehler")}, soll)
                    self.assertEqual((box["knoepfe"], box["rolle"]), (1, "alertdialog"))
                self.assertEqual(s.boxen(), [], "unexpected box")



class WorkedCases(Faelle, SeitenTest):
    """Every case with a "," or no separator, in a German browser."""

    def test_cases_in_german(self):
        for fall in faelle():
            if fall.get("trenner", ",") == ",":
                self.spiele(fall)


class WorkedCasesEnglish(Faelle, SeitenTest):
    """The cases with a ".", in an English browser."""
    sprache = "en-US"

    def test_cases_with_a_dot(self):
        for fall in faelle():
            if fall.get("trenner") == ".":
                self.spiele(fall)


class Loading(SeitenTest):
    def test_from_file_no_network_request(self):
        self.s.d.get_log("performance")
        self.s.lade()
        for fenster in KNOPF:
            self.s.oeffne(fenster)
            self.s.schliesse()
        anfragen = self.s.anfragen()
        self.assertIn(self.s.url, anfragen, "the log sees the page's own load")
        fremd = [u for u in anfragen if not u.startswith(("file:", "data:", "blob:"))]
        self.assertEqual(fremd, [])

    def test_closing_hides_and_keeps_the_main_menu(self):
        s = self.s
        s.oeffne("Physiotherapie")
        s.schliesse()
        self.assertFalse(s.offen("Physiotherapie"))
        self.assertTrue(s.offen("Hauptprogramm"))


class NarrowScreen(SeitenTest):
    """On a phone each window shrinks as a whole: nothing reflows or is cut."""

    @classmethod
    def setUpClass(cls):
        cls.s = Seite(SEITE, telefon=360)

    def test_every_window_fits_the_width_unchanged_inside(self):
        s = self.s
        for fenster in KNOPF:
            with self.subTest(fenster=fenster):
                s.oeffne(fenster)
                masse = s.d.execute_script(
                    "var d = document.getElementById(arguments[0]), c = d.querySelector('.rz-client');"
                    "var r = c.getBoundingClientRect();"
                    "return [d.scrollWidth <= d.clientWidth, r.right <= document.documentElement.clientWidth,"
                    "        c.offsetWidth, r.width < c.offsetWidth];", fenster)
                s.schliesse()
                self.assertEqual(masse[0:2], [True, True])
                self.assertTrue(masse[3], "scaled down")


class Keyboard(SeitenTest):
    def test_nmr_first_focus_tab_order_enter_and_escape(self):
        s = self.s
        s.oeffne("NMR_Strafe")
        self.assertEqual(s.fokus(), "NMR_Strafe-Edit1")
        s.tippe("Edit1", "123")
        s.element("Edit1").send_keys(Keys.ENTER)
        self.assertEqual(s.gezeigt("Label12"), "246")
        self.assertEqual(s.fokus(), "NMR_Strafe-Edit1")
        s.element("Edit1").send_keys(Keys.TAB)
        self.assertEqual(s.fokus(), "NMR_Strafe-Button1")
        s.element("Button1").send_keys(Keys.ESCAPE)
        s.element("Button1").send_keys(Keys.ESCAPE)
        self.assertTrue(s.offen("NMR_Strafe"))

    def test_training_enter_clicks_nothing(self):
        s = self.s
        s.oeffne("Training")
        s.waehle("ComboBox1", 2)
        s.waehle("ComboBox2", 1)
        s.waehle("ComboBox3", 49)
        s.element("ComboBox3").send_keys(Keys.ENTER)
        self.assertEqual(s.gezeigt("Edit1"), "")
        s.element("Button1").send_keys(Keys.ENTER)
        self.assertEqual(s.gezeigt("Edit1"), "95,04")

    def test_spezialpruefung_tab_runs_through_the_value_boxes_in_their_order(self):
        s = self.s
        s.oeffne("Spezialpruefung")
        s.element("ComboBox2").click()
        reihe = [s.fokus()]
        for _ in range(4):
            s.d.switch_to.active_element.send_keys(Keys.TAB)
            reihe.append(s.fokus())
        self.assertEqual(reihe, ["Spezialpruefung-" + n for n in
                                 ("ComboBox2", "ComboBox4", "ComboBox3", "ComboBox1", "Button1")])


class Accessibility(SeitenTest):
    def test_axe_finds_nothing_serious_in_any_window(self):
        if not os.path.exists(AXE):
            self.fail("axe-core is missing: run `npm ci` in web/")
        with open(AXE, encoding="utf-8") as f:
            axe = f.read()
        s = self.s
        s.d.execute_script(axe)
        for fenster in ["Hauptprogramm"] + list(KNOPF):
            with self.subTest(fenster=fenster):
                if fenster != "Hauptprogramm":
                    s.oeffne(fenster)
                try:
                    ergebnis = s.d.execute_async_script(
                        "var fertig = arguments[arguments.length - 1];"
                        "axe.run(document.getElementById(arguments[0])).then(function (r) {"
                        "  fertig(r.violations.filter(function (v) {"
                        "    return v.impact === 'serious' || v.impact === 'critical'; })"
                        "  .map(function (v) { return v.id + ': ' + v.nodes.map(function (n) {"
                        "    return n.target.join(' '); }).join(', '); })); });", fenster)
                finally:
                    if fenster != "Hauptprogramm":
                        s.schliesse()
                self.assertEqual(ergebnis, [])


class Soak(SeitenTest):
    """Seeded random typing, clicks and picks through every window, inside the
    page (soak.js); every box is answered. RZ_SOAK_SEED reproduces a run."""

    def test_random_actions_never_abort_or_log_an_error(self):
        s = self.s
        seed = int(os.environ.get("RZ_SOAK_SEED", "12"))
        aktionen = int(os.environ.get("RZ_SOAK_AKTIONEN", "3000"))
        with open(os.path.join(HIER, "soak.js"), encoding="utf-8") as f:
            soak = f.read()
        s.d.set_script_timeout(300)
        ergebnis = s.d.execute_async_script(soak, seed, aktionen)
        self.assertNotIn("fehler", ergebnis, "seed %d" % seed)
        self.assertEqual(ergebnis["getan"], aktionen)
        self.assertGreater(ergebnis["boxen"], 0)
        self.assertEqual(s.konsolenfehler(), [])
        # Still alive and still computing.
        s.oeffne("NMR_Strafe")
        s.tippe("Edit1", "123")
        s.element("Button1").click()
        self.assertEqual(s.gezeigt("Label12"), "246")


if __name__ == "__main__":
    unittest.main()
