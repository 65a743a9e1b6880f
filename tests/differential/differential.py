"""The desktop and the page, played the same user actions and compared after
every one: a seeded script (generator.py) goes to the desktop's player
(spieler.cpp, offscreen Qt) and the page's (spieler.js, in Chromium, WebKit
or Firefox) at the same time; their states must agree action by action. A difference is
shrunk to the shortest sequence of actions that still shows it, and printed
with both states side by side.

    differential.py --desktop PLAYER --seite PAGE [--aktionen N] [--seed S] [--engine E]
    differential.py --desktop PLAYER --seite PAGE --spiele SCRIPT.json

Half the actions run with "," as the decimal separator (a German desktop
locale, a German browser as wide as a desktop), half with "." (English, the
browser a phone). --spiele plays a saved script (a shrunk difference is saved
as one) and prints both states after each action.

A reload of the page and the opening of a link load the page anew: the
page's player plays the actions between them in batches, and this does
those itself, then loads the player into the new page. A link made on the
desktop comes from its player's line for that action, which the page then
waits for.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import threading
import time

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
import generator  # noqa: E402

# The decimal separators: the desktop's locale and the browser's language,
# and the browser's screen: the "." half runs on a phone, whose windows flow.
SPRACHEN = [(",", "de_DE.UTF-8", "de-DE", None), (".", "en_US.UTF-8", "en-US", (390, 844))]
# Actions the page plays in one WebDriver call.
STAPEL = 400


def laedt_neu(aktion):
    """Whether the action loads the page anew: a reload, or a link opened."""
    return "lade_neu" in aktion or "link" in aktion


def erster_unterschied(desktop, seite):
    """The index of the first action after which the two disagree (what was
    done, or any state), or None while they agree as far as both have come."""
    for i, (a, b) in enumerate(zip(desktop, seite)):
        if a["getan"] != b["getan"] or a["z"] != b["z"]:
            return i
    return None


def ddmin(teile, unterscheidet):
    """The smallest sublist found of `teile` that still `unterscheidet`, by
    delta debugging: leave out ever smaller chunks while the difference stays."""
    n = 2
    while len(teile) >= 2:
        groesse = -(-len(teile) // n)
        stuecke = [teile[i:i + groesse] for i in range(0, len(teile), groesse)]
        for i in range(len(stuecke)):
            rest = [x for j, s in enumerate(stuecke) if j != i for x in s]
            if unterscheidet(rest):
                teile, n = rest, max(n - 1, 2)
                break
        else:
            if n >= len(teile):
                break
            n = min(n * 2, len(teile))
    return teile


def sitzungen(aktionen):
    """The script cut where a window is opened from the main menu."""
    teile = []
    for a in aktionen:
        oeffnet = (a.get("klicke") or a.get("in") or "").startswith("Hauptprogramm/")
        if oeffnet or not teile:
            teile.append([])
        teile[-1].append(a)
    return teile


def verkleinere(aktionen, unterscheidet):
    """The shortest sequence found that still shows a difference: whole
    visits of a window left out first, then single actions."""
    grob = ddmin(sitzungen(aktionen), lambda t: unterscheidet([a for s in t for a in s]))
    return ddmin([a for s in grob for a in s], unterscheidet)


def kurz(text, von=0, breite=160):
    """At most `breite` characters of `text` from about `von`, and its length
    when that is not all of it."""
    if len(text) <= breite:
        return text
    von = max(0, min(von - breite // 4, len(text) - breite))
    return "%s%s%s (%d characters)" % ("..." if von else "", text[von:von + breite],
                                       "..." if von + breite < len(text) else "", len(text))


def nebeneinander(links, rechts, breite=78):
    """Two states line by line, side by side; '!' marks the lines that
    differ, which follow below from where they part."""
    a, b = links.split("\n"), rechts.split("\n")
    zeilen = ["  %-*s   %s" % (breite, "desktop", "page")]
    voll = []
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else ""
        y = b[i] if i < len(b) else ""
        zeichen = " " if x == y else "!"
        zeilen.append("%s %-*s %s %s" % (zeichen, breite, x[:breite], zeichen, y[:breite]))
        if x != y:
            ab = next((j for j, (p, q) in enumerate(zip(x, y)) if p != q), min(len(x), len(y)))
            voll += ["  desktop: " + kurz(x, ab), "  page:    " + kurz(y, ab)]
    return "\n".join(zeilen + ["", "the lines that differ:"] + voll)


class Desktop:
    """The desktop's player as a process of its own."""

    def __init__(self, programm, locale):
        self.programm = os.path.abspath(programm)
        self.umgebung = dict(os.environ, LC_ALL=locale, LANG=locale, QT_QPA_PLATFORM="offscreen")
        self.umgebung.pop("LANGUAGE", None)
        laufzeit = tempfile.mkdtemp(prefix="rz-differential-")
        self.umgebung.setdefault("XDG_RUNTIME_DIR", laufzeit)

    def starte(self, skriptdatei, voll=False):
        """Starts a run in the background; its results grow in .ergebnisse."""
        self.ergebnisse = []
        self.fehler = tempfile.TemporaryFile()
        self.prozess = subprocess.Popen([self.programm, skriptdatei] + (["--voll"] if voll else []),
                                        stdout=subprocess.PIPE, stderr=self.fehler, env=self.umgebung)
        self.beginn = time.time()
        self.leser = threading.Thread(target=self._lies, daemon=True)
        self.leser.start()

    def _lies(self):
        for zeile in self.prozess.stdout:
            if not zeile.endswith(b"\n"):
                break  # cut off where the player was stopped
            self.ergebnisse.append(json.loads(zeile))
        self.prozess.wait()
        self.dauer = time.time() - self.beginn

    def ergebnis(self, n, stillstand=120):
        """The line of action n once the player has written it, or None if
        it ended before; a player that writes nothing for `stillstand`
        seconds is taken for hung."""
        zuletzt, seit = -1, time.time()
        while len(self.ergebnisse) <= n:
            if not self.leser.is_alive():
                return self.ergebnisse[n] if len(self.ergebnisse) > n else None
            if len(self.ergebnisse) != zuletzt:
                zuletzt, seit = len(self.ergebnisse), time.time()
            elif time.time() - seit > stillstand:
                raise RuntimeError("the desktop's player hangs after action %d" % (zuletzt - 1))
            time.sleep(0.002)
        return self.ergebnisse[n]

    def warte(self, stillstand=120):
        """The results, once the player has ended; a player that writes
        nothing for `stillstand` seconds is taken for hung and stopped."""
        zuletzt, seit = -1, time.time()
        while self.leser.is_alive():
            self.leser.join(1)
            if len(self.ergebnisse) != zuletzt:
                zuletzt, seit = len(self.ergebnisse), time.time()
            elif time.time() - seit > stillstand:
                self.halt()
                raise RuntimeError("the desktop's player hangs after action %d" % (zuletzt - 1))
        if self.prozess.returncode != 0:
            self.fehler.seek(0)
            raise RuntimeError("the desktop's player ended with %d:\n%s"
                               % (self.prozess.returncode, self.fehler.read().decode(errors="replace")[-3000:]))
        return self.ergebnisse

    def halt(self):
        if self.prozess.poll() is None:
            self.prozess.kill()
        self.leser.join()

    def spiele(self, skriptdatei, voll=False):
        self.starte(skriptdatei, voll)
        return self.warte()


class Seite:
    """The page's player in a browser: Chromium, WebKit or Firefox."""

    def __init__(self, pfad, sprache, telefon=None, engine="chromium"):
        sys.path.insert(0, os.path.join(generator.WURZEL, "tests", "web"))
        import seite
        self.fehlerhaken = seite.FEHLERHAKEN if engine == "webkit" else None
        # Chromium: frames as fast as they come, a message box's close waits for one.
        schalter = ["--disable-frame-rate-limit"] if engine == "chromium" else []
        self.seite = seite.Seite(pfad, sprache, schalter=schalter, telefon=telefon, engine=engine)
        # A batch takes seconds; one that takes minutes hangs.
        self.seite.d.set_script_timeout(300)
        with open(os.path.join(HIER, "spieler.js"), encoding="utf-8") as f:
            self.spieler = f.read()
        self.dauer = 0.0
        # Reloads and links played; how many of the reloads found a save
        # still waiting, which the page wrote as it was left.
        self.gezaehlt = {"lade_neu": 0, "link desktop": 0, "link seite": 0, "beim Verlassen gesichert": 0,
                         "leer, neu geladen": 0, "kein Link": 0}

    def gespeichert(self):
        return self.seite.d.execute_script(
            "return Object.keys(localStorage).filter(function (k) { return k.indexOf('ri-razave.') === 0; });")

    def lade(self):
        """The page from its start, with nothing kept: what a page played
        before in this browser kept is forgotten first."""
        self.seite.lade()
        if self.gespeichert():
            self.seite.d.execute_script("localStorage.clear();")
            self.seite.lade()
            offen = self.seite.d.execute_script(
                "return Array.from(document.querySelectorAll('dialog[open]'), function (d) { return d.id; });")
            if offen != ["Hauptprogramm"]:
                raise RuntimeError("the page does not start afresh: open are %s, kept %s" % (offen, self.gespeichert()))
        self.seite.d.get_log("browser")
        self.seite.d.execute_script(self.spieler)

    def neu_geladen(self, skript, *argumente):
        """Runs `skript`, which makes the page load anew, waits until the new
        page's program runs, and loads the player into it.

        Chromium, under heavy load, now and then gives a page opened from a
        file an empty storage of its own after it loads anew; the next load
        finds the page's storage again. A page that comes back with nothing
        where something was kept is loaded once more (at most twice, and
        counted); one that still finds nothing shows as a difference."""
        d = self.seite.d
        vorher = self.gespeichert()
        self.lade_und_warte(skript, *argumente)
        for _ in range(2):
            if not vorher or self.gespeichert():
                break
            self.gezaehlt["leer, neu geladen"] += 1
            self.lade_und_warte("location.reload();")
        if self.fehlerhaken:
            d.execute_script(self.fehlerhaken)
        d.execute_script(self.spieler)

    def lade_und_warte(self, skript, *argumente):
        d = self.seite.d
        d.execute_script("window.rzDifferentialAlt = true;" + skript, *argumente)
        ende = time.time() + 30
        while True:
            try:
                if d.execute_script("return !window.rzDifferentialAlt &&"
                                    " performance.getEntriesByName('rz-bereit').length > 0;"):
                    break
            except Exception:
                pass  # the old page is gone, the new one not yet there
            if time.time() > ende:
                raise RuntimeError("the page did not come back after loading anew")
            time.sleep(0.01)

    def oeffne_link(self, link):
        """Opens `link` in the page's tab, as a user pasting it. A link to
        this page that differs from its address in the fragment only is a
        hashchange, on which the page loads itself anew; the very address it
        shows loads anew as a reload."""
        if self.seite.d.execute_script("return location.href;") == link:
            self.neu_geladen("location.reload();")
        else:
            self.neu_geladen("location.href = arguments[0];", link)

    def einzeln(self, katalog, a, n, voll, desktop):
        """A reload or a link, if a user could do it now, and the state after it."""
        d = self.seite.d
        getan = d.execute_script("return rzDifferential.kann(arguments[0]);", a)
        if getan and "lade_neu" in a:
            d.execute_script("rzDifferential.merkeVerlassen();")
            self.neu_geladen("location.reload();")
            self.gezaehlt["lade_neu"] += 1
            if d.execute_script("return rzDifferential.verlassen();") == "1":
                self.gezaehlt["beim Verlassen gesichert"] += 1
        elif getan:
            # The page's link for a page opened from a file leads to the file itself.
            seite = d.execute_script("return location.href.split('#')[0];")
            if a["von"] == "desktop":
                # The desktop's link leads to the page's address on the web:
                # its fragment opened here. None if the desktop made none.
                zeile = desktop.ergebnis(n) if desktop else None
                link = zeile and zeile.get("link")
                link = seite + "#" + link.split("#", 1)[1] if link else None
            else:
                link = d.execute_async_script(
                    "var fertig = arguments[arguments.length - 1];"
                    "rzDifferential.link(arguments[0]).then(fertig,"
                    "  function (f) { fertig({fehler: String(f && f.stack || f)}); });", a["link"])
                if isinstance(link, dict):
                    raise RuntimeError("the page's player failed at action %d: %s" % (n, link["fehler"]))
                if link and not link.startswith(seite + "#"):
                    raise RuntimeError("the page's link at action %d leads elsewhere: %s" % (n, link))
            if link:
                self.oeffne_link(link)
                self.gezaehlt["link " + a["von"]] += 1
            else:
                self.gezaehlt["kein Link"] += 1
        z = d.execute_script("return rzDifferential.zustand(arguments[0], arguments[1]);", katalog, voll)
        self.pruefe_konsole()
        return {"n": n, "getan": getan, "z": [z]}

    def pruefe_konsole(self):
        fehler = self.seite.konsolenfehler()
        if fehler:
            raise RuntimeError("the page logged %d errors, the first: %s" % (len(fehler), fehler[0]["message"]))

    def stapel(self, katalog, aktionen, erste, voll=False, desktop=None):
        """Plays `aktionen`, numbered from `erste`: a run of them up to a
        reload or a link in one call of the player, those one by one here.
        `desktop` is the desktop's player playing the same, whose links the
        page opens."""
        beginn = time.time()
        ergebnisse, i = [], 0
        while i < len(aktionen):
            if laedt_neu(aktionen[i]):
                ergebnisse.append(self.einzeln(katalog, aktionen[i], erste + i, voll, desktop))
                i += 1
                continue
            j = i
            while j < len(aktionen) and not laedt_neu(aktionen[j]):
                j += 1
            ergebnisse += self.spiele_lauf(katalog, aktionen[i:j], erste + i, voll)
            i = j
        self.dauer += time.time() - beginn
        return ergebnisse

    def spiele_lauf(self, katalog, aktionen, erste, voll):
        ergebnis = self.seite.d.execute_async_script(
            "var fertig = arguments[arguments.length - 1];"
            "rzDifferential.spiele(arguments[0], arguments[1], arguments[2], arguments[3]).then(fertig,"
            "  function (f) { fertig({fehler: String(f && f.stack || f)}); });",
            katalog, aktionen, voll, erste)
        if isinstance(ergebnis, dict):
            raise RuntimeError("the page's player failed: " + ergebnis["fehler"])
        self.pruefe_konsole()
        return ergebnis

    def spiele(self, katalog, aktionen, voll=False, desktop=None):
        self.lade()
        ergebnisse = []
        for i in range(0, len(aktionen), STAPEL):
            ergebnisse += self.stapel(katalog, aktionen[i:i + STAPEL], i, voll, desktop)
        return ergebnisse

    def beende(self):
        self.seite.beende()


class Vergleich:
    """One decimal separator: both players, the script, the comparison."""

    def __init__(self, args, trenner, locale, sprache, telefon):
        self.args, self.trenner = args, trenner
        self.desktop = Desktop(args.desktop, locale)
        self.seite = Seite(args.seite, sprache, telefon, args.engine)
        self.ordner = tempfile.mkdtemp(prefix="rz-differential-")

    def datei(self, katalog, aktionen, name="skript.json"):
        pfad = os.path.join(self.ordner, name)
        with open(pfad, "w", encoding="utf-8") as f:
            json.dump({"katalog": katalog, "aktionen": aktionen}, f, ensure_ascii=False)
        return pfad

    def beide(self, katalog, aktionen, voll=False):
        """Both players on `aktionen` from a fresh start, side by side."""
        self.desktop.starte(self.datei(katalog, aktionen, "versuch.json"), voll)
        try:
            seite = self.seite.spiele(katalog, aktionen, voll, self.desktop)
        except Exception:
            self.desktop.halt()
            raise
        return self.desktop.warte(), seite

    def lauf(self, skript, fortschritt):
        """Plays the whole script on both; the index of the first difference or None."""
        katalog, aktionen = skript["katalog"], skript["aktionen"]
        self.desktop.starte(self.datei(katalog, aktionen))
        self.seite.lade()
        seite = []
        try:
            for i in range(0, len(aktionen), STAPEL):
                seite += self.seite.stapel(katalog, aktionen[i:i + STAPEL], i, desktop=self.desktop)
                if len(seite) < len(aktionen):
                    fortschritt(len(self.desktop.ergebnisse), len(seite))
                k = erster_unterschied(self.desktop.ergebnisse, seite)
                if k is not None:
                    self.desktop.halt()
                    return k
            desktop = self.desktop.warte()
        except Exception:
            self.desktop.halt()
            raise
        fortschritt(len(desktop), len(seite))
        if len(desktop) != len(aktionen):
            raise RuntimeError("the desktop's player played %d of %d actions" % (len(desktop), len(aktionen)))
        return erster_unterschied(desktop, seite)

    def zeige_unterschied(self, katalog, aktionen, k):
        print("\nThe desktop and the page differ after action %d (decimal separator '%s'); shrinking..."
              % (k, self.trenner), flush=True)
        versuche = [0]

        def unterscheidet(liste):
            versuche[0] += 1
            d, s = self.beide(katalog, liste)
            return erster_unterschied(d, s) is not None or len(d) != len(s)
        folge = verkleinere(aktionen[:k + 1], unterscheidet)
        d, s = self.beide(katalog, folge, voll=True)
        i = erster_unterschied(d, s)
        pfad = self.datei(katalog, folge, "unterschied.json")
        print("The shortest sequence found (%d actions, %d replays), saved as %s:" % (len(folge), versuche[0], pfad))
        for n, a in enumerate(folge):
            print("  %3d %s%s" % (n, kurz(json.dumps(a, ensure_ascii=False), breite=200),
                                  "" if d[n]["getan"] else "   (skipped on the desktop)"))
        if i is None:
            print("... which shows no difference when replayed in full: a difference that comes and goes.")
            return
        print("\nAfter action %d%s:" % (i, "" if d[i]["getan"] == s[i]["getan"] else
                                         " (done on the %s only)" % ("desktop" if d[i]["getan"] else "page")))
        for j in range(max(len(d[i]["z"]), len(s[i]["z"]))):
            links = d[i]["z"][j] if j < len(d[i]["z"]) else "(no such state)"
            rechts = s[i]["z"][j] if j < len(s[i]["z"]) else "(no such state)"
            if links != rechts:
                art = "with a message box open" if j + 1 < max(len(d[i]["z"]), len(s[i]["z"])) else "when it was done"
                print("state %d of that action, %s:\n%s\n" % (j, art, nebeneinander(links, rechts)))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--desktop", required=True)
    p.add_argument("--seite", required=True)
    p.add_argument("--aktionen", type=int, default=5000)
    p.add_argument("--seed", type=int, default=22)
    p.add_argument("--spiele", help="a saved script: play it on both and print every state")
    p.add_argument("--trenner", choices=[",", "."], help="only this decimal separator")
    p.add_argument("--engine", choices=["chromium", "webkit", "firefox"], default="chromium",
                   help="the browser the page plays in (WebKit and Firefox need a display, as under xvfb-run)")
    args = p.parse_args()
    sprachen = [s for s in SPRACHEN if args.trenner in (None, s[0])]

    if args.spiele:
        with open(args.spiele, encoding="utf-8") as f:
            skript = json.load(f)
        v = Vergleich(args, *sprachen[0])
        try:
            d, s = v.beide(skript["katalog"], skript["aktionen"], voll=True)
        finally:
            v.seite.beende()
        for n, (a, x, y) in enumerate(zip(skript["aktionen"], d, s)):
            print("%3d %s  done: desktop %s, page %s" % (n, kurz(json.dumps(a, ensure_ascii=False), breite=200),
                                                         x["getan"], y["getan"]))
            for j in range(max(len(x["z"]), len(y["z"]))):
                links = x["z"][j] if j < len(x["z"]) else ""
                rechts = y["z"][j] if j < len(y["z"]) else ""
                print(nebeneinander(links, rechts) if links != rechts else "  (same state)")
        return 0 if erster_unterschied(d, s) is None else 1

    anteile = [args.aktionen // len(sprachen) + (1 if i < args.aktionen % len(sprachen) else 0)
               for i in range(len(sprachen))]
    beginn = time.time()
    tty = sys.stdout.isatty()
    fertig = 0
    zeiten = []
    # The table of the windows, which the page's build writes beside the page.
    tabelle = os.path.join(os.path.dirname(os.path.abspath(args.seite)), "fensterliste.json")
    for nummer, ((trenner, locale, sprache, telefon), anzahl) in enumerate(zip(sprachen, anteile)):
        seed = args.seed + nummer
        skript = generator.skript(tabelle, seed, anzahl)
        v = Vergleich(args, trenner, locale, sprache, telefon)
        gemeldet = [0.0]

        def fortschritt(desktop, seite):
            jetzt = time.time()
            if not tty and jetzt - gemeldet[0] < 10 and min(desktop, seite) < anzahl:
                return
            gemeldet[0] = jetzt
            zeile = ("differential: %d of %d actions compared ('%s', seed %d: desktop %d, page %d of %d), "
                     "no difference, %.0f s" % (fertig + min(desktop, seite), args.aktionen, trenner, seed,
                                                desktop, seite, anzahl, jetzt - beginn))
            print(("\r" + zeile) if tty else zeile, end="" if tty else "\n", flush=True)
        try:
            k = v.lauf(skript, fortschritt)
            if k is not None:
                v.zeige_unterschied(skript["katalog"], skript["aktionen"], k)
                return 1
        finally:
            v.seite.beende()
        fertig += anzahl
        zeiten.append((trenner, anzahl, v.desktop.dauer, v.seite.dauer, dict(v.seite.gezaehlt)))
    if tty:
        print()
    print("differential: %d actions in %s, 0 differences, %.0f s" % (args.aktionen, args.engine, time.time() - beginn))
    for trenner, anzahl, desktop, seite, gezaehlt in zeiten:
        print("  '%s': %d actions; per 1,000 actions the desktop %.1f s, the page %.1f s; %d reloads (%d of them"
              " with a save still waiting, made as the page was left), links opened: %d from the desktop, %d from"
              " the page" % (trenner, anzahl, 1000 * desktop / anzahl, 1000 * seite / anzahl, gezaehlt["lade_neu"],
                             gezaehlt["beim Verlassen gesichert"], gezaehlt["link desktop"], gezaehlt["link seite"]))
        if gezaehlt["leer, neu geladen"]:
            print("    %d times the browser gave the page an empty storage after it loaded anew; loaded once more,"
                  " it found what it kept" % gezaehlt["leer, neu geladen"])
        if gezaehlt["kein Link"]:
            print("    %d links not made, on both alike, as the page would not open them (too long, too many"
                  " steps, or a text with \"<\" or \">\")" % gezaehlt["kein Link"])
    return 0


if __name__ == "__main__":
    sys.exit(main())
