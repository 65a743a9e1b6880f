"""The page's tests: worked cases of every window (shared with the desktop)
at a desktop's and a phone's width, no text cut, the phone's sizes, no
network request, the page's policy in force, keyboard, copying,
accessibility, and a seeded soak.

    /usr/bin/python3 -m unittest tests/web/test_page.py   (RZ_SEITE = the page)
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite import ENGINE, HIER, Auslieferung, Seite, Server, faelle, veraendert  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SEITE = os.environ.get("RZ_SEITE", os.path.join(HIER, "..", "..", "build-web", "ri-razave.html"))
AXE = os.path.join(HIER, "node_modules", "axe-core", "axe.min.js")


# The names a script takes from outside itself, by terser's scope analysis.
FREIE_NAMEN = """
require('terser').minify(require('fs').readFileSync(0, 'utf8'), {
  compress: false, mangle: false, format: { ast: true, code: false }
}).then(function (r) {
  var namen = [];
  r.ast.figure_out_scope();
  r.ast.globals.forEach(function (d) { namen.push(d.name); });
  console.log(JSON.stringify(namen));
});
"""

# The phones the page is tried on, in CSS px.
TELEFON = (390, 844)
KLEINES_TELEFON = (360, 640)


def nur_chromium(grund):
    """A test of what only Chromium's DevTools can see."""
    return unittest.skipUnless(ENGINE == "chromium", grund)


class SeitenTest(unittest.TestCase):
    sprache = "de-DE"
    telefon = None
    groesse = (1000, 800)

    @classmethod
    def setUpClass(cls):
        cls.s = Seite(SEITE, cls.sprache, telefon=cls.telefon, breite=cls.groesse[0], hoehe=cls.groesse[1])

    @classmethod
    def tearDownClass(cls):
        cls.s.beende()

    def setUp(self):
        self.s.lade()
        self.s.d.get_log("browser")

    def tearDown(self):
        self.assertEqual(self.s.konsolenfehler(), [])


class Faelle:
    """Plays the cases of tests/faelle/fenster.json, as the desktop's tests do,
    and looks at the window with the case's results showing: no text cut,
    and on a phone the sizes a finger and an eye need."""

    def spiele(self, fall):
        s = self.s
        s.lade()
        s.oeffne(fall["fenster"])
        for nummer, schritt in enumerate(fall["schritte"], 1):
            with self.subTest(fall=fall["name"], schritt=nummer):
                if "fokus" in schritt:
                    self.assertEqual(s.fokus_mit_auswahl(), schritt["fokus"])
                    continue
                if "laenge" in schritt:
                    for name, laenge in schritt["laenge"].items():
                        self.assertEqual(len(s.gezeigt(name)), laenge, name)
                    continue
                if "offen" in schritt:
                    self.assertEqual(s.offen(fall["fenster"]), schritt["offen"])
                    continue
                if "sichtbar" in schritt or "verborgen" in schritt:
                    for name in schritt.get("sichtbar", []) + schritt.get("verborgen", []):
                        self.assertEqual(s.element(name).is_displayed(), "sichtbar" in schritt, name)
                    continue
                if "ungueltig" in schritt:
                    self.assertEqual(s.element(schritt["ungueltig"]).get_attribute("aria-invalid"), "true")
                    continue
                # A box that no step expected would still be open when a
                # result is read; a key (Escape) would close it unseen.
                if "erwarte" in schritt or "taste" in schritt or "schliesse" in schritt:
                    self.assertEqual(s.boxen(), [], "unexpected box")
                if "erwarte" in schritt:
                    for name, text in schritt["erwarte"].items():
                        self.assertEqual(s.gezeigt(name), text, name)
                    self.betrachte(fall["fenster"], fall)
                    continue
                s.tue(schritt)
                if "schliesse" in schritt:
                    welches = schritt["schliesse"]
                    self.assertFalse(s.offen(welches if isinstance(welches, str) else fall["fenster"]))
                if "oeffnet" in schritt:
                    self.betrachte(schritt["oeffnet"], fall)
                erwartet = schritt.get("box", [])
                if erwartet:
                    gesehen = s.beantworte(len(erwartet))
                    for box, soll in zip(gesehen, erwartet):
                        self.assertEqual({k: box[k] for k in ("text", "titel", "fehler")}, soll)
                        self.assertEqual((box["knoepfe"], box["rolle"]), (1, "alertdialog"))
                    self.assertEqual(s.boxen(), [], "unexpected box")
        self.assertEqual(s.boxen(), [], "unexpected box")
        self.betrachte(fall["fenster"], fall)

    def betrachte(self, fenster, fall=None):
        """The open window as it shows the results: no text cut, and on a
        phone the sizes. The extreme inputs ("fluss") are looked at where the
        window flows; the designed layout has room for a manager's numbers."""
        if not self.s.offen(fenster):
            return
        if fall and fall.get("fluss") and not self.s.fliesst(fenster):
            return
        self.assertEqual(self.s.miss(fenster, "schnitte"), [], "text cut")
        if self.telefon:
            self.pruefe_groessen(fenster)

    def pruefe_groessen(self, fenster):
        """16 px text, 16 px in fields, 44 px targets, nothing sideways. On a
        touch screen every window flows; a browser without touch (WebKit
        here) lets a window that fits the width keep its designed layout,
        which must then fit the screen."""
        m = self.s.miss(fenster, "groessen")
        if not self.s.fliesst(fenster):
            self.assertFalse(self.s.beruehrung, "a window on a touch screen that does not flow")
            self.assertEqual(m["draussen"], [])
            self.assertFalse(m["seitwaerts"], "the page scrolls sideways")
            return
        self.assertGreaterEqual(m["text"]["wert"], 16 - 0.01, m["text"])
        if m["feld"]:
            self.assertGreaterEqual(m["feld"]["wert"], 16 - 0.01, m["feld"])
        self.assertGreaterEqual(m["ziel"]["wert"], 44 - 0.01, m["ziel"])
        self.assertEqual(m["draussen"], [])
        self.assertFalse(m["seitwaerts"], "the page scrolls sideways")


class WorkedCases(Faelle, SeitenTest):
    """Every case with a "," or no separator, in a German browser."""

    def test_cases_in_german(self):
        for fall in faelle():
            if fall.get("trenner", ",") == ",":
                self.spiele(fall)


class WorkedCasesPhone(Faelle, SeitenTest):
    """The German cases on a phone, tapped."""
    telefon = TELEFON

    def test_cases_on_a_phone(self):
        for fall in faelle():
            if fall.get("trenner", ",") == ",":
                self.spiele(fall)


@unittest.skipIf(ENGINE == "webkit", "MiniBrowser goes no narrower than 447 px: there the small phone is the "
                 "phone's width, played by WorkedCasesPhone; Chromium and Firefox play the small phone")
class WorkedCasesSmallPhone(WorkedCasesPhone):
    telefon = KLEINES_TELEFON


class WorkedCasesEnglish(Faelle, SeitenTest):
    """The cases with a ".", in an English browser."""
    sprache = "en-US"

    def test_cases_with_a_dot(self):
        for fall in faelle():
            if fall.get("trenner") == ".":
                self.spiele(fall)


class Loading(SeitenTest):
    @nur_chromium("the network log is Chromium's")
    def test_from_file_no_network_request(self):
        self.s.d.get_log("performance")
        self.s.lade()
        for fenster in self.s.menue:
            self.s.oeffne(fenster)
            self.s.schliesse()
        anfragen = self.s.anfragen()
        self.assertIn(self.s.url, anfragen, "the log sees the page's own load")
        fremd = [u for u in anfragen if not u.startswith(("file:", "data:", "blob:"))]
        self.assertEqual(fremd, [])

    @nur_chromium("the network log is Chromium's")
    def test_served_it_asks_for_nothing_else_not_even_an_icon(self):
        s = self.s
        with Server(os.path.dirname(SEITE)) as url:
            s.d.get_log("performance")
            s.d.get(url + os.path.basename(SEITE))
            s.warte(lambda: s.d.find_elements(By.ID, "Hauptprogramm-Button1"))
            s.warte(lambda: s.d.execute_script("return document.readyState === 'complete'"))
            anfragen = [u for u in s.anfragen() if not u.startswith("data:")]
            self.assertEqual(anfragen, [url + os.path.basename(SEITE)])
            self.assertEqual(s.konsolenfehler(), [])

    def test_a_page_that_arrives_slowly_still_starts(self):
        # The connection stalls inside the program's script (a comment's
        # text): the menu is drawn by then, the program is not all there yet.
        s = self.s
        with Auslieferung(SEITE, stocke=b'<!--rz-programm\n') as url:
            s.d.get(url)
            s.warte(lambda: s.d.execute_script("return performance.getEntriesByName('rz-bereit').length"), 10)
            self.assertTrue(s.d.execute_script("return performance.getEntriesByName('rz-hauptmenue').length"))
        s.oeffne("NMR_Strafe")
        self.assertEqual(s.fokus(), "NMR_Strafe-Edit1")

    def test_a_click_before_the_program_runs_is_done_when_it_does(self):
        s = self.s
        # A user as quick as can be: taps NMR-Strafe the moment it is there.
        with Auslieferung(SEITE, vorweg="""
            new MutationObserver(function (m, o) {
              var knopf = document.getElementById('Hauptprogramm-%s');
              if (!knopf) return;
              o.disconnect();
              window.rzFrueh = !performance.getEntriesByName('rz-bereit').length;
              knopf.click();
            }).observe(document, { childList: true, subtree: true });""" % s.menue["NMR_Strafe"]) as url:
            s.d.get(url)
            # The window may open before the program runs; the program then
            # takes it over (no longer busy) and gives it the focus.
            s.warte(lambda: s.d.execute_script(
                "var d = document.getElementById('NMR_Strafe'); return d && d.open && !d.hasAttribute('aria-busy');"), 10)
        self.assertTrue(s.d.execute_script("return window.rzFrueh"), "clicked only after the program ran")
        self.assertEqual(s.fokus(), "NMR_Strafe-Edit1")

    def test_closing_hides_and_keeps_the_main_menu(self):
        s = self.s
        s.oeffne("Physiotherapie")
        s.schliesse()
        self.assertFalse(s.offen("Physiotherapie"))
        self.assertTrue(s.offen("Hauptprogramm"))


# Every violation of the page's policy, kept from before the policy is read.
WACHE = """
window.rzVerstoesse = [];
document.addEventListener('securitypolicyviolation', function (e) {
  rzVerstoesse.push({richtlinie: e.effectiveDirective || e.violatedDirective, quelle: e.blockedURI});
});"""

# What the page did not bring, each with a way to tell that it ran:
# a script element, a script from a data: URL, an inline event handler on a
# picture, and a request, both of the latter to a server (arguments[0]).
FREMD = """
var server = arguments[0];
window.rzFremd = [];
var s = document.createElement('script');
s.textContent = "rzFremd.push('script');";
document.body.appendChild(s);
s = document.createElement('script');
s.src = "data:text/javascript,rzFremd.push('data')";
document.body.appendChild(s);
var d = document.createElement('div');
d.innerHTML = '<img src="' + server + 'x.png" onerror="rzFremd.push(\\'handler\\')">';
document.body.appendChild(d);
fetch(server + 'anfrage', {mode: 'no-cors'}).then(function () { rzFremd.push('fetch'); }, function () {});
"""


class Policy(SeitenTest):
    """The page's Content-Security-Policy in force: the page runs whole under
    it, from a file and served on 127.0.0.1, without a single violation; a
    script, a handler or a request that it did not bring is refused."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.ordner = tempfile.mkdtemp(prefix="rz-richtlinie-")
        cls.bewacht = os.path.join(cls.ordner, os.path.basename(SEITE))
        with open(cls.bewacht, "wb") as f:
            f.write(veraendert(SEITE, vorweg=WACHE))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.ordner)
        super().tearDownClass()

    def lade(self, url):
        s = self.s
        s.d.get(url)
        s.warte(lambda: s.d.execute_script("return performance.getEntriesByName('rz-bereit').length"), 15)

    def verstoesse(self):
        return self.s.d.execute_script("return window.rzVerstoesse;")

    def test_the_page_runs_under_its_policy_without_a_violation(self):
        s = self.s
        with Auslieferung(SEITE, vorweg=WACHE) as served:
            for url in ("file://" + self.bewacht, served):
                with self.subTest(url=url):
                    self.lade(url)
                    # The program ran: its module compiled, its script ran.
                    s.oeffne("NMR_Strafe")
                    s.tippe("Edit1", "123")
                    s.element("Button1").click()
                    self.assertEqual(s.gezeigt("Label12"), "246")
                    s.schliesse()
                    for fenster in s.menue:
                        s.oeffne(fenster)
                        s.schliesse()
                    self.assertEqual(self.verstoesse(), [])

    def test_what_the_page_did_not_bring_is_refused(self):
        s = self.s
        eigener, anderer = Auslieferung(SEITE, vorweg=WACHE), Auslieferung(SEITE)
        with eigener as served, anderer as fremd:
            # The served page asks its own server and another one.
            for url, ziel in (("file://" + self.bewacht, served), (served, served), (served, fremd)):
                with self.subTest(url=url, ziel=ziel):
                    del eigener.anfragen[:], anderer.anfragen[:]
                    self.lade(url)
                    s.d.execute_script(FREMD, ziel.rsplit("/", 1)[0] + "/")
                    # Each refused, or one of them run: whichever comes first;
                    # the request a moment after the rest.
                    gelaufen = "return rzFremd.length"
                    s.warte(lambda: s.d.execute_script(gelaufen) or len(
                        [v for v in self.verstoesse() if v["richtlinie"].startswith("script-src")]) >= 3)
                    self.assertEqual(s.d.execute_script("return rzFremd;"), [])
                    s.warte(lambda: s.d.execute_script(gelaufen) or any(
                        v["richtlinie"] == "connect-src" for v in self.verstoesse()))
                    self.assertEqual(s.d.execute_script("return rzFremd;"), [])
                    verstoesse = self.verstoesse()
                    richtlinien = [v["richtlinie"] for v in verstoesse]
                    self.assertGreaterEqual(len([r for r in richtlinien if r.startswith("script-src")]), 3,
                                            verstoesse)
                    self.assertIn("img-src", richtlinien)
                    self.assertIn("connect-src", richtlinien)
                    # No server heard of the picture or the request: all
                    # they had was the page's own load.
                    self.assertEqual(eigener.anfragen + anderer.anfragen,
                                     ["/ri-razave.html"] if url == served else [])
                    # The browser may log what it refused.
                    s.d.get_log("browser")


class Seam(SeitenTest):
    """What C++, the layouts and the page's script agree on by name."""

    def test_every_name_the_first_script_takes_from_outside_is_there(self):
        # A misspelt layout key or look constant (c[LAGEE]) would be such a
        # name: found here even on a path that no other test walks.
        with open(SEITE, encoding="utf-8") as f:
            skript = re.search(r"<script>(.*?)</script>", f.read(), re.S).group(1)
        namen = json.loads(subprocess.run(["node", "-e", FREIE_NAMEN], input=skript, capture_output=True, text=True,
                                          check=True, env=dict(os.environ, NODE_PATH="/usr/share/nodejs")).stdout)
        self.assertIn("document", namen)
        fehlen = self.s.d.execute_script("return arguments[0].filter(function (n) { return !(n in window); });", namen)
        self.assertEqual(fehlen, [])

    def test_a_state_by_a_name_not_declared_throws(self):
        # Control 0 is the main menu's first, shown.
        gesehen = self.s.d.execute_script("""
            var fehler = [function () { RZ.wert(0, 'sichtbarr'); }, function () { RZ.setzeWert(0, 'Sichtbar', 1); }]
              .map(function (f) { try { f(); return ''; } catch (e) { return e.message; } });
            return [RZ.wert(0, 'sichtbar'), fehler];""")
        self.assertEqual(gesehen, [1, ['RZ: no value "sichtbarr"', 'RZ: no value "Sichtbar"']])


class Phone(Faelle, SeitenTest):
    """Every window as a phone shows it, before anything is typed."""
    telefon = TELEFON

    def test_every_window_flows_at_phone_sizes(self):
        for groesse in (TELEFON, KLEINES_TELEFON):
            self.s.groesse(*groesse)
            self.s.lade()
            for fenster in ["Hauptprogramm"] + list(self.s.menue):
                with self.subTest(groesse=groesse, fenster=fenster):
                    if fenster != "Hauptprogramm":
                        self.s.oeffne(fenster)
                    try:
                        self.pruefe_groessen(fenster)
                        self.assertEqual(self.s.miss(fenster, "schnitte"), [])
                    finally:
                        if fenster != "Hauptprogramm":
                            self.s.schliesse()

    def test_the_comparison_answers_at_a_glance(self):
        # The line in words and the five season totals with the
        # recommendation show without scrolling, on both phones.
        fall = next(f for f in faelle() if f["name"] == "werbevertrag_compare_five_contracts")
        schritte = fall["schritte"][:fall["schritte"].index(next(x for x in fall["schritte"] if "oeffnet" in x))]
        for groesse in (TELEFON, KLEINES_TELEFON):
            with self.subTest(groesse=groesse):
                s = self.s
                s.groesse(*groesse)
                s.lade()
                s.oeffne("Werbevertrag")
                for schritt in schritte:
                    s.tue(schritt)
                s.element("BVergleich").click()
                s.warte(lambda: s.offen("Vertragsvergleich"))
                draussen = s.d.execute_script(
                    "var d = document.getElementById('Vertragsvergleich'), breite = document.documentElement.clientWidth;"
                    "var teile = [document.getElementById('Vertragsvergleich-LBesteWahl')].concat("
                    "  Array.from(d.querySelectorAll('#Vertragsvergleich-TabUebersicht th, #Vertragsvergleich-TabUebersicht td')));"
                    "return teile.filter(function (e) { var r = e.getBoundingClientRect();"
                    "  return r.left < 0 || r.right > breite || r.top < 0 || r.bottom > innerHeight; })"
                    ".map(function (e) { return e.id || e.textContent; });")
                self.assertEqual(draussen, [])
                self.assertTrue(s.gezeigt("Vertragsvergleich/LBesteWahl").startswith("Beste Wahl: Vertrag 5"))
                s.schliesse("Vertragsvergleich")

    def test_a_window_is_a_sheet_over_the_whole_screen(self):
        s = self.s
        s.oeffne("Werbevertrag")
        lage = s.d.execute_script(
            "var d = document.getElementById('Werbevertrag'), r = d.getBoundingClientRect(),"
            "    zu = d.querySelector('.rz-zu').getBoundingClientRect(),"
            "    knopf = document.getElementById('Werbevertrag-BAuswertung').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, zu.top, knopf.bottom, innerWidth, innerHeight,"
            "        d.querySelector('.rz-huelle').scrollHeight > d.querySelector('.rz-huelle').clientHeight];")
        self.assertEqual(lage[0:4], [0, 0, lage[6], lage[7]])
        self.assertLess(lage[4], 10, "the close button at the top")
        self.assertEqual(lage[5], lage[7], "the button that computes at the foot")
        self.assertTrue(lage[8], "the content scrolls beneath")

    def test_fields_open_the_number_pad_and_select_their_text(self):
        s = self.s
        s.oeffne("Werbevertrag")
        modus = s.d.execute_script(
            "return ['EStadiongroesse', 'CoBTabellenplatz', 'CoBErfolg'].map(function (n) {"
            "  return document.getElementById('Werbevertrag-' + n).inputMode; });")
        self.assertEqual(modus, ["numeric", "numeric", ""])
        feld = s.element("EStadiongroesse")
        feld.click()
        feld.send_keys("23500")
        self.assertEqual(s.gezeigt("EStadiongroesse"), "23500")

    def test_a_message_box_fits_the_screen(self):
        s = self.s
        s.oeffne("NMR_Strafe")
        s.tippe("Edit1", "keine Zahl, sondern ein sehr langer Text, der umbrechen muss")
        s.element("Edit1").send_keys(Keys.ENTER)
        box = s.warte(lambda: s.boxen())[0]
        r = s.d.execute_script("var r = arguments[0].getBoundingClientRect(), ok = arguments[0].querySelector('button')"
                               ".getBoundingClientRect(); return [r.left, r.right, innerWidth, ok.height];", box)
        s.beantworte(1)
        self.assertGreaterEqual(r[0], 0)
        self.assertLessEqual(r[1], r[2])
        self.assertGreaterEqual(r[3], 44)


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

    def test_typing_at_once_after_a_window_opens_replaces_the_field_it_opens_on(self):
        # A window opens with the focus in its first field, or where it was
        # when it closed, the field's text selected: typing replaces it.
        s = self.s
        felder = []
        for fenster in s.menue:
            with self.subTest(fenster=fenster):
                for text in ("12", "345"):
                    s.fenster = fenster
                    s.element(s.menue[fenster], "Hauptprogramm").click()
                    s.warte(lambda: s.offen(fenster))
                    feld = s.d.execute_script(
                        "var e = document.activeElement;"
                        "return e.tagName === 'INPUT' && e.type === 'text' ? e.id : null;")
                    if feld:
                        s.tasten(text)
                        self.assertEqual(s.d.execute_script(
                            "return document.getElementById(arguments[0]).value;", feld), text)
                        felder.append(feld)
                    s.schliesse()
        self.assertGreaterEqual(len(set(felder)), 6, felder)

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

    def test_werbevertrag_compares_by_keyboard_into_a_real_table(self):
        s = self.s
        s.oeffne("Werbevertrag")
        s.element("BAuswertung").send_keys(Keys.TAB)
        self.assertEqual(s.fokus(), "Werbevertrag-BVergleich")
        s.d.switch_to.active_element.send_keys(Keys.ENTER)
        s.warte(lambda: s.offen("Vertragsvergleich"))
        # The focus is in the comparison, on the answer first: the overview,
        # a table that scrolls by keys; the window is described by its line
        # in words.
        self.assertEqual(s.fokus(), "Vertragsvergleich-TabUebersicht")
        beschreibung = s.d.execute_script(
            "var d = document.getElementById('Vertragsvergleich');"
            "return document.getElementById(d.getAttribute('aria-describedby')).textContent;")
        self.assertEqual(beschreibung, "Beste Wahl: Vertrag 1 \u2013 5.100.000\u00a0\u20ac Saisoneinnahmen, "
                                       "1.200.000\u00a0\u20ac mehr als Vertrag 2")
        uebersicht = s.d.execute_script(
            "return Array.from(document.querySelectorAll('#Vertragsvergleich-TabUebersicht tbody tr'), function (r) {"
            "  return Array.from(r.cells, function (c) { return c.textContent; }); });")
        self.assertEqual(uebersicht, [["Vertrag 1", "5100000", "beste Wahl"], ["Vertrag 2", "3900000", ""],
                                      ["Vertrag 3", "2700000", ""], ["Vertrag 4", "1200000", ""],
                                      ["Vertrag 5", "300000", ""]])
        tabelle = s.d.execute_script(
            "var t = document.querySelector('#Vertragsvergleich-TabVergleich table');"
            "function texte(l) { return Array.from(l).map(function (e) { return e.textContent; }); }"
            "return {spalten: texte(t.querySelectorAll('thead th[scope=col]')),"
            "        zeilen: texte(t.querySelectorAll('tbody th[scope=row]')),"
            "        zellen: Array.from(t.tBodies[0].rows).map(function (r) { return texte(r.cells).slice(1); })};")
        self.assertEqual(tabelle["spalten"], ["Vertrag %d" % i for i in range(1, 6)])
        self.assertEqual(tabelle["zeilen"][8:], ["Gesamteinnahmen (Saison)", "Empfehlung"])
        # All entries as at start: the base premium decides.
        self.assertEqual(tabelle["zellen"][8], ["5100000", "3900000", "2700000", "1200000", "300000"])
        self.assertEqual(tabelle["zellen"][9], ["beste Wahl", "", "", "", ""])
        s.schliesse("Vertragsvergleich")
        self.assertTrue(s.offen("Werbevertrag"))
        self.assertEqual(s.gezeigt("LGesamtp"), "")

    def test_escape_closes_the_comparison_and_no_calculator(self):
        s = self.s
        s.oeffne("Werbevertrag")
        s.element("BVergleich").click()
        s.warte(lambda: s.offen("Vertragsvergleich"))
        s.tasten(Keys.ESCAPE)
        s.warte(lambda: not s.offen("Vertragsvergleich"))
        self.assertEqual(s.fokus(), "Werbevertrag-BVergleich")
        s.tasten(Keys.ESCAPE)
        self.assertTrue(s.offen("Werbevertrag"))


class Copying(SeitenTest):
    """What a manager copies out of the page: the comparison's tables as rows
    of text with their headings, as the desktop copies them, and any text."""

    # What each copy put into its clipboard data, kept by a listener that
    # runs after the page's own.
    MERKE = ("window.rzKopien = [];"
             "addEventListener('copy', function (ev) {"
             "  rzKopien.push({text: ev.clipboardData.getData('text/plain'), eigen: ev.defaultPrevented}); });")
    # A copy as a script can send one, with data of its own: what the page
    # put in, and whether it took the copy over from the browser.
    KOPIERE = ("var daten = new DataTransfer();"
               "var ev = new ClipboardEvent('copy', {clipboardData: daten, bubbles: true, cancelable: true});"
               "arguments[0].dispatchEvent(ev);"
               "return [ev.clipboardData.getData('text/plain'), ev.defaultPrevented];")

    def setUp(self):
        # From nothing kept: the page would bring back what an earlier test
        # typed, also what it keeps as it is left.
        self.s.d.execute_script(
            "try { localStorage.clear(); addEventListener('pagehide', function () { localStorage.clear(); }); }"
            "catch (e) {}")
        super().setUp()

    def vergleiche(self):
        """The worked case that compares five contracts, played up to the
        comparison it opens; what the case expects of each table's cells,
        by "table/row/column"."""
        fall = next(f for f in faelle() if f["name"] == "werbevertrag_compare_five_contracts")
        s = self.s
        s.oeffne(fall["fenster"])
        schritte = fall["schritte"]
        for i, schritt in enumerate(schritte):
            s.tue(schritt)
            if "oeffnet" in schritt:
                break
        self.assertEqual(s.boxen(), [])
        s.d.execute_script(self.MERKE)
        vorne = "Vertragsvergleich/"
        return {k[len(vorne):]: v for k, v in schritte[i + 1]["erwarte"].items() if k.count("/") == 3}

    def tabelle(self, name):
        return self.s.element(name, "Vertragsvergleich")

    def kopien(self):
        return self.s.d.execute_script("return rzKopien;")

    @staticmethod
    def zeilen(text):
        return [z.split("\t") for z in text.split("\n")]

    def test_a_selected_rectangle_copies_with_its_headings(self):
        zellen = self.vergleiche()
        tabelle = self.tabelle("TabVergleich")
        # From the middle of one cell's number to the middle of another's,
        # as a drag selects: every row between, the one column.
        self.s.d.execute_script(
            "var t = arguments[0].querySelector('tbody');"
            "function text(r, c) { return t.rows[r].cells[c + 1].firstChild; }"
            "var r = document.createRange();"
            "r.setStart(text(5, 4), 2); r.setEnd(text(8, 4), 3);"
            "getSelection().removeAllRanges(); getSelection().addRange(r);", tabelle)
        text, eigen = self.s.d.execute_script(self.KOPIERE, tabelle)
        self.assertTrue(eigen)
        koepfe = [(5, "Punkteprämie"), (6, "Toreprämie"), (7, "Stadionauslastungsprämie"),
                  (8, "Gesamteinnahmen (Saison)")]
        self.assertEqual(text, "\tVertrag 5\n" + "\n".join(
            "%s\t%s" % (kopf, zellen["TabVergleich/%d/4" % zeile]) for zeile, kopf in koepfe))
        # Headings alone: a column heading takes its whole column, a row
        # heading its whole row.
        waehle = ("var t = arguments[0].querySelector('table'), r = document.createRange();"
                  "r.selectNodeContents(arguments[1] < 0 ? t.tHead.rows[0].cells[2] : t.tBodies[0].rows[arguments[1]].cells[0]);"
                  "getSelection().removeAllRanges(); getSelection().addRange(r);")
        self.s.d.execute_script(waehle, tabelle, -1)
        spalte = self.zeilen(self.s.d.execute_script(self.KOPIERE, tabelle)[0])
        self.assertEqual(len(spalte), 11)
        self.assertEqual(spalte[0], ["", "Vertrag 2"])
        self.assertEqual(spalte[10], ["Empfehlung", ""])
        self.s.d.execute_script(waehle, tabelle, 6)
        zeile = self.zeilen(self.s.d.execute_script(self.KOPIERE, tabelle)[0])
        self.assertEqual(len(zeile), 2)
        self.assertEqual(zeile[0], [""] + ["Vertrag %d" % i for i in range(1, 6)])
        self.assertEqual([zeile[1][0], zeile[1][1], zeile[1][5]],
                         ["Toreprämie", zellen["TabVergleich/6/0"], zellen["TabVergleich/6/4"]])

    def test_ctrl_a_in_the_focused_table_then_ctrl_c_copies_all_of_it(self):
        zellen = self.vergleiche()
        tabelle = self.tabelle("TabVergleich")
        tabelle.send_keys(Keys.CONTROL, "a")
        # Just the table selected, not the window's other texts.
        self.assertEqual(self.s.fokus(), "Vertragsvergleich-TabVergleich")
        self.assertTrue(self.s.d.execute_script(
            "var s = getSelection(); return s.rangeCount === 1 &&"
            "  arguments[0].contains(s.getRangeAt(0).commonAncestorContainer);", tabelle))
        tabelle.send_keys(Keys.CONTROL, "c")
        kopien = self.kopien()
        self.assertEqual(len(kopien), 1, "no copy, or more than one")
        self.assertTrue(kopien[0]["eigen"])
        zeilen = self.zeilen(kopien[0]["text"])
        self.assertEqual(len(zeilen), 11)
        self.assertEqual(zeilen[0], [""] + ["Vertrag %d" % i for i in range(1, 6)])
        self.assertEqual([z[0] for z in zeilen[9:]], ["Gesamteinnahmen (Saison)", "Empfehlung"])
        self.assertEqual({len(z) for z in zeilen}, {6})
        verglichen = 0
        for wo, text in zellen.items():
            name, zeile, spalte = wo.split("/")
            if name == "TabVergleich":
                self.assertEqual(zeilen[int(zeile) + 1][int(spalte) + 1], text, wo)
                verglichen += 1
        self.assertGreater(verglichen, 10)

    def test_the_focused_table_with_nothing_selected_copies_all_of_it(self):
        zellen = self.vergleiche()
        # The comparison opens with the focus on the overview.
        self.assertEqual(self.s.fokus(), "Vertragsvergleich-TabUebersicht")
        self.s.d.execute_script("getSelection().removeAllRanges();")
        self.tabelle("TabUebersicht").send_keys(Keys.CONTROL, "c")
        kopien = self.kopien()
        self.assertEqual(len(kopien), 1, "no copy, or more than one")
        self.assertEqual(self.zeilen(kopien[0]["text"]), [
            ["", "Einnahmen (Saison)", "Empfehlung"],
            ["Vertrag 1", zellen["TabUebersicht/0/0"], ""],
            ["Vertrag 2", self.s.gezeigt("Vertragsvergleich/TabUebersicht/1/0"), ""],
            ["Vertrag 3", self.s.gezeigt("Vertragsvergleich/TabUebersicht/2/0"), ""],
            ["Vertrag 4", zellen["TabUebersicht/3/0"], zellen["TabUebersicht/3/1"]],
            ["Vertrag 5", zellen["TabUebersicht/4/0"], zellen["TabUebersicht/4/1"]]])

    def test_texts_are_selectable_and_copied_as_the_browser_copies_them(self):
        self.vergleiche()
        s = self.s
        # No text of any window shuts out the mouse's selection.
        gesperrt = s.d.execute_script(
            "return Array.from(document.querySelectorAll('.rz-label, .rz-tabelle td, .rz-tabelle th'))"
            "  .filter(function (e) { var st = getComputedStyle(e);"
            "    return (st.userSelect || st.webkitUserSelect) === 'none'; })"
            "  .map(function (e) { return e.id || e.textContent; });")
        self.assertEqual(gesperrt, [])
        # A selection that is no table's is left to the browser.
        beste = s.element("LBesteWahl", "Vertragsvergleich")
        s.d.execute_script("getSelection().selectAllChildren(arguments[0]);", beste)
        self.assertEqual(s.d.execute_script("return getSelection().getRangeAt(0).toString();"),
                         s.gezeigt("Vertragsvergleich/LBesteWahl"))
        text, eigen = s.d.execute_script(self.KOPIERE, beste)
        self.assertEqual((text, eigen), ("", False))

class OldBrowsers(SeitenTest):
    """A browser without a feature the page uses, made by taking the feature
    away before the page's first script runs, or by a policy that refuses
    it."""

    def lade_ohne(self, vorweg=None, ersetze=None):
        with Auslieferung(SEITE, vorweg=vorweg, ersetze=ersetze) as url:
            self.s.d.get(url)
            return self.s.warte(lambda: self.s.d.execute_script(
                "var m = document.querySelector('[role=alert]');"
                "return m ? m.textContent : performance.getEntriesByName('rz-bereit').length ? 'bereit' : '';"), 15)

    def test_without_decompression_stream_the_page_unpacks_the_program_itself(self):
        s = self.s
        self.assertEqual(self.lade_ohne("delete window.DecompressionStream;"), "bereit")
        self.assertFalse(s.d.execute_script("return 'DecompressionStream' in window;"))
        s.oeffne("NMR_Strafe")
        s.tippe("Edit1", "123")
        s.element("Button1").click()
        self.assertEqual(s.gezeigt("Label12"), "246")

    def test_without_what_it_cannot_do_without_the_page_says_so_in_place_of_the_menu(self):
        for fehlt, vorweg, worte in [
                ("WebAssembly", "delete window.WebAssembly;", "Diesem Browser fehlt WebAssembly"),
                ("dialog", "delete HTMLDialogElement.prototype.showModal;", "zu alt"),
                ("a start", "WebAssembly.instantiate = function () { return Promise.reject(new Error('kaputt')); };",
                 "konnte in diesem Browser nicht starten (Error: kaputt)"),
                ("the layouts", "TextDecoder.prototype.decode = function () { throw new Error('kaputt'); };",
                 "konnte in diesem Browser nicht starten (Error: kaputt)")]:
            with self.subTest(fehlt=fehlt):
                text = self.lade_ohne(vorweg)
                self.assertIn(worte, text)
                if fehlt not in ("a start", "the layouts"):
                    self.assertIn("Safari ab 16", text)
                # No menu left to tap in vain.
                self.assertEqual(self.s.d.find_elements(By.CSS_SELECTOR, "button, dialog"), [])
                self.assertEqual(self.s.konsolenfehler(), [])

    def test_a_browser_that_refuses_webassembly_under_the_policy_is_told_it_is_too_old(self):
        # As a browser that does not know 'wasm-unsafe-eval' (Chrome before
        # 97, Safari before 16): the policy without it.
        text = self.lade_ohne(ersetze=[(b" 'wasm-unsafe-eval'", b"")])
        self.assertIn("zu alt", text)
        self.assertIn("WebAssembly", text)
        self.assertIn("Safari ab 16", text)
        self.assertEqual(self.s.d.find_elements(By.CSS_SELECTOR, "button, dialog"), [])
        # The browser may log what it refused: the small module.
        self.s.d.get_log("browser")


# Where the focused control is: off the screen or under something, it is lost.
IN_SICHT = """
var e = document.activeElement, d = e && e.closest('dialog');
if (!d || !d.querySelector('.rz-klient').contains(e)) return null;
var ganz = e.closest('.rz-wahl') || e, r = e.getBoundingClientRect(), fehler = [];
var breite = document.documentElement.clientWidth, hoehe = innerHeight;
if (r.top < -0.5 || r.left < -0.5 || r.bottom > hoehe + 0.5 || r.right > breite + 0.5)
  fehler.push('off the screen: ' + [r.left, r.top, r.right, r.bottom].map(Math.round) + ' of ' + [breite, hoehe]);
// The centre and the corners, a little inside (rounded corners take theirs).
var ein = Math.min(6, r.width / 4, r.height / 4);
[[0.5, 0.5], [0, 0], [1, 0], [0, 1], [1, 1]].forEach(function (p) {
  var x = Math.min(Math.max(r.left + ein + p[0] * (r.width - 2 * ein), 0), breite - 1);
  var y = Math.min(Math.max(r.top + ein + p[1] * (r.height - 2 * ein), 0), hoehe - 1);
  var da = document.elementFromPoint(x, y);
  if (!da || !ganz.contains(da))
    fehler.push(e.id + ' covered at ' + [Math.round(x), Math.round(y)] + ' by ' + (da ? da.id || da.className || da.tagName : 'nothing'));
});
return {id: e.id, fehler: fehler};
"""


class TabStops(SeitenTest):
    """Tab through every window: each stop is on the screen, whole, and under
    nothing, also in a window taller than the screen."""

    def test_every_tab_stop_is_in_view_and_uncovered(self):
        s = self.s
        for fenster in s.menue:
            with self.subTest(fenster=fenster):
                s.oeffne(fenster)
                try:
                    gesehen = []
                    for _ in range(80):
                        lage = s.d.execute_script(IN_SICHT)
                        if not lage or lage["id"] in gesehen:
                            break
                        gesehen.append(lage["id"])
                        self.assertEqual(lage["fehler"], [], lage["id"])
                        s.tasten(Keys.TAB)
                    if fenster != "info":
                        self.assertGreater(len(gesehen), 1, "Tab went nowhere")
                finally:
                    s.schliesse()

    def test_a_window_taller_than_the_screen_closes_by_its_x(self):
        # An overlay scroll bar of the content must not cover the "×".
        s = self.s
        s.oeffne("Werbevertrag")
        self.assertTrue(s.d.execute_script(
            "var d = document.getElementById('Werbevertrag');"
            "return d.querySelector('.rz-kopf').offsetHeight + d.querySelector('.rz-klient').offsetHeight > innerHeight;"),
            "the window fits the screen: nothing to check")
        s.d.find_element(By.CSS_SELECTOR, "#Werbevertrag > .rz-zu").click()
        s.warte(lambda: not s.offen("Werbevertrag"))


class TabStopsPhone(TabStops):
    telefon = TELEFON


class ResultsInView(SeitenTest):
    """A result written where nobody looks is scrolled into view, clear of
    the pinned button; the focus stays where it was. At a desktop's width
    the advertising window is taller than a low browser window."""
    groesse = (1000, 600)

    def test_the_first_result_out_of_view_is_scrolled_into_view(self):
        s = self.s
        s.oeffne("Werbevertrag")
        huelle = s.d.find_element(By.CSS_SELECTOR, "#Werbevertrag .rz-huelle")
        lage = ("var e = document.getElementById('Werbevertrag-LErfolgsp').getBoundingClientRect(),"
                "    h = arguments[0].getBoundingClientRect(), k = document.getElementById('Werbevertrag-BAuswertung'),"
                "    unten = Math.min(h.bottom, innerHeight, getComputedStyle(k).position === 'fixed' ?"
                "                     k.getBoundingClientRect().top : Infinity);"
                "return e.top >= h.top && e.bottom <= unten;")
        s.d.execute_script("arguments[0].scrollTop = 0;", huelle)
        self.assertFalse(s.d.execute_script(lage, huelle), "the results are in view from the start")
        # The button's own click (as a screen reader presses it): WebDriver's
        # click would scroll by itself.
        knopf = s.element("BAuswertung")
        s.d.execute_script("arguments[0].focus(); arguments[1].scrollTop = 0; arguments[0].click();", knopf, huelle)
        s.warte(lambda: s.gezeigt("LGesamtp") == "5100000")
        self.assertTrue(s.d.execute_script(lage, huelle), "the first result is not in view")
        self.assertEqual(s.fokus(), "Werbevertrag-BAuswertung")
        # The same results again change nothing, and nothing scrolls.
        s.d.execute_script("arguments[1].scrollTop = 0; arguments[0].click();", knopf, huelle)
        self.assertEqual(s.d.execute_script("return arguments[0].scrollTop;", huelle), 0)


class ResultsInViewPhone(ResultsInView):
    telefon = TELEFON


class Accessibility(SeitenTest):
    """axe-core on every window, at a desktop's width and on a phone."""

    def test_axe_finds_nothing_serious_in_any_window(self):
        if not os.path.exists(AXE):
            self.fail("axe-core is missing: run `npm ci` in tests/web/")
        with open(AXE, encoding="utf-8") as f:
            axe = f.read()
        s = self.s
        s.d.execute_script(axe)
        for fenster in ["Hauptprogramm"] + list(s.menue):
            with self.subTest(fenster=fenster):
                if fenster != "Hauptprogramm":
                    s.oeffne(fenster)
                try:
                    ergebnis = self.axe(fenster)
                finally:
                    if fenster != "Hauptprogramm":
                        s.schliesse()
                self.assertEqual(ergebnis, [])
        # The comparison, opened from the advertising window.
        s.oeffne("Werbevertrag")
        s.element("BVergleich").click()
        s.warte(lambda: s.offen("Vertragsvergleich"))
        self.assertEqual(self.axe("Vertragsvergleich"), [])
        s.schliesse("Vertragsvergleich")
        s.schliesse("Werbevertrag")

    def axe(self, fenster):
        return self.s.d.execute_async_script(
            "var fertig = arguments[arguments.length - 1];"
            "axe.run(document.getElementById(arguments[0])).then(function (r) {"
            "  fertig(r.violations.filter(function (v) {"
            "    return v.impact === 'serious' || v.impact === 'critical'; })"
            "  .map(function (v) { return v.id + ': ' + v.nodes.map(function (n) {"
            "    return n.target.join(' '); }).join(', '); })); });", fenster)


class AccessibilityPhone(Accessibility):
    telefon = TELEFON


@nur_chromium("Lighthouse audits in Chromium")
class Lighthouse(unittest.TestCase):
    """Lighthouse on the served page, as a phone and as a desktop."""

    def test_accessibility_best_practices_and_seo_score_full(self):
        import lighthouse
        with Server(os.path.dirname(os.path.abspath(SEITE))) as url:
            for form in ("mobile", "desktop"):
                with self.subTest(form=form):
                    punkte, _, maengel = lighthouse.pruefe(url + os.path.basename(SEITE), form)
                    self.assertEqual(maengel, [])
                    self.assertEqual([punkte[k] for k in lighthouse.PFLICHT], [1, 1, 1])


if __name__ == "__main__":
    unittest.main()
