"""What the page keeps and shares: a manager's input brought back after a
reload, links made and opened, hostile links and stores refused without
harm, the page without storage, and everything forgotten on request.

    /usr/bin/python3 -m unittest tests/web/test_merken.py   (RZ_SEITE = the page)
"""
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite import Auslieferung, veraendert  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from test_page import SEITE, SeitenTest  # noqa: E402

# Everything a window shows: each control's id, whether it is hidden or
# disabled, its text or value and check; each table's cells and marks.
BILD = """
var d = document.getElementById(arguments[0]);
if (!d) return null;
return Array.prototype.map.call(d.querySelectorAll('.rz-klient [id], .rz-klient td'), function (e) {
  var feld = e.tagName === 'INPUT' ? e : e.querySelector && e.querySelector('input');
  return [e.id, !!e.closest('[hidden]'), !!e.closest('.rz-aus'), feld ? feld.value : e.textContent,
          feld ? feld.checked : null, e.className];
});
"""
# The windows open, the first opened first.
OFFEN = """
return Array.prototype.filter.call(document.querySelectorAll('dialog.rz-fenster[open]:not(.rz-haupt)'),
  function () { return true; }).map(function (d) { return d.id; });
"""
# The link button pressed: the link it handed the clipboard, or else what
# the window says.
LINK_ODER_MELDUNG = """
var f = arguments[0], fertig = arguments[arguments.length - 1];
navigator.clipboard.writeText = function (t) { fertig({link: t}); return Promise.resolve(); };
document.querySelector('#' + f + ' .rz-link').click();
setTimeout(function () { fertig({gemeldet: document.querySelector('#' + f + ' .rz-gemeldet').textContent}); }, 200);
"""
KEIN_STORE = ("Object.defineProperty(window, 'localStorage', { get: function () {"
              " throw new DOMException('verboten', 'SecurityError'); } });")
VOLLER_STORE = ("Storage.prototype.setItem = function () {"
                " throw new DOMException('voll', 'QuotaExceededError'); };")


class MerkTest(SeitenTest):
    def tearDown(self):
        super().tearDown()
        self.assertEqual(self.s.boxen(), [])

    def bild(self, fenster):
        return self.s.d.execute_script(BILD, fenster)

    def frisches_bild(self, fenster):
        """The window as it is before anything was done in it."""
        self.s.oeffne(fenster)
        bild = self.bild(fenster)
        self.s.schliesse()
        return bild

    def offen(self):
        return self.s.d.execute_script(OFFEN)

    def gespeichert(self, name):
        return self.s.d.execute_script("return localStorage.getItem('ri-razave.' + arguments[0]);", name)

    def neu_laden(self):
        """Leaves the page and comes back, as a browser that dropped a tab in
        the background does."""
        self.s.lade(behalte=True)

    def hinweise(self):
        return [e.text for e in self.s.d.find_elements(By.CSS_SELECTOR, ".rz-hinweis[role=alert] span")]

    def rechne_nmr(self, stadion):
        s = self.s
        s.oeffne("NMR_Strafe")
        s.tippe("Edit1", stadion)
        s.klicke("Button1")


class Keeping(MerkTest):
    def test_a_stepping_survives_a_reload_and_goes_on(self):
        s = self.s
        s.oeffne("Spielpraxis")
        s.tippe("Edit1", "14")
        s.klicke("Button1")
        for _ in range(3):
            s.klicke("Button2")
        s.klicke("RadioButton2")
        s.klicke("Button2")
        self.assertEqual(s.gezeigt("Label5"), "5")
        vorher = self.bild("Spielpraxis")
        self.neu_laden()
        self.assertEqual(self.offen(), ["Spielpraxis"])
        self.assertEqual(self.bild("Spielpraxis"), vorher)
        s.klicke("Button2")
        self.assertEqual(s.gezeigt("Label5"), "6")

    def test_a_comparison_survives_a_reload_with_both_windows_open(self):
        s = self.s
        s.oeffne("Werbevertrag")
        for schritt in ({"waehle": "CoBTabellenplatz", "eintrag": 0}, {"waehle": "CoBErfolg", "eintrag": 0},
                        {"tippe": "EHeimpunkte", "text": "30"}, {"tippe": "EHeimtore", "text": "40"},
                        {"tippe": "EAuspunkte", "text": "20"}, {"tippe": "EAustore", "text": "25"},
                        {"tippe": "EStadiongroesse", "text": "50000"},
                        {"waehle": "RGStadionauslastung", "eintrag": 1}, {"klicke": "CBFairTeam"},
                        {"klicke": "CBTorschuetze"}, {"klicke": "CBVorlagen"},
                        {"klicke": "BVergleich", "oeffnet": "Vertragsvergleich"}):
            s.tue(schritt)
        vorher = {f: self.bild(f) for f in ("Werbevertrag", "Vertragsvergleich")}
        self.assertEqual(self.offen(), ["Werbevertrag", "Vertragsvergleich"])
        self.neu_laden()
        self.assertEqual(self.offen(), ["Werbevertrag", "Vertragsvergleich"])
        for fenster, bild in vorher.items():
            self.assertEqual(self.bild(fenster), bild, fenster)

    def test_typing_without_a_click_is_kept_too(self):
        s = self.s
        s.oeffne("NMR_Strafe")
        s.tippe("Edit1", "4711")
        # Kept a moment after the typing, and as the page goes at the latest.
        self.neu_laden()
        self.assertEqual(s.gezeigt("Edit1"), "4711")
        self.assertEqual(s.gezeigt("Label12"), "")

    def test_damaged_foreign_and_later_stores_are_ignored_and_the_rest_kept(self):
        s = self.s
        frisch = self.frisches_bild("Werbevertrag")
        self.rechne_nmr("12345")
        s.warte(lambda: self.gespeichert("NMR_Strafe"))
        lang = "1.Erfahrung~" + "tEdit1.1~" * 200000 + "_"
        boese = {
            "Physiotherapie": "1.Physiotherapie~kButton77~_",  # a control it lacks
            "Eingespieltheit": "2.Eingespieltheit~kButton1~_",
            "Erfahrung": lang,
            "Spielpraxis": "1.Spielpraxis~tEdit1.14~kButton1",  # cut off
            "Training": '{"version": 1, "schritte": []}',
            "Spezialpruefung": "1.Spezialpruefung~tComboBox1.%ZZ~_",
            "Werbevertrag": "1.NMR_Strafe~tEdit1.99~kButton1~_",  # another window's
            "offen": "[\"Nirgends\", 3, {}",
        }
        for name, text in boese.items():
            s.d.execute_script("localStorage.setItem('ri-razave.' + arguments[0], arguments[1]);", name, text)
        beginn = time.time()
        self.neu_laden()
        self.assertLess(time.time() - beginn, 10)
        self.assertEqual(self.hinweise(), [])
        self.assertEqual(self.offen(), [])
        s.oeffne("NMR_Strafe")
        self.assertEqual((s.gezeigt("Edit1"), s.gezeigt("Label12")), ("12345", "24690"))
        s.schliesse()
        # The NMR link's steps stored for the advertising window stayed
        # there, nothing in it; every window works.
        s.oeffne("Werbevertrag")
        self.assertEqual(self.bild("Werbevertrag"), frisch)
        s.schliesse()
        s.oeffne("Physiotherapie")
        s.tippe("Edit1", "50")
        s.klicke("Button1")
        self.assertNotEqual(s.gezeigt("Label3"), "")

    def test_markup_a_manager_typed_comes_back_as_text(self):
        s = self.s
        s.d.execute_script(
            "localStorage.setItem('ri-razave.NMR_Strafe', arguments[0]);"
            "localStorage.setItem('ri-razave.offen', '[\"NMR_Strafe\"]');",
            "1.NMR_Strafe~tEdit1.%3Cimg%20src%3Dx%20onerror%3DrzBoese%3D1%3E~kButton1~_")
        self.neu_laden()
        self.assertEqual(self.offen(), ["NMR_Strafe"])
        self.assertEqual(s.gezeigt("NMR_Strafe/Edit1"), "<img src=x onerror=rzBoese=1>")
        self.assertIsNone(s.d.execute_script("return window.rzBoese;"))
        self.assertEqual(s.d.find_elements(By.CSS_SELECTOR, "dialog img[src=x]"), [])

    def test_forgetting_everything_empties_every_window_and_the_store(self):
        s = self.s
        frisch = self.frisches_bild("NMR_Strafe")
        self.rechne_nmr("12345")
        s.schliesse()
        s.oeffne("info")
        knopf = s.d.find_element(By.CSS_SELECTOR, "#info .rz-vergessen")
        self.assertEqual(knopf.text, "Alle Eingaben vergessen")
        knopf.click()
        # The first tap asks.
        self.assertIn("Wirklich", knopf.text)
        s.warte(lambda: self.gespeichert("NMR_Strafe"))
        knopf.click()
        s.warte(lambda: not s.d.find_elements(By.CSS_SELECTOR, "#info[open]"), sekunden=10)
        s.warte_auf_start()
        self.assertEqual(s.d.execute_script(
            "return Object.keys(localStorage).filter(function (k) { return k.indexOf('ri-razave.') === 0; });"), [])
        self.assertEqual(self.offen(), [])
        s.oeffne("NMR_Strafe")
        self.assertEqual(self.bild("NMR_Strafe"), frisch)


class WithoutStorage(MerkTest):
    """A private window that forbids the storage, or a full one: the page
    runs as it does without keeping."""

    def test_forbidden_or_full_storage_leaves_the_page_working(self):
        s = self.s
        ordner = tempfile.mkdtemp(prefix="rz-speicher-")
        try:
            for name, vorweg in (("verboten", KEIN_STORE), ("voll", VOLLER_STORE)):
                with self.subTest(speicher=name):
                    pfad = os.path.join(ordner, name + ".html")
                    with open(pfad, "wb") as f:
                        f.write(veraendert(SEITE, vorweg=vorweg))
                    s.lade(url="file://" + pfad)
                    self.rechne_nmr("12345")
                    self.assertEqual(s.gezeigt("Label12"), "24690")
                    s.klicke("Button1")
                    time.sleep(0.4)
                    s.lade(behalte=True, url="file://" + pfad)
                    self.assertEqual(self.offen(), [])
                    self.assertEqual(self.hinweise(), [])
        finally:
            shutil.rmtree(ordner)


# The quickest user: taps the menu's button for window %(fenster)s the moment
# it is there; once the window is open, at once taps its "×" and a key into
# its first field. Notes whether the window opened before the program ran,
# and whether the "×" and the key did anything.
FRUEHER_TIPP = """
new MutationObserver(function (m, o) {
  var knopf = document.getElementById('Hauptprogramm-%(knopf)s');
  if (!knopf) return;
  o.disconnect();
  knopf.click();
  (function schau() {
    var d = document.getElementById('%(fenster)s'), feld = d && d.querySelector('input[type=text]');
    var bereit = performance.getEntriesByName('rz-bereit').length > 0;
    if (!bereit && !(d && d.open)) return requestAnimationFrame(schau);
    window.rzFrueh = {bereit: bereit, offen: !!(d && d.open)};
    if (bereit) return;
    d.querySelector('.rz-zu').click();
    rzFrueh.nachZu = d.open;
    rzFrueh.beschaeftigt = d.getAttribute('aria-busy');
    // A key refused is never typed.
    rzFrueh.tasteAbgelehnt = !feld || !feld.dispatchEvent(new KeyboardEvent('keydown', {key: '7', bubbles: true,
                                                                                     cancelable: true}));
  })();
}).observe(document, {childList: true, subtree: true});
"""


class EarlyTap(MerkTest):
    """A tap on the menu before the program runs opens its window at once,
    taking no input until the program runs; then the window is what a tap
    after the start would have opened. With something kept for it, the
    window waits for the program, which brings it back."""

    def tippe_frueh(self, url, fenster):
        s = self.s
        s.d.get(url)
        s.warte_auf_start()
        s.fenster = fenster
        return s.warte(lambda: s.d.execute_script("return window.rzFrueh"))

    def test_every_window_opens_at_once_and_is_the_programs_once_it_runs(self):
        s = self.s
        bilder = {f: self.frisches_bild(f) for f in s.menue}
        for fenster, bild in bilder.items():
            with self.subTest(fenster=fenster):
                vorweg = FRUEHER_TIPP % {"knopf": s.menue[fenster], "fenster": fenster}
                with Auslieferung(SEITE, vorweg=vorweg) as url:
                    frueh = self.tippe_frueh(url, fenster)
                    self.assertEqual(frueh, {"bereit": False, "offen": True, "nachZu": True,
                                             "beschaeftigt": "true", "tasteAbgelehnt": True})
                    self.assertEqual(self.offen(), [fenster])
                    self.assertEqual(self.bild(fenster), bild)
                    dialog = s.d.find_element(By.ID, fenster)
                    self.assertIsNone(dialog.get_attribute("aria-busy"))
                    self.assertFalse(s.d.execute_script("return arguments[0].inert", dialog))
                    self.assertEqual(len(dialog.find_elements(By.CSS_SELECTOR, ".rz-link")),
                                     0 if fenster == "info" else 1)
                    s.schliesse()

    def test_what_is_typed_in_it_is_kept_and_a_kept_window_waits_for_the_program(self):
        s = self.s
        vorweg = FRUEHER_TIPP % {"knopf": s.menue["NMR_Strafe"], "fenster": "NMR_Strafe"}
        with Auslieferung(SEITE, vorweg=vorweg) as url:
            self.assertEqual(self.tippe_frueh(url, "NMR_Strafe")["offen"], True)
            self.assertEqual(s.fokus(), "NMR_Strafe-Edit1")
            s.tippe("Edit1", "12345")
            s.klicke("Button1")
            self.assertEqual(s.gezeigt("Label12"), "24690")
            s.warte(lambda: "Edit1.12345" in (self.gespeichert("NMR_Strafe") or ""))
            s.schliesse()
            s.warte(lambda: self.gespeichert("offen") == "[]")
            # Not open before the program ran.
            self.assertTrue(self.tippe_frueh(url, "NMR_Strafe")["bereit"])
            s.warte(lambda: s.offen("NMR_Strafe"))
            self.assertEqual((s.gezeigt("Edit1"), s.gezeigt("Label12")), ("12345", "24690"))


class Links(MerkTest):
    def link(self, fenster):
        """The link button's link, with the clipboard caught on its way."""
        ergebnis = self.s.d.execute_async_script(LINK_ODER_MELDUNG, fenster)
        self.assertIn("link", ergebnis)
        return ergebnis["link"]

    def test_a_link_opens_its_window_computed_and_leaves_the_kept_one_until_a_change(self):
        s = self.s
        self.rechne_nmr("12345")
        link = self.link("NMR_Strafe")
        self.assertTrue(link.startswith(s.url + "#1.NMR_Strafe~"), link)
        s.tippe("Edit1", "999")
        s.klicke("Button1")
        s.warte(lambda: "999" in (self.gespeichert("NMR_Strafe") or ""))
        # Opened, it shows the link's calculation, computed here.
        s.lade(behalte=True, url=link)
        self.assertEqual(self.offen(), ["NMR_Strafe"])
        self.assertEqual((s.gezeigt("Edit1"), s.gezeigt("Label12")), ("12345", "24690"))
        self.assertIn("999", self.gespeichert("NMR_Strafe"))
        # A reload shows the link again, as long as nothing changed.
        s.lade(behalte=True, url=link)
        self.assertEqual(s.gezeigt("Edit1"), "12345")
        self.assertIn("999", self.gespeichert("NMR_Strafe"))
        # A change makes it the manager's own: kept, and the link is gone.
        s.tippe("Edit1", "20000")
        s.klicke("Button1")
        s.warte(lambda: "20000" in (self.gespeichert("NMR_Strafe") or ""))
        self.assertNotIn("#", s.d.execute_script("return location.href;"))
        self.neu_laden()
        self.assertEqual(s.gezeigt("Edit1"), "20000")

    def test_a_link_that_would_not_open_is_not_made_and_the_window_says_why(self):
        s = self.s
        self.rechne_nmr("<b>12</b>")
        while s.boxen():
            s.beantworte(1)
        self.assertEqual(s.d.execute_async_script(LINK_ODER_MELDUNG, "NMR_Strafe"), {
            "gemeldet": "Der Link enthält „<“ oder „>“, die ein Link von RI-Razave nicht weitergibt."})
        self.assertEqual(s.gezeigt("Edit1"), "<b>12</b>")

    def test_a_linked_window_closed_is_kept_and_a_reload_opens_what_is_open(self):
        s = self.s
        self.rechne_nmr("12345")
        link = self.link("NMR_Strafe")
        s.tippe("Edit1", "999")
        s.klicke("Button1")
        s.warte(lambda: "999" in (self.gespeichert("NMR_Strafe") or ""))
        s.lade(behalte=True, url=link)
        s.schliesse()
        # Closed, the link's calculation is the manager's own.
        s.warte(lambda: "#" not in s.d.execute_script("return location.href;"))
        s.warte(lambda: "12345" in (self.gespeichert("NMR_Strafe") or ""))
        self.neu_laden()
        self.assertEqual(self.offen(), [])
        s.oeffne("NMR_Strafe")
        self.assertEqual((s.gezeigt("Edit1"), s.gezeigt("Label12")), ("12345", "24690"))

    def test_the_line_of_a_refused_link_answers_over_an_open_window(self):
        s = self.s
        self.rechne_nmr("7")
        s.lade(behalte=True, url=s.url + "#1.NMR_Strafe~kButton99~_")
        self.assertEqual(self.offen(), ["NMR_Strafe"])
        self.assertEqual(self.hinweise(), ["Der Link nennt ein Bedienelement, das es in seinem Fenster nicht gibt."])
        # A real click, which the browser gives to what lies on top at that point.
        s.d.find_element(By.CSS_SELECTOR, ".rz-hinweis button").click()
        self.assertEqual(self.hinweise(), [])
        self.assertEqual(self.offen(), ["NMR_Strafe"])
        self.assertEqual(s.gezeigt("Label12"), "14")

    def test_every_window_makes_a_link_that_opens_it_as_it_was(self):
        s = self.s
        for fenster in s.menue:
            if fenster == "info":
                continue
            with self.subTest(fenster=fenster):
                s.lade()
                s.oeffne(fenster)
                # Whatever the window starts with, and one click of its
                # first button.
                s.d.execute_script("document.querySelector('#' + arguments[0] + ' .rz-klient button').click();",
                                   fenster)
                while s.boxen():
                    s.beantworte(1)
                vorher = self.bild(fenster)
                link = self.link(fenster)
                s.lade(url=link)
                self.assertEqual(self.offen(), [fenster])
                self.assertEqual(self.bild(fenster), vorher)

    def test_hostile_links_are_refused_with_one_line_and_no_harm(self):
        s = self.s
        zeile = {
            "lang": "Der Link ist zu lang: höchstens 65.536 Zeichen.",
            "schritte": "Der Link enthält zu viele Schritte: höchstens 2.000.",
            "kaputt": "Der Link ist beschädigt oder unvollständig.",
            "steuer": "Der Link enthält Steuerzeichen, die in keinem Eingabefeld stehen können.",
            "markup": "Der Link enthält „<“ oder „>“, die ein Link von RI-Razave nicht weitergibt.",
            "neuer": "Der Link stammt aus einer neueren Version von RI-Razave. Bitte die Seite neu laden.",
            "aelter": "Der Link stammt aus einer älteren Version von RI-Razave, die sich nicht mehr öffnen lässt.",
            "element": "Der Link nennt ein Bedienelement, das es in seinem Fenster nicht gibt.",
            "fenster": "Der Link nennt kein Fenster von RI-Razave, das sich so öffnen lässt.",
        }
        faelle = [
            ("a megabyte", "1.NMR_Strafe~tEdit1." + "9" * 1000000 + "~_", "lang"),
            ("a hundred thousand steps", "1.NMR_Strafe~" + "kButton1~" * 100000 + "_", "lang"),
            ("too many steps", "1.NMR_Strafe~" + "kButton1~" * 2001 + "_", "schritte"),
            ("a control it lacks", "1.NMR_Strafe~kButton99~_", "element"),
            ("another window's control", "1.NMR_Strafe~kBVergleich~_", "element"),
            ("a window that keeps nothing", "1.Hauptprogramm~kButton6~_", "fenster"),
            ("no window", "1.Nirgends~_", "fenster"),
            ("markup", "1.NMR_Strafe~tEdit1.%3Cimg%20src%3Dx%20onerror%3DrzBoese%3D1%3E~kButton1~_", "markup"),
            ("a script", "1.NMR_Strafe~tEdit1.%3Cscript%3ErzBoese%3D1%3C%2Fscript%3E~_", "markup"),
            ("control characters", "1.NMR_Strafe~tEdit1.1%0A2~_", "steuer"),
            ("a later version", "2.NMR_Strafe~kButton1~_", "neuer"),
            ("an old version", "0.NMR_Strafe~kButton1~_", "aelter"),
            ("cut off", "1.NMR_Strafe~tEdit1.123~kButt", "kaputt"),
            ("a broken escape", "1.NMR_Strafe~tEdit1.%ZZ~_", "kaputt"),
            ("not ours at all", "oben", "kaputt"),
        ]
        for name, fragment, erwartet in faelle:
            with self.subTest(link=name):
                s.lade(url=s.url + "#" + fragment)
                self.assertEqual(self.hinweise(), [zeile[erwartet]])
                self.assertEqual(self.offen(), [])
                self.assertIsNone(s.d.execute_script("return window.rzBoese;"))
                self.assertNotIn("#", s.d.execute_script("return location.href;"))
                self.assertEqual(s.boxen(), [])
                self.assertEqual(s.konsolenfehler(), [])
        # The page goes on as ever.
        s.d.find_element(By.CSS_SELECTOR, ".rz-hinweis button").click()
        self.assertEqual(self.hinweise(), [])
        self.rechne_nmr("123")
        self.assertEqual(s.gezeigt("Label12"), "246")


if __name__ == "__main__":
    unittest.main()
