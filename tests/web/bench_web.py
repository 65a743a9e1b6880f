"""Size and speed of the page: the file raw and gzipped, navigation to the
main menu drawn and clickable (median of RZ_LAEUFE runs, a fresh load each),
the same with the CPU slowed 4x against a static snapshot of the menu; a tap
on "NMR-Strafe" the moment the menu is drawn until its window is drawn, with
the CPU slowed 4x, against the same DOM as static HTML with one line of
script that opens the window; and each calculator's click handler timed
inside the page.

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


def ohne_skripte(s):
    """The page's DOM as it is drawn now, without its scripts, and without
    its policy, which would refuse the styles they set, written out as
    attributes, and the static page's one line of script."""
    return s.d.execute_script(
        "var d = document.documentElement.cloneNode(true);"
        "d.querySelectorAll('script, meta[http-equiv=Content-Security-Policy]')"
        ".forEach(function (e) { e.remove(); });"
        "return '<!doctype html>' + d.outerHTML;")


def schnappschuss(s, ziel):
    """The main menu's DOM as the page drew it, without its scripts."""
    with open(ziel, "w", encoding="utf-8") as f:
        f.write(ohne_skripte(s))


# A tap on the menu's button the moment the menu is drawn (the page's mark,
# or for the static page a frame after its script ran), and two marks for
# the window it opens: "rz-fenster-bild" as the frame that draws it begins
# (its first animation frame with the window open; the frame is drawn right
# after), and "rz-fenster" as the first task after the frame after that.
TIPPE = """(function () {
  function gezeichnet(f) { requestAnimationFrame(function () { setTimeout(f, 0); }); }
  function tippe() {
    document.getElementById('Hauptprogramm-%(knopf)s').click();
    requestAnimationFrame(function warte() {
      var d = document.getElementById('%(fenster)s');
      if (d && d.open) {
        performance.mark('rz-fenster-bild');
        gezeichnet(function () { performance.mark('rz-fenster'); });
      } else requestAnimationFrame(warte);
    });
  }
  if (%(statisch)s) { gezeichnet(tippe); return; }
  new PerformanceObserver(function (liste, beobachter) {
    if (liste.getEntriesByName('rz-hauptmenue').length) { beobachter.disconnect(); tippe(); }
  }).observe({entryTypes: ['mark']});
})();"""


def tippvarianten(s, ordner, fenster="NMR_Strafe"):
    """The page with the tap at its head, and the static page: the DOM with
    the menu drawn and the window built but closed, no script of the page's,
    one line that opens the window on the button's click, and the tap."""
    knopf = s.menue[fenster]
    s.lade()
    s.oeffne(fenster)
    s.schliesse(fenster)
    werte = {"knopf": knopf, "fenster": fenster}
    statisch = ohne_skripte(s)
    oeffnet = ("<script>document.getElementById('Hauptprogramm-%s').onclick = function () {"
               " document.getElementById('%s').showModal(); };\n%s</script>"
               % (knopf, fenster, TIPPE % dict(werte, statisch="true")))
    statisch = statisch.replace("</body>", oeffnet + "</body>", 1)
    with open(s.url[len("file://"):], encoding="utf-8") as f:
        seite = f.read().replace("<head>", "<head>\n<script>%s</script>" % (TIPPE % dict(werte, statisch="false")), 1)
    pfade = os.path.join(ordner, "tippe-seite.html"), os.path.join(ordner, "tippe-statisch.html")
    for pfad, text in zip(pfade, (seite, statisch)):
        with open(pfad, "w", encoding="utf-8") as f:
            f.write(text)
    return ["file://" + p for p in pfade]


def tippen(s, seite, statisch, laeufe):
    """Navigation to the window drawn after the tap, page and static page in
    turns, the CPU slowed 4x, the page keeping nothing from before: the
    medians of both marks, {mark: (page, static page)}."""
    zeiten = {(url, marke): [] for url in (seite, statisch) for marke in ("rz-fenster-bild", "rz-fenster")}
    s.d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
    try:
        for _ in range(laeufe):
            for url in (seite, statisch):
                s.vergiss()
                s.d.get(url)
                s.warte(lambda: s.d.execute_script("return performance.getEntriesByName('rz-fenster').length"), 20)
                for marke in ("rz-fenster-bild", "rz-fenster"):
                    zeiten[url, marke].append(s.d.execute_script(
                        "return performance.getEntriesByName(arguments[0])[0].startTime;", marke))
    finally:
        s.d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
    return {marke: (statistics.median(zeiten[seite, marke]), statistics.median(zeiten[statisch, marke]))
            for marke in ("rz-fenster-bild", "rz-fenster")}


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
    # The slowed runs move by a frame or two from one to the next: their
    # medians need as many runs as the quick ones.
    gebremst = int(os.environ.get("RZ_LANGSAM_LAEUFE", "15"))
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
                                          gebremst)
        print("main menu with the CPU slowed 4x: median %.1f ms, a static snapshot of it %.1f ms: ratio %.2f"
              % (seite, snap, seite / snap))
        print("  the program running, a click done, with the CPU slowed 4x: median %.1f ms" % bereit)
        with tempfile.TemporaryDirectory(prefix="rz-tippe-") as ordner:
            marken = tippen(s, *tippvarianten(s, ordner), gebremst)
        print("a tap on NMR-Strafe as the menu is drawn, with the CPU slowed 4x, nothing kept from before:")
        for marke, wann in (("rz-fenster-bild", "to the frame that draws its window"),
                            ("rz-fenster", "to the first task a frame after that")):
            seite, snap = marken[marke]
            print("  %s: median %.1f ms, static HTML opening it %.1f ms: ratio %.2f" % (wann, seite, snap, seite / snap))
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
