"""Size and speed of the page: the file raw and gzipped, navigation to the
main menu drawn and clickable (median of RZ_LAEUFE runs, a fresh load each),
and each calculator's click handler timed inside the page.

    /usr/bin/python3 web/tests/bench_web.py build-web/ri-razave.html
"""
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite import Seite  # noqa: E402

# Each handler: what to set first (control, text), then the button clicked.
HANDLER = [
    ("NMR_Strafe.Button1Click", "Button1", [("Edit1", "50000")], "NMR_Strafe-Button1"),
    ("Physiotherapie.Button1Click", "Button2", [("Edit1", "75")], "Physiotherapie-Button1"),
    ("Eingespieltheit.Button1Click", "Button3", [("Edit6", "24")], "Eingespieltheit-Button1"),
    ("Erfahrung.Button1Click", "Button4", [("Edit1", "10"), ("Edit3", "10")], "Erfahrung-Button1"),
    ("Training.Button1Click", "Button8", [("ComboBox1", "99"), ("ComboBox2", "23"), ("ComboBox3", "92")],
     "Training-Button1"),
    ("Spezialpruefung.Button1Click", "Button9", [("ComboBox2", "70")], "Spezialpruefung-Button1"),
    ("Werbevertrag.BAuswertungClick", "Button10", [("EStadiongroesse", "50000")], "Werbevertrag-BAuswertung"),
    ("Werbevertrag.RGTeamanzahlClick", "Button10", [], "Werbevertrag-RGTeamanzahl-2"),
]

MISS = """
var menue = arguments[0], felder = arguments[1], knopf = document.getElementById(arguments[2]), n = arguments[3];
document.getElementById('Hauptprogramm-' + menue).click();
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


def main(pfad):
    laeufe = int(os.environ.get("RZ_LAEUFE", "15"))
    with open(pfad, "rb") as f:
        daten = f.read()
    print("ri-razave.html: %d bytes raw, %d bytes gzipped (-9)" % (len(daten), len(gzip.compress(daten, 9))))

    s = Seite(pfad)
    try:
        s.lade()  # the browser itself warmed up
        ladezeiten = []
        for _ in range(laeufe):
            s.lade()
            ladezeiten.append(s.warte(lambda: s.d.execute_script(
                "var m = performance.getEntriesByName('rz-hauptmenue'); return m.length ? m[0].startTime : 0;")))
        print("navigation to main menu drawn and clickable: median %.1f ms, min %.1f, max %.1f (%d runs)"
              % (statistics.median(ladezeiten), min(ladezeiten), max(ladezeiten), laeufe))
        s.lade()
        for name, menue, felder, knopf in HANDLER:
            feldnamen = [[knopf.split("-")[0] + "-" + f, t] for f, t in felder]
            zeiten = s.d.execute_script(MISS, menue, feldnamen, knopf, 200)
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
