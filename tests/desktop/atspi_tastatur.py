#!/usr/bin/python3
"""A keyboard and screen-reader user's way through RI-Razave, over the
accessibility bus.

Starts its own X server, session bus and the program, as atspi_nmr.py does,
and then, knowing only what the bus and the X server tell:
- the main menu opens with "NMR-Strafe" focused, and Enter opens that window;
- every window's tab stops, read by pressing Tab from its first showing;
- every radio item is announced as a radio button;
- while a window is open, the task bar would list the program once: every
  window but the main menu is owned by it (WM_TRANSIENT_FOR);
- training: each drop-down box keeps its question as its name when a value
  is typed into it, and shows the value in its entry field;
  "Bei teilweisem Einsatz" chosen by the accessible action gives
  96.03 for trainer 20, age 31, skill 9, and a second action keeps it chosen;
- advertising: the arrow keys move the league and the success list follows,
  and "50%" chosen by the action counts half of a stadium of 10 seats;
  "Verträge vergleichen" opens a table whose cells are read with their
  column and row headings, the best contract named.
Windows are closed as a title bar would close them (WM_DELETE_WINDOW).
Everything it started is ended again; the whole run is bounded in time.
The windows it opens, and by which button, come from the table of the
windows that the build writes at the top of its folder (the program is
<build>/app/ri-razave), the buttons' captions and the windows' titles from
their layouts.

Usage: atspi_tastatur.py <path of ri-razave>
"""
import ctypes
import json
import os
import sys
import xml.etree.ElementTree as ET

import atspi_nmr as basis
from atspi_nmr import Abbruch

ZEIT_INSGESAMT = 200  # seconds for the whole run

XK_TAB = 0xFF09
XK_RETURN = 0xFF0D
XK_UP = 0xFF52
XK_DOWN = 0xFF54

HAUPTMENUE = "Kickvista :: RI Razave"

# The radio items of the windows that have any.
RADIOS = {
    "Spielpraxis": ["Nicht gespielt (auch spielfreie ZATs)", "90 Minuten gespielt", "Teilspiel"],
    "Training": ["Bei durchgehendem Einsatz", "Bei teilweisem Einsatz", "Bei Bankdrücker", "Bei keinem Einsatz"],
    "Werbevertrag": ["Liga 1", "Liga 2", "Liga 3", "10", "18", "20", "Vertrag 1", "Vertrag 2", "Vertrag 3",
                     "Vertrag 4", "Vertrag 5", "75%", "50%", "25%"],
}

# The tab stops from the first showing, as role and name; a field or a
# drop-down box is named by its question label.
TABSTOPPS = {
    HAUPTMENUE: ["push button NMR-Strafe", "push button Physiotherapie", "push button Eingespieltheit",
                 "push button Erfahrung", "push button Spielpraxis", "push button Beenden", "push button info",
                 "push button Training", "push button Spezialprüfung", "push button Werbevertrag"],
    "Kickvista :: NMR-Strafe": ["text Gib hier bitte Deine Stadiongröße ein:", "push button Berechnung durchführen"],
    "Kickvista :: Physiotherapie": ["text Fitnesswert Deines Spielers :", "push button Berechnung durchführen"],
    "Kickvista :: Eingespieltheit": [
        "text 1. Wieviele Spieler wurden gekauft?", "text 2. Wieviele Spieler wurden geliehen?",
        "text 3. Wieviele Spieler wurden verkauft?", "text 4. Wieviele Spieler wurden verliehen?",
        "text 5. Wieviele Spieler kamen aus der Jugend?", "text 6. Wieviele KVMonate sind seit Vereinsgründung vergangen?",
        "push button Berechnung durchführen"],
    "Kickvista :: Erfahrung": [
        "text Erfahrungswert", "text Anzahl der Freundschaftsspiele", "text Anzahl der Ligaspiele",
        "text Anzahl Nationaler Pokalspiele", "text Anzahl Intern. Pokalspiele", "push button Berechnung durchführen"],
    "Kickvista :: Spielpraxis": ["push button Berechnung vorbereiten",
                                 "text Für welchen ZAT soll die Spielpraxis berechnet werden?  :"],
    "Kickvista :: Info's zum Programm & Autor": [],
    "Kickvista :: Training": [
        "combo box Trainer-Skill :", "combo box zu trainierender Spieler-Skill :",
        "text Der Spieler hat bei dieser Konstellation eine Aufwertungschance von :", "combo box Spieler-Alter :",
        "push button Berechnung durchführen", "radio button Bei durchgehendem Einsatz"],
    # The three value boxes are named by the skill labels beside them, which
    # ask for an ability first.
    "Kickvista :: Spezialprüfung": [
        "combo box Bitte erst Fähigkeit auswählen", "combo box Bitte erst Fähigkeit auswählen",
        "combo box Bitte erst Fähigkeit auswählen", "combo box Wähle hier die zu prüfende Fähigkeit aus ! :",
        "push button Fertig"],
    "Kickvista :: Werbevertrag": [
        "radio button Liga 1", "radio button 10", "radio button Vertrag 1",
        "text Wieviele Heimpunkte werden kalkuliert?", "text Wieviele Heimtore werden kalkuliert?",
        "text Wieviele Auswärtspunkte werden kalkuliert?", "text Wieviele Auswärtstore werden kalkuliert?",
        "text Wieviele Plätze wird das Stadion zu Saisonende besitzen?", "radio button 75%",
        "check box Fairstes Team", "check box Torschützenkönig", "check box Vorlagenkönig",
        "combo box Welcher Tabellenplatz wird erwartet?", "combo box Welcher Saisonerfolg gilt für diese Platzierung?",
        "push button Kalkulation und Auswertung starten", "push button Verträge vergleichen"],
}


def menue_fenster(programm):
    """The windows the main menu opens, in the order of the table of the
    windows: each as its name, its button's caption and its title."""
    build = os.path.dirname(os.path.dirname(os.path.abspath(programm)))
    with open(os.path.join(build, "fensterliste.json"), encoding="utf-8") as f:
        zeilen = json.load(f)
    layouts = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")

    def layout(unit):
        return ET.parse(os.path.join(layouts, unit + ".ui")).getroot().find("widget")

    menue = layout("Unit1")
    return [(z["name"], menue.find(".//widget[@name='%s']/property[@name='text']/string" % z["knopf"]).text,
             layout(z["unit"]).find("property[@name='windowTitle']/string").text) for z in zeilen if z["knopf"]]


class XAnzeige:
    """Just enough of Xlib, through ctypes, to read window properties and to
    close a window as a title bar would."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Ereignis(ctypes.Union):
        pass

    Ereignis._fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    class Attribute(ctypes.Structure):
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                    ("root", ctypes.c_ulong), ("klasse", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                    ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                    ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                    ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                    ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                    ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                    ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

    def __init__(self, anzeige):
        x = self.x = ctypes.CDLL("libX11.so.6")
        p, ul, ui = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint
        x.XOpenDisplay.restype = p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ul
        x.XDefaultRootWindow.argtypes = [p]
        x.XInternAtom.restype = ul
        x.XInternAtom.argtypes = [p, ctypes.c_char_p, ctypes.c_int]
        x.XQueryTree.argtypes = [p, ul, ctypes.POINTER(ul), ctypes.POINTER(ul), ctypes.POINTER(ctypes.POINTER(ul)),
                                 ctypes.POINTER(ui)]
        x.XGetWindowProperty.argtypes = [p, ul, ul, ctypes.c_long, ctypes.c_long, ctypes.c_int, ul, ctypes.POINTER(ul),
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ul), ctypes.POINTER(ul),
                                         ctypes.POINTER(ctypes.c_void_p)]
        x.XGetWindowAttributes.argtypes = [p, ul, ctypes.POINTER(XAnzeige.Attribute)]
        x.XSendEvent.argtypes = [p, ul, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x.XFree.argtypes = [p]
        x.XFlush.argtypes = [p]
        x.XCloseDisplay.argtypes = [p]
        self.dpy = x.XOpenDisplay(anzeige.encode())
        if not self.dpy:
            raise Abbruch("cannot open the X display " + anzeige)

    def schliesse_verbindung(self):
        self.x.XCloseDisplay(self.dpy)

    def atom(self, name):
        return self.x.XInternAtom(self.dpy, name.encode(), 0)

    def eigenschaft(self, fenster, name):
        typ, format_, anzahl, rest = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        daten = ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.dpy, fenster, self.atom(name), 0, 1024, 0, 0, ctypes.byref(typ),
                                     ctypes.byref(format_), ctypes.byref(anzahl), ctypes.byref(rest),
                                     ctypes.byref(daten)) != 0 or not daten.value:
            return None
        try:
            if format_.value == 8:
                return ctypes.string_at(daten.value, anzahl.value)
            # Format 32 comes as an array of C longs.
            werte = ctypes.cast(daten, ctypes.POINTER(ctypes.c_ulong))
            return [werte[i] for i in range(anzahl.value)]
        finally:
            self.x.XFree(daten)

    def fenster(self):
        """The top-level windows: name, whether shown, the window it belongs to."""
        wurzel, eltern = ctypes.c_ulong(), ctypes.c_ulong()
        kinder, anzahl = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        self.x.XQueryTree(self.dpy, self.x.XDefaultRootWindow(self.dpy), ctypes.byref(wurzel), ctypes.byref(eltern),
                          ctypes.byref(kinder), ctypes.byref(anzahl))
        liste = [kinder[i] for i in range(anzahl.value)]
        if kinder:
            self.x.XFree(kinder)
        ergebnis = {}
        for w in liste:
            name = self.eigenschaft(w, "_NET_WM_NAME")
            if not name:
                continue
            attribute = XAnzeige.Attribute()
            self.x.XGetWindowAttributes(self.dpy, w, ctypes.byref(attribute))
            eigner = self.eigenschaft(w, "WM_TRANSIENT_FOR")
            ergebnis[name.decode("utf-8")] = (w, attribute.map_state == 2, eigner[0] if eigner else None)
        return ergebnis

    def schliesse(self, fenster):
        e = XAnzeige.Ereignis()
        e.xclient.type = 33  # ClientMessage
        e.xclient.window = fenster
        e.xclient.message_type = self.atom("WM_PROTOCOLS")
        e.xclient.format = 32
        e.xclient.data[0] = self.atom("WM_DELETE_WINDOW")
        e.xclient.data[1] = 0  # CurrentTime
        self.x.XSendEvent(self.dpy, fenster, 0, 0, ctypes.byref(e))
        self.x.XFlush(self.dpy)


class Sitzung:
    def __init__(self, pyatspi, app, x):
        self.pyatspi = pyatspi
        self.app = app
        self.x = x
        self.fehler = []
        self.gelesen = {}

    def pruefe(self, bedingung, meldung):
        if not bedingung:
            self.fehler.append(meldung)
            print("  FAIL:", meldung)

    def taste(self, keysym):
        self.pyatspi.Registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)

    def tippe(self, text):
        for zeichen in text:
            self.taste(ord(zeichen))

    def fenster(self, titel):
        def gezeigt():
            for rolle in (self.pyatspi.ROLE_DIALOG, self.pyatspi.ROLE_FRAME):
                f = basis.finde(self.app, rolle, titel)
                if f is not None and f.getState().contains(self.pyatspi.STATE_SHOWING):
                    return f
            return None
        return basis.warte_auf("the window " + titel, gezeigt)

    def fokus(self, fenster):
        for e in basis.alle(fenster):
            if e is not None and e.getRole() not in (self.pyatspi.ROLE_DIALOG, self.pyatspi.ROLE_FRAME) and \
                    e.getState().contains(self.pyatspi.STATE_FOCUSED):
                return e
        return None

    @staticmethod
    def beschreibe(e):
        return "%s %s" % (e.getRoleName(), e.name)

    def ort(self, e):
        ausmass = e.queryComponent().getExtents(self.pyatspi.WINDOW_COORDS)
        return (ausmass.x, ausmass.y, ausmass.width, ausmass.height)

    def kennung(self, e):
        return (self.beschreibe(e), self.ort(e))

    def tabstopps(self, fenster, erwartet_leer=False):
        """The focused control at the first showing, then each Tab until the
        focus is back there."""
        if erwartet_leer:
            # The program gives the first focus as it activates the window:
            # once the bus reports the window active, a focus would be there.
            basis.warte_auf("the window to be active",
                            lambda: True if fenster.getState().contains(self.pyatspi.STATE_ACTIVE) else None)
            f = self.fokus(fenster)
            return [] if f is None else [self.beschreibe(f)]
        erster = basis.warte_auf("the first focus", lambda: self.fokus(fenster))
        stopps = [self.beschreibe(erster)]
        start = vorher = self.kennung(erster)
        for _ in range(30):
            self.taste(XK_TAB)

            def weiter(vorher=vorher):
                f = self.fokus(fenster)
                jetzt = self.kennung(f) if f is not None else vorher
                return jetzt if jetzt != vorher else None
            # Every window has two tab stops or more: each Tab moves the focus.
            try:
                jetzt = basis.warte_auf("the focus to move on from " + vorher[0], weiter, takt=0.05)
            except Abbruch as fehler:
                self.pruefe(False, str(fehler))
                break
            if jetzt == start:
                break
            stopps.append(jetzt[0])
            vorher = jetzt
        return stopps

    def taskleiste(self, titel):
        """Whether the task bar would list the program once while `titel` is
        shown: its only shown window without an owner is the main menu, and
        `titel` belongs to the main menu."""
        def gezeigt():
            alle = self.x.fenster()
            return alle if titel in alle and alle[titel][1] else None
        alle = basis.warte_auf("the X window " + titel, gezeigt)
        eintraege = sorted(name for name, (_, sichtbar, eigner) in alle.items() if sichtbar and eigner is None)
        self.pruefe(eintraege == [HAUPTMENUE], "task bar entries while %s is open: %s" % (titel, eintraege))
        if titel != HAUPTMENUE:
            self.pruefe(alle[titel][2] == alle[HAUPTMENUE][0], "%s is not owned by the main menu" % titel)
        return alle[titel][0]

    def radio_rollen(self, fenster, titel, namen):
        rollen = {}
        for e in basis.alle(fenster):
            if e is not None and e.name in namen and e.getRole() != self.pyatspi.ROLE_LIST_ITEM:
                rollen.setdefault(e.name, []).append(e.getRoleName())
        for name in namen:
            self.pruefe(rollen.get(name) == ["radio button"],
                        "%s: %r is announced as %s" % (titel, name, rollen.get(name)))
        kaesten = [e.name for e in basis.alle(fenster) if e is not None and e.getRole() == self.pyatspi.ROLE_CHECK_BOX]
        erwartet = ["Fairstes Team", "Torschützenkönig", "Vorlagenkönig"] if "Werbevertrag" in titel else []
        self.pruefe(kaesten == erwartet, "%s: check boxes %s" % (titel, kaesten))

    def element(self, fenster, rolle, name):
        return basis.warte_auf("%s %r" % (rolle, name), lambda: basis.finde(fenster, rolle, name))

    def aktion(self, e, name):
        aktionen = e.queryAction()
        for i in range(aktionen.nActions):
            if aktionen.getName(i) == name:
                aktionen.doAction(i)
                return
        raise Abbruch("%r offers no %s action" % (e.name, name))

    def boxtext(self, box):
        """The text of a drop-down box, read from its entry field."""
        for i in range(box.childCount):
            kind = box.getChildAtIndex(i)
            if kind is not None and kind.getRole() in (self.pyatspi.ROLE_TEXT, self.pyatspi.ROLE_ENTRY):
                return kind.queryText().getText(0, -1)
        return None

    def gewaehlt(self, fenster, namen):
        return [e.name for e in basis.alle(fenster)
                if e is not None and e.getRole() == self.pyatspi.ROLE_RADIO_BUTTON and e.name in namen and
                e.getState().contains(self.pyatspi.STATE_CHECKED)]

    def training(self, fenster):
        p = self.pyatspi
        # From the first stop, in the tab order: trainer, skill, the chance, age.
        # A box keeps its question as its name; what it holds is its text.
        for frage, wert in (("Trainer-Skill :", "20"), ("zu trainierender Spieler-Skill :", "9"), (None, None),
                            ("Spieler-Alter :", "31")):
            if wert is not None:
                box = basis.warte_auf("a focused box", lambda: self.fokus(fenster))
                self.tippe(wert)
                basis.warte_auf("%s typed" % wert, lambda: True if self.boxtext(box) == wert else None)
                self.pruefe(box.name == frage, "the box holding %s is named %r, not %r" % (wert, box.name, frage))
            self.taste(XK_TAB)
        namen = RADIOS["Training"]
        teilweise = self.element(fenster, p.ROLE_RADIO_BUTTON, "Bei teilweisem Einsatz")
        for mal in (1, 2):
            self.aktion(teilweise, "Toggle")
            basis.warte_auf("the choice", lambda: True if self.gewaehlt(fenster, namen) else None)
            self.pruefe(self.gewaehlt(fenster, namen) == ["Bei teilweisem Einsatz"],
                        "training after action %d: chosen %s" % (mal, self.gewaehlt(fenster, namen)))
            self.aktion(self.element(fenster, p.ROLE_PUSH_BUTTON, "Berechnung durchführen"), "Press")

            def chance():
                for e in basis.alle(fenster):
                    if e is not None and e.getRole() == p.ROLE_TEXT and e.name.startswith("Der Spieler hat"):
                        text = e.queryText().getText(0, -1)
                        return text if text else None
                return None
            gezeigt = basis.warte_auf("the chance", chance)
            print("  training, 20/31/9, partial use by the action (%d): %s" % (mal, gezeigt))
            self.pruefe(gezeigt == "96.03", "training shows %s, not 96.03" % gezeigt)

    def zeile(self, fenster, ueberschrift):
        """The label to the right of `ueberschrift` on its line."""
        labels = [(self.ort(e), e.name) for e in basis.alle(fenster)
                  if e is not None and e.getRole() == self.pyatspi.ROLE_LABEL]
        kopf = [o for o, name in labels if name == ueberschrift]
        if len(kopf) != 1:
            return None
        rechts = sorted((o[0], name) for o, name in labels if abs(o[1] - kopf[0][1]) <= 4 and o[0] > kopf[0][0])
        return rechts[0][1] if rechts and rechts[0][1] else None

    def erfolgsliste(self, fenster):
        p = self.pyatspi
        frage = self.element(fenster, p.ROLE_LABEL, "Welcher Saisonerfolg gilt für diese Platzierung?")
        y = self.ort(frage)[1]
        for e in basis.alle(fenster):
            if e is not None and e.getRole() == p.ROLE_COMBO_BOX and 0 < self.ort(e)[1] - y <= 40:
                return [k.name for k in basis.alle(e) if k is not None and k.getRole() == p.ROLE_LIST_ITEM]
        raise Abbruch("no success box below its question")

    def werbevertrag(self, fenster):
        p = self.pyatspi
        liga1 = ["Meister", "KV/KVC-Qualy", "KVE", "KVE-Qualy", "Nichtabstieg"]
        liga2 = ["Meister", "weiterer Aufsteiger", "Nichtabstieg"]
        ligen = ["Liga 1", "Liga 2", "Liga 3"]
        self.pruefe(self.erfolgsliste(fenster) == liga1, "success list at start: %s" % self.erfolgsliste(fenster))
        self.element(fenster, p.ROLE_RADIO_BUTTON, "Liga 1").queryComponent().grabFocus()
        for keysym, liga, liste in ((XK_DOWN, "Liga 2", liga2), (XK_UP, "Liga 1", liga1), (XK_UP, "Liga 3", liga2),
                                     (XK_DOWN, "Liga 1", liga1)):
            self.taste(keysym)
            basis.warte_auf(liga + " by an arrow key",
                            lambda: True if self.gewaehlt(fenster, ligen) == [liga] else None)
            fokus = self.fokus(fenster)
            self.pruefe(fokus is not None and fokus.name == liga, "the focus is on %s" % (fokus and fokus.name))
            gelesen = basis.warte_auf("the success list", lambda: self.erfolgsliste(fenster) or None)
            print("  %s by arrow key: success list %s" % (liga, gelesen))
            self.pruefe(gelesen == liste, "success list after %s: %s" % (liga, gelesen))

        feld = self.element(fenster, p.ROLE_TEXT, "Wieviele Plätze wird das Stadion zu Saisonende besitzen?")
        feld.queryComponent().grabFocus()
        basis.warte_auf("the focus in the stadium field",
                        lambda: True if feld.getState().contains(p.STATE_FOCUSED) else None)
        text = feld.queryText()
        self.taste(basis.XK_END)
        for _ in range(text.characterCount):
            self.taste(basis.XK_BACKSPACE)
        self.tippe("10")
        basis.warte_auf('"10" in the stadium field', lambda: True if text.getText(0, -1) == "10" else None)
        self.aktion(self.element(fenster, p.ROLE_RADIO_BUTTON, "50%"), "Toggle")
        basis.warte_auf("50% chosen", lambda: True if self.gewaehlt(fenster, ["75%", "50%", "25%"]) == ["50%"] else None)
        self.aktion(self.element(fenster, p.ROLE_PUSH_BUTTON, "Kalkulation und Auswertung starten"), "Press")
        praemie = basis.warte_auf("the utilisation premium", lambda: self.zeile(fenster, "Stadionauslastungsprämie"))
        print("  10 seats at 50%% by the action: utilisation premium %s" % praemie)
        self.pruefe(praemie == "90", "utilisation premium %s, not 90 (6 of 10 seats)" % praemie)
        self.vergleich(fenster)

    def vergleich(self, werbevertrag):
        """The comparison opened by the action: a table whose cells a screen
        reader reads with their column and row headings."""
        p = self.pyatspi
        self.aktion(self.element(werbevertrag, p.ROLE_PUSH_BUTTON, "Verträge vergleichen"), "Press")
        fenster = self.fenster("Kickvista :: Vertragsvergleich")
        fenster_id = self.taskleiste("Kickvista :: Vertragsvergleich")
        tabellen = basis.warte_auf("the comparison's two tables",
                                   lambda: [e.queryTable() for e in basis.alle(fenster)
                                            if e is not None and e.getRole() == p.ROLE_TABLE] or None)
        self.pruefe(len(tabellen) == 2, "%d tables, not the overview and the details" % len(tabellen))
        # First the answer: the season totals and the recommendation by
        # contract, and the window described by its line in words.
        u = tabellen[0]
        uebersicht = [[u.getAccessibleAt(r, c).name for c in range(u.nColumns)] for r in range(u.nRows)]
        print("  comparison over the bus: %r, overview %s" % (fenster.description, uebersicht))
        self.pruefe([u.getRowDescription(r) for r in range(u.nRows)] == ["Vertrag %d" % i for i in range(1, 6)],
                    "overview row headings")
        self.pruefe(uebersicht[0] == ["5100090", "beste Wahl"], "overview of contract 1: %s" % uebersicht[0])
        self.pruefe(fenster.description.startswith("Beste Wahl: Vertrag 1 – 5.100.090"),
                    "the window's description %r" % fenster.description)
        t = tabellen[1]
        spalten = [t.getColumnDescription(c) for c in range(t.nColumns)]
        zeilen = [t.getRowDescription(r) for r in range(t.nRows)]
        self.pruefe(spalten == ["Vertrag %d" % i for i in range(1, 6)], "column headings %s" % spalten)
        self.pruefe(zeilen[8:] == ["Gesamteinnahmen (Saison)", "Empfehlung"], "row headings %s" % zeilen)
        gesamt = [t.getAccessibleAt(8, c).name for c in range(t.nColumns)]
        empfehlung = [t.getAccessibleAt(9, c).name for c in range(t.nColumns)]
        kopf = t.getColumnHeader(0)
        print("  comparison over the bus: totals %s, recommendation %s, first column headed %r" %
              (gesamt, empfehlung, kopf.name if kopf is not None else None))
        # 10 seats at 50 %: the base premium decides, contract 1 is best.
        self.pruefe(gesamt[0] == "5100090", "contract 1 total %s" % gesamt[0])
        self.pruefe(empfehlung == ["beste Wahl", "", "", "", ""], "recommendation %s" % empfehlung)
        self.pruefe(kopf is not None and kopf.name == "Vertrag 1", "column header cell of contract 1")
        self.schliesse(fenster_id, fenster)

    def schliesse(self, fenster_id, fenster):
        self.x.schliesse(fenster_id)
        basis.warte_auf("the window to close",
                        lambda: True if not fenster.getState().contains(self.pyatspi.STATE_SHOWING) else None)

    def durchlauf(self, fenster_im_menue):
        p = self.pyatspi
        menue = self.fenster(HAUPTMENUE)
        self.taskleiste(HAUPTMENUE)
        stopps = self.tabstopps(menue)
        self.gelesen[HAUPTMENUE] = stopps
        nmr = self.element(menue, p.ROLE_PUSH_BUTTON, "NMR-Strafe")
        basis.warte_auf('the focus back on "NMR-Strafe"',
                        lambda: True if nmr.getState().contains(p.STATE_FOCUSED) else None)
        for name, knopf, titel in fenster_im_menue:
            if knopf == "NMR-Strafe":
                self.taste(XK_RETURN)  # the first focus was there: Enter opens it
            else:
                basis.druecke(self.element(menue, p.ROLE_PUSH_BUTTON, knopf))
            fenster = self.fenster(titel)
            fenster_id = self.taskleiste(titel)
            self.gelesen[titel] = self.tabstopps(fenster, erwartet_leer=titel.startswith("Kickvista :: Info"))
            self.radio_rollen(fenster, titel, RADIOS.get(name, []))
            if name == "Training":
                self.training(fenster)
            elif name == "Werbevertrag":
                self.werbevertrag(fenster)
            self.schliesse(fenster_id, fenster)
        for titel, stopps in self.gelesen.items():
            print("%s:\n    %s" % (titel, "\n    ".join(stopps) if stopps else "(no tab stop)"))
            self.pruefe(stopps == TABSTOPPS.get(titel), "tab stops of %s: %s" % (titel, stopps))


def pruefe(prozess, env):
    pyatspi, app = basis.verbinde(prozess, env)
    x = XAnzeige(env["DISPLAY"])
    try:
        sitzung = Sitzung(pyatspi, app, x)
        sitzung.durchlauf(menue_fenster(sys.argv[1]))
        if sitzung.fehler:
            raise Abbruch("%d checks failed" % len(sitzung.fehler))
    finally:
        x.schliesse_verbindung()


if __name__ == "__main__":
    sys.exit(basis.laufe(__doc__, ZEIT_INSGESAMT, pruefe,
                         "keyboard and screen reader reach every window and compute as the mouse does"))
