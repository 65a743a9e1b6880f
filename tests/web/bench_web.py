"""Size and speed of the page: the file raw and gzipped, navigation to the
main menu drawn and clickable (median of RZ_LAEUFE runs, a fresh load each),
the same with the CPU slowed 4x against a static snapshot of the menu, and
each calculator's click handler timed inside the page.

    /usr/bin/python3 tests/web/bench_web.py build-web/ri-razave.html
"""
import gzip
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite import Seite  # noqa: E402

# Each handler (window.handler): what to set first (control, text), then the
# control clicked; its window opened by its button in the main menu.
HANDLER = [
    ("NMR_Strafe.Button1Click", [("Edit1", "50000")], "Button1"),
    ("Physiotherapie.Button1Click", [("Edit1", "75")], "Button1"),
    ("Eingespieltheit.Button1Click", [("Edit6", "24")], "Button1"),
    ("Erfahrung.Button1Click", [("Edit1", "10"), ("Edit3", "10")], "Button1"),
    ("Training.Button1Click", [("ComboBox1", "99"), ("ComboBox2", "23"), ("ComboBox3", "92")], "Button1"),
    ("Spezialpruefung.Button1Click", [("ComboBox2", "70")], "Button1"),
    ("Werbevertrag.BAuswertungClick", [("EStadiongroesse", "50000")], "BAuswertung"),
    ("Werbevertrag.RGTeamanzahlClick", [], "RGTeamanzahl-2"),
]

MISS = """
var menue = arguments[0], felder = arguments[1], n = arguments[3];
document.getElementById('Hauptprogramm-' + menue).click();
var knopf = document.getElementById(arguments[2]);
felder.forEach(function (f) {
  var e = document.getElementById(f[0]);
  e.value = f[1];
  e.dispatchEvent(new InputEvent('input', { bubbles: true }));
});
var zeiten = [];
for (var i = 0; i < n; i++) {
  var t0 = performance.now();
  knopf.click();
  document.body.offsetHeight;  // layout included
  zeiten.push(performance.now() - t0);
  if (knopf.type === 'radio') document.getElementById(knopf.id.replace(/-\\d+$/, '-0')).click();
}
document.querySelector('dialog.rz-fenster[open]:not(.rz-haupt) > .rz-zu').click();
return zeiten;
"""


# Drawn and clickable: the page's own mark, or for the snapshot, which has no
# script, its first paint with content.
ZEIT = """
var m = performance.getEntriesByName('rz-hauptmenue'), p = performance.getEntriesByName('first-contentful-paint');
if (!p.length || arguments[0] && !m.length) return 0;
return Math.max(p[0].startTime, m.length ? m[0].startTime : 0);
"""


def schnappschuss(s, ziel):
    """The main menu's DOM as the page drew it, without its scripts."""
    html = s.d.execute_script(
        "var d = document.documentElement.cloneNode(true);"
        "d.querySelectorAll('script').forEach(function (e) { e.remove(); });"
        "return '<!doctype html>' + d.outerHTML;")
    with open(ziel, "w", encoding="utf-8") as f:
        f.write(html)


def langsam(s, url, seite, laeufe):
    """Load times of the page and of the snapshot, in turns, the CPU slowed 4x;
    and of the page until its program runs."""
    zeiten = {True: [], False: []}
    bereit = []
    s.d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
    try:
        for _ in range(laeufe):
            for ist_seite in (True, False):
                s.d.get(seite if ist_seite else url)
                zeiten[ist_seite].append(s.warte(lambda: s.d.execute_script(ZEIT, ist_seite), 20))
                if ist_seite:
                    bereit.append(s.warte(lambda: s.d.execute_script(
                        "var m = performance.getEntriesByName('rz-bereit'); return m.length && m[0].startTime;"), 20))
    finally:
        s.d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
    return statistics.median(zeiten[True]), statistics.median(zeiten[False]), statistics.median(bereit)


def main(pfad):
    laeufe = int(os.environ.get("RZ_LAEUFE", "15"))
    with open(pfad, "rb") as f:
        daten = f.read()
    print("ri-razave.html: %d bytes raw, %d bytes gzipped (-9)" % (len(daten), len(gzip.compress(daten, 9))))

    s = Seite(pfad)
    try:
        s.lade()  # the browser itself warmed up
        ladezeiten, bereit = [], []
        for _ in range(laeufe):
            s.lade()
            ladezeiten.append(s.warte(lambda: s.d.execute_script(
                "var m = performance.getEntriesByName('rz-hauptmenue'); return m.length ? m[0].startTime : 0;")))
            bereit.append(s.d.execute_script("return performance.getEntriesByName('rz-bereit')[0].startTime"))
        print("navigation to main menu drawn and taking clicks: median %.1f ms, min %.1f, max %.1f (%d runs)"
              % (statistics.median(ladezeiten), min(ladezeiten), max(ladezeiten), laeufe))
        print("navigation to the program running (a click done): median %.1f ms" % statistics.median(bereit))
        with tempfile.TemporaryDirectory(prefix="rz-schnappschuss-") as ordner:
            schnappschuss(s, os.path.join(ordner, "menue.html"))
            seite, snap, bereit = langsam(s, "file://" + os.path.join(ordner, "menue.html"), s.url,
                                          int(os.environ.get("RZ_LANGSAM_LAEUFE", "7")))
        print("main menu with the CPU slowed 4x: median %.1f ms, a static snapshot of it %.1f ms: ratio %.2f"
              % (seite, snap, seite / snap))
        print("  the program running, a click done, with the CPU slowed 4x: median %.1f ms" % bereit)
        s.lade()
        for name, felder, knopf in HANDLER:
            fenster = name.split(".")[0]
            feldnamen = [[fenster + "-" + f, t] for f, t in felder]
            zeiten = s.d.execute_script(MISS, s.menue[fenster], feldnamen, fenster + "-" + knopf, 200)
            print("%-32s median %.3f ms, max %.3f ms (200 clicks)" % (name, statistics.median(zeiten), max(zeiten)))
        fehler = s.konsolenfehler()
        if fehler:
            print("console errors:", fehler)
            return 1
    finally:
        s.beende()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
