#!/usr/bin/env python3
"""What the page's C++ and its script agree on, and the look both back ends
share, said once here:

  Layout    the keys of a window's layout data, which scripts/formular.py
            writes and the page's script reads;
  WERTE     the names of a control's states that C++ reads and sets through
            RZ.wert and RZ.setzeWert;
  Aussehen  sizes, colours and texts that the desktop, the page's script,
            its style and the layout writer must not each have a copy of;
  FARBEN    the layouts' colour names, as the desktop and the page draw them.

Run as a script, it writes them for the build:

    naht.py DIR    DIR/Naht.h for C++ (both back ends), DIR/naht.js for the
                   page's script (a part of its closure, see fenster/gemeinsam.js)

formular.py and shell.py import it; shell.py puts the look into the page's
style in place of its @NAME@ marks (css()).
"""
import json
import os
import sys


class Layout:
    """Keys of the layout data. The script reads a key only through its name
    here (c[LAGE]), so a misspelt name throws rather than reading nothing."""
    # A window.
    FENSTERNAME = "name"            # its object name, the id of its dialog
    STEUERELEMENTE = "controls"     # its controls, each before its children
    TABFOLGE = "tabs"               # its controls' names in tab order
    ERSTER_FOKUS = "active"         # the control that has the focus when it first opens
    ESCAPE_SCHLIESST = "esc"        # Escape closes it (a window that only shows)
    VORAB = "vorab"                 # in place of a layout, its window's name: the layouts come with the page's script
    # A window and a control.
    LAGE = "g"                      # [left, top, width, height] in px; a window's with its frame
    TEXT = "t"                      # a control's text or caption, a window's title
    # A control.
    KLASSE = "k"                    # its class: TLabel, TEdit, TButton, ...
    NAME = "n"                      # its object name
    ELTERN = "p"                    # the group box it lies in
    FARBE = "c"                     # its text colour's name (FARBEN)
    SCHRIFTHOEHE = "fh"             # its font's height in px, negative as the layouts give it
    SCHRIFTSTIL = "fs"              # fsBold, fsUnderline
    UMBRUCH = "ww"                  # a label that breaks its text into lines
    AUTOGROESSE = "as"              # false: a label that keeps its designed size
    EINTRAEGE = "items"             # a drop-down box's or radio group's entries
    INDEX = "ii"                    # the entry chosen at first
    SPALTEN = "cols"                # a radio group's columns; a table's column headings
    ZEILEN = "rows"                 # a table's row headings
    VORGABE = "def"                 # the default button, which Enter clicks
    AKTIV = "en"                    # false: disabled at first
    SICHTBAR = "vis"                # false: hidden at first
    FELD = "buddy"                  # the field a label asks for
    NUR_LESEN = "ro"                # a field that only shows
    HOECHSTLAENGE = "ml"            # the characters a field takes
    BILD = "pix"                    # a picture, as a data: URL
    VORLESENAME = "an"              # the name a screen reader reads
    VORLESETEXT = "ad"              # the description a screen reader reads
    MARKIERT = "chk"                # a check box or radio button checked at first
    BESCHREIBT_FENSTER = "besch"    # a label that describes its window to a screen reader
    LAENGSTER_TEXT = "lt"           # the widest text a result label can show
    RAUM = "r"                      # a one-line label's designed room, px (formular.raum)
    FLUSS = "fl"                    # [row, first column, columns] in a flowing window (formular.fluss)


# A control's states by name: shown, enabled, checked, the chosen entry (of
# a drop-down box or radio group), and, to set only, the focus, the focus
# with the field's text selected, and the mark of a drop-down box whose text
# is no entry.
WERTE = ("sichtbar", "aktiv", "markiert", "eintrag", "fokus", "fokusMitAuswahl", "ungueltig", "bedienbar", "anzahl")


# The layouts' colour names: the desktop's exact colours, and the page's.
# Two differ on purpose: on the windows' navy ground, red #f00 reaches a
# contrast of only 4.0:1 and green #008000 3.1:1, below the 4.5:1 that the
# page's accessibility checks (axe, Lighthouse) ask of text; #ff4040 (4.6:1)
# and #00a000 (4.6:1) are the nearest that pass. A name not here is black.
FARBEN = {
    "clBlack": ("#000000", "#000"),
    "clWindowText": ("#000000", "#000"),
    "clNavy": ("#000080", "#000080"),
    "clAqua": ("#00ffff", "#0ff"),
    "clRed": ("#ff0000", "#ff4040"),
    "clWhite": ("#ffffff", "#fff"),
    "clGreen": ("#008000", "#00a000"),
    "clYellow": ("#ffff00", "#ff0"),
    "clLime": ("#00ff00", "#0f0"),
    "clSilver": ("#c0c0c0", "#c0c0c0"),
}


class Aussehen:
    # A layout gives a window's outer size with a usual frame; its client
    # area is this much smaller.
    RAHMEN_BREITE = 8
    RAHMEN_HOEHE = 34
    # A flowing window (a phone's, or a screen narrower than the layout): its
    # controls in the layout's rows on a grid of RASTER columns, FLUSSRAND px
    # round its content, text of FLUSS_SCHRIFT px, and FLUSS_SCHRIFT_GROSS px
    # where the layout's font is GROSSE_SCHRIFT_AB px or more.
    RASTER = 60
    FLUSSRAND = 12
    FLUSS_SCHRIFT = 16
    FLUSS_SCHRIFT_GROSS = 18
    GROSSE_SCHRIFT_AB = 13
    # Px kept clear, with a mouse, of an overlay scroll bar, which takes the
    # clicks near the content's right edge (WebKitGTK's: 21 px).
    ROLLRAND = 24
    # A drop-down box whose text is no entry: tinted, framed in the page's
    # red, and with this tip for the mouse and a screen reader.
    UNGUELTIG_TEXT = "Ungültig: kein Eintrag der Liste"
    UNGUELTIG_GRUND = "#ffd8d8"
    UNGUELTIG_RAND = FARBEN["clRed"][1]
    # A table cell marked (the best contract in the comparison).
    HERVORGEHOBEN = "#c8f0c8"


def _konstanten(klasse):
    return [(n, w) for n, w in vars(klasse).items() if n.isupper()]


def css():
    """The look for the page's style, by the marks it stands for there
    (@RASTER@ ...). A flowing window's content keeps its padding and the
    scroll bar's room beside it."""
    werte = {"@%s@" % n: str(w) for n, w in _konstanten(Aussehen)}
    werte["@ROLLRAND_IM_FLUSS@"] = str(Aussehen.FLUSSRAND + Aussehen.ROLLRAND)
    return werte


KOPF = "Generated from platform/dom/naht.py; do not edit."


def _cpp_wert(w):
    if isinstance(w, int):
        return "int", str(w)
    if w.startswith("#") and len(w) == 7:
        return "unsigned", "0x" + w[1:]
    return "const char*", json.dumps(w, ensure_ascii=False)


def cpp():
    zeilen = ["// " + KOPF, "#pragma once", "", "namespace rz::naht {", "",
              "// A control's states, by the names RZ.wert and RZ.setzeWert take.", "namespace wert {"]
    zeilen += ["inline constexpr const char* %s = \"%s\";" % (w, w) for w in WERTE]
    zeilen += ["}  // namespace wert", "", "// The look both back ends share; colours as 0xRRGGBB."]
    zeilen += ["inline constexpr %s %s = %s;" % (_cpp_wert(w)[0], n, _cpp_wert(w)[1]) for n, w in _konstanten(Aussehen)]
    zeilen += ["", "// The layouts' colour names as the desktop draws them.",
               "struct Farbe {", "    const char* name;", "    unsigned rgb;", "};",
               "inline constexpr Farbe FARBEN[] = {"]
    zeilen += ["    {\"%s\", 0x%s}," % (n, d[1:]) for n, (d, _) in FARBEN.items()]
    zeilen += ["};", "", "}  // namespace rz::naht", ""]
    return "\n".join(zeilen)


def js():
    def wert(w):
        return json.dumps(w, ensure_ascii=False)
    zeilen = ["  // " + KOPF, "  // The layout data's keys, the look, the page's colours by name, and the",
              "  // states C++ reads and sets by name (WERT.sichtbar ...)."]
    zeilen += ["  var %s = %s;" % (n, wert(w)) for n, w in _konstanten(Layout) + _konstanten(Aussehen)]
    zeilen.append("  var FARBEN = { %s };" % ", ".join("%s: %s" % (n, wert(s)) for n, (_, s) in FARBEN.items()))
    zeilen.append("  var WERT = { %s };" % ", ".join("%s: %s" % (w, wert(w)) for w in WERTE))
    return "\n".join(zeilen) + "\n"


def schreibe(ziel, text):
    # Rewritten only when changed, so dependants are not rebuilt for nothing.
    if os.path.exists(ziel):
        with open(ziel, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(ziel, "w", encoding="utf-8") as f:
        f.write(text)


def main(ordner):
    os.makedirs(ordner, exist_ok=True)
    schreibe(os.path.join(ordner, "Naht.h"), cpp())
    schreibe(os.path.join(ordner, "naht.js"), js())


if __name__ == "__main__":
    main(*sys.argv[1:])
