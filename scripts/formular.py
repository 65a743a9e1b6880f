#!/usr/bin/env python3
"""Writes a window's layout Formular_<Unit>.cpp from resources/<Unit>.ui, and
beside it Formular_<Unit>.h, which declares it for the window's code without
naming the back end.

The .ui file is the one layout source of both front ends:
  --qt   the layout wraps uic's setupUi (uic reads the same file);
  --dom  the layout is data for the browser back end:
         every control with its kind, name, geometry, texts, font, colour,
         flags and items, and the window's caption, size, tab order, default
         button, first focus and whether Escape closes it, and where each
         control goes when the window flows on a narrow screen (see fluss).

    formular.py --qt|--dom resources/Unit2.ui build/Formular_Unit2.cpp [vorab.js|Unit2.json]

In the page every layout comes with the page's script, not the program, and
Formular_<Unit>.cpp only names it: the main menu's as a script of its own
(vorab.js), which draws the menu before the program is loaded; each other
window's as data (Unit2.json) that vorlagen.py packs into the script, so that
a window can open at a tap before the program runs.

The layout data's keys and the look it shares with the page come from
platform/dom/naht.py (K.LAGE ..., A.RASTER ...).
"""
import base64
import json
import math
import os
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "dom"))
from naht import Aussehen as A, Layout as K, schreibe as _schreibe  # noqa: E402


def _lies(pfad):
    wurzel = ET.parse(pfad).getroot()
    return wurzel.findtext("class"), wurzel


KOPF = "// Generated from %s.ui by scripts/formular.py; do not edit.\n"


def deklaration(unit):
    return (KOPF + "#pragma once\n"
            "#include \"platform/Fenster.h\"\n\n"
            "extern const rz::Formular Formular_%s;\n") % (unit, unit)


def qt(pfad, unit):
    klasse, _ = _lies(pfad)
    return (KOPF + "#include \"Formular_%s.h\"\n\n"
            "#include \"Forms.h\"\n"
            "#include \"ui_%s.h\"\n\n"
            "const rz::Formular Formular_%s{[](QDialog* dialog) {\n"
            "    Ui::%s layout;\n"
            "    layout.setupUi(dialog);\n"
            "}};\n") % (unit, unit, unit, unit, klasse)


def _png_aus_bmp(pfad):
    """An uncompressed 24-bit BMP as a PNG (smaller, and drawn the same): of
    at most 256 colours, with a palette."""
    with open(pfad, "rb") as f:
        daten = f.read()
    start, = struct.unpack_from("<I", daten, 10)
    breite, hoehe, _, bits = struct.unpack_from("<iiHH", daten, 18)
    if bits != 24:
        raise SystemExit("%s: only 24-bit pictures are supported" % pfad)
    zeile = (breite * 3 + 3) & ~3
    zeilen = []
    for y in range(abs(hoehe)):
        quelle = y if hoehe < 0 else hoehe - 1 - y
        z = daten[start + quelle * zeile:start + quelle * zeile + breite * 3]
        zeilen.append([bytes((z[3 * x + 2], z[3 * x + 1], z[3 * x])) for x in range(breite)])
    farben = sorted({p for z in zeilen for p in z})

    def block(art, inhalt):
        return struct.pack(">I", len(inhalt)) + art + inhalt + struct.pack(">I", zlib.crc32(art + inhalt))
    if len(farben) <= 256:
        nummer = {p: i for i, p in enumerate(farben)}
        art, kopf = 3, block(b"PLTE", b"".join(farben))
        roh = b"".join(b"\0" + bytes(nummer[p] for p in z) for z in zeilen)
    else:
        art, kopf = 2, b""
        roh = b"".join(b"\0" + b"".join(z) for z in zeilen)
    png = (b"\x89PNG\r\n\x1a\n" + block(b"IHDR", struct.pack(">IIBBBBB", breite, abs(hoehe), 8, art, 0, 0, 0))
           + kopf + block(b"IDAT", zlib.compress(roh, 9)) + block(b"IEND", b""))
    return "data:image/png;base64," + base64.b64encode(png).decode("ascii")


def _wert(prop, ui_ordner):
    kind = prop[0]
    if kind.tag == "rect":
        return [int(kind.findtext(k)) for k in ("x", "y", "width", "height")]
    if kind.tag in ("string", "cstring", "enum", "set"):
        return kind.text or ""
    if kind.tag == "number":
        return int(kind.text)
    if kind.tag == "bool":
        return kind.text == "true"
    if kind.tag == "stringlist":
        return [s.text or "" for s in kind.findall("string")]
    if kind.tag == "pixmap":
        datei = kind.text.replace(":/", "", 1)
        return _png_aus_bmp(os.path.join(ui_ordner, datei))
    return None


# The controls' properties the page uses, by their keys in the layout data.
KURZ = {"geometry": K.LAGE, "text": K.TEXT, "title": K.TEXT, "fontColor": K.FARBE, "fontHeight": K.SCHRIFTHOEHE,
        "fontStyle": K.SCHRIFTSTIL, "wordWrap": K.UMBRUCH, "autoSize": K.AUTOGROESSE, "items": K.EINTRAEGE,
        "itemIndex": K.INDEX, "columns": K.SPALTEN, "default": K.VORGABE, "enabled": K.AKTIV,
        "visible": K.SICHTBAR, "buddy": K.FELD, "readOnly": K.NUR_LESEN, "maxLength": K.HOECHSTLAENGE,
        "pixmap": K.BILD, "accessibleName": K.VORLESENAME, "accessibleDescription": K.VORLESETEXT,
        "checked": K.MARKIERT, "beschreibtFenster": K.BESCHREIBT_FENSTER, "laengsterText": K.LAENGSTER_TEXT}
# A window's.
FENSTER_KURZ = {"geometry": K.LAGE, "windowTitle": K.TEXT, "activeControl": K.ERSTER_FOKUS,
                "escapeSchliesst": K.ESCAPE_SCHLIESST}


def _element(w, eltern, ui_ordner):
    e = {K.KLASSE: w.get("class"), K.NAME: w.get("name")}
    if eltern:
        e[K.ELTERN] = eltern
    for prop in w.findall("property"):
        name = prop.get("name")
        if name in KURZ:
            e[KURZ[name]] = _wert(prop, ui_ordner)
    items = [i.findtext("property/string") or "" for i in w.findall("item")]
    if items:
        e[K.EINTRAEGE] = items
    # A table's column and row headings.
    for teil, schluessel in (("column", K.SPALTEN), ("row", K.ZEILEN)):
        koepfe = [k.findtext("property/string") or "" for k in w.findall(teil)]
        if koepfe:
            e[schluessel] = koepfe
    return e


def raum(controls, breite):
    """Gives each one-line label that sizes itself K.RAUM: the width it has in
    the designed layout, up to the next control on its line or its parent's
    edge. A wider substitute font must not carry its text past that."""
    groesse = {c[K.NAME]: c[K.LAGE][2] for c in controls}
    for c in controls:
        if c[K.KLASSE] != "TLabel" or c.get(K.AUTOGROESSE) is False or c.get(K.UMBRUCH):
            continue
        x, y, _, h = c[K.LAGE]
        rand = groesse.get(c.get(K.ELTERN), breite)
        for d in controls:
            dx, dy, _, dh = d[K.LAGE]
            if d is not c and d.get(K.ELTERN) == c.get(K.ELTERN) and dx > x and dy < y + h and y < dy + dh:
                rand = min(rand, dx)
        c[K.RAUM] = rand - x


# The flowing layout of a narrow screen, derived from the designed geometry:
# a grid of A.RASTER columns whose rows are the designed rows. Widths are
# estimated at the phone's text size in the sheet of the narrowest phone,
# BREITE px wide inside; a row whose controls cannot all get their least
# width is split.
SPALTEN = A.RASTER
BREITE = 360 - 2 * A.FLUSSRAND
ZEICHEN = 8.6          # px per character of 16 px text, on average
ZIFFER = 0.58          # a digit's width in em (Arial's and its substitutes' 0.556, and a little)
TOLERANZ = 6           # px by which tops of one row may differ


def _mindestbreite(c):
    """The least width in px a control needs at the phone's sizes. A label
    that shows results says in its layout which is the widest it can show
    ("laengsterText"): it gets the room of that one on one line, at the
    width of a digit (the widest of the text font's usual characters)."""
    text = c.get(K.TEXT) or ""
    art = c[K.KLASSE]
    wort = max((len(w) for w in text.split()), default=0)
    if c.get(K.LAENGSTER_TEXT):
        gross = abs(c.get(K.SCHRIFTHOEHE, -11)) >= A.GROSSE_SCHRIFT_AB
        groesse = A.FLUSS_SCHRIFT_GROSS if gross else A.FLUSS_SCHRIFT
        return max(wort * ZEICHEN, len(c[K.LAENGSTER_TEXT]) * ZIFFER * groesse + 8)
    if art == "TButton":
        return len(text) * ZEICHEN + 24
    if art == "TEdit":
        return 96
    if art == "TComboBox":
        return 128
    if art in ("TRadioGroup", "TGroupBox"):
        return 150
    if art in ("TCheckBox", "TRadioButton"):
        return wort * ZEICHEN + 36
    if art in ("TImage", "TTabelle"):
        return BREITE
    # A label without text shows a result later: room for a number.
    return max(wort, 0 if text else 7) * ZEICHEN


def fluss(controls, breite):
    """Gives each top-level control K.FLUSS: [row, first column, columns].

    Controls whose tops align form a row; rows follow in top order, items in
    left order. A question label above its field gets the row just before the
    field's; one beside it joins the field's row. Radio buttons stacked at one
    left edge stay together, one a row, where the first of them stands. An
    item spans from its left edge to the next item's, so rows of one table
    keep their columns.
    """
    oben = [c for c in controls if K.ELTERN not in c]
    name = {c[K.NAME]: c for c in oben}
    plaetze = []  # (top, tier, left, control, alone)
    stapel = {}
    for c in oben:
        x, y, w, h = c[K.LAGE]
        if c[K.KLASSE] == "TRadioButton":
            stapel.setdefault(x, []).append(c)
            continue
        feld = name.get(c.get(K.FELD))
        if c[K.KLASSE] == "TLabel" and feld is not None:
            if y + h <= feld[K.LAGE][1] + 2:
                plaetze.append((feld[K.LAGE][1], -1, x, c, False))
            else:
                plaetze.append((feld[K.LAGE][1], 0, x, c, False))
            continue
        plaetze.append((y, 0, x, c, False))
    for knoepfe in stapel.values():
        knoepfe.sort(key=lambda c: c[K.LAGE][1])
        for i, c in enumerate(knoepfe):
            plaetze.append((knoepfe[0][K.LAGE][1] + i * 0.01, 0, knoepfe[0][K.LAGE][0], c, True))
    plaetze.sort(key=lambda p: (p[0], p[1], p[2]))

    zeilen = []
    for p in plaetze:
        z = zeilen[-1] if zeilen else None
        if z and not p[4] and not z[0][4] and p[1] == z[0][1] and p[0] <= z[0][0] + TOLERANZ:
            z.append(p)
        else:
            zeilen.append([p])

    # Rows with the same left edges are one table: they share least widths,
    # so their columns stay one above the other.
    mindest = {}
    for zeile in zeilen:
        zeile.sort(key=lambda p: p[2])
        kante = tuple(p[2] for p in zeile)
        m = [min(SPALTEN, math.ceil(_mindestbreite(p[3]) * SPALTEN / BREITE)) for p in zeile]
        mindest[kante] = [max(a, b) for a, b in zip(mindest.get(kante, m), m)]
    nummer = 0
    for zeile in zeilen:
        for teil in _teile(zeile, mindest[tuple(p[2] for p in zeile)], breite):
            nummer += 1
            for c, start, spalten in teil:
                c[K.FLUSS] = [nummer, start, spalten]


def _teile(zeile, mindest, breite):
    """A row as one or more grid rows: [(control, first column, columns)].
    Each item gets its least width and a share of the rest by its span."""
    teile, teil, summe = [], [], 0
    for p, m in zip(zeile, mindest):
        if teil and summe + m > SPALTEN:
            teile.append(teil)
            teil, summe = [], 0
        teil.append((p, m))
        summe += m
    teile.append(teil)
    ergebnis = []
    for teil in teile:
        kanten = [0] + [p[2] for p, _ in teil[1:]] + [breite]
        spannen = [max(1, kanten[i + 1] - kanten[i]) for i in range(len(teil))]
        rest = SPALTEN - sum(m for _, m in teil)
        spalten = [m + rest * s // sum(spannen) for (_, m), s in zip(teil, spannen)]
        spalten[-1] += SPALTEN - sum(spalten)
        start, aus = 1, []
        for (p, _), n in zip(teil, spalten):
            aus.append((p[3], start, n))
            start += n
        ergebnis.append(aus)
    return ergebnis


def dom(pfad, unit, vorab=None):
    klasse, wurzel = _lies(pfad)
    ui_ordner = os.path.dirname(os.path.abspath(pfad))
    form = wurzel.find("widget")
    controls = []
    daten = {K.FENSTERNAME: form.get("name"), K.STEUERELEMENTE: controls,
             K.TABFOLGE: [t.text for t in wurzel.findall("tabstops/tabstop")]}
    for prop in form.findall("property"):
        if prop.get("name") in FENSTER_KURZ:
            daten[FENSTER_KURZ[prop.get("name")]] = _wert(prop, ui_ordner)

    def sammle(w, eltern):
        for kind in w.findall("widget"):
            controls.append(_element(kind, eltern, ui_ordner))
            sammle(kind, kind.get("name"))
    sammle(form, None)
    breite = daten[K.LAGE][2] - A.RAHMEN_BREITE
    raum(controls, breite)
    fluss(controls, breite)
    text = json.dumps(daten, ensure_ascii=False, separators=(",", ":"))
    if vorab:
        _schreibe(vorab, text + "\n" if vorab.endswith(".json") else
                  "// Generated from %s.ui by scripts/formular.py; do not edit.\nRZ.vorab(%s);\n" % (unit, text))
        text = json.dumps({K.VORAB: daten[K.FENSTERNAME]})
    return (KOPF + "#include \"Formular_%s.h\"\n\n"
            "#include \"FensterDom.h\"\n\n"
            "const rz::Formular Formular_%s{R\"rzlayout(%s)rzlayout\"};\n") % (unit, unit, unit, text)


def main(argv):
    if len(argv) not in (4, 5) or argv[1] not in ("--qt", "--dom") or len(argv) == 5 and argv[1] != "--dom":
        sys.stderr.write(__doc__)
        return 2
    modus, pfad, ziel = argv[1:4]
    unit = os.path.splitext(os.path.basename(pfad))[0]
    if modus == "--qt":
        text = qt(pfad, unit)
    else:
        text = dom(pfad, unit, argv[4] if len(argv) == 5 else None)
    _schreibe(ziel, text)
    _schreibe(os.path.splitext(ziel)[0] + ".h", deklaration(unit))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
