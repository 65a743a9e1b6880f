#!/usr/bin/env python3
"""Writes a window's layout header Formular_<Unit>.h from resources/<Unit>.ui.

The .ui file is the one layout source of both front ends:
  --qt   the header wraps uic's setupUi (uic reads the same file);
  --dom  the header holds the layout as data for the browser back end:
         every control with its kind, name, geometry, texts, font, colour,
         flags and items, and the window's caption, size, tab order, default
         button and first focus.

    formular.py --qt|--dom resources/Unit2.ui build/Formular_Unit2.h
"""
import base64
import json
import os
import struct
import sys
import xml.etree.ElementTree as ET
import zlib


def _lies(pfad):
    wurzel = ET.parse(pfad).getroot()
    return wurzel.findtext("class"), wurzel


def qt(pfad, unit, ziel):
    klasse, _ = _lies(pfad)
    return (
        "// Generated from %s.ui by scripts/formular.py; do not edit.\n"
        "#pragma once\n"
        "#include \"platform/Fenster.h\"\n"
        "#include \"ui_%s.h\"\n\n"
        "inline constexpr rz::Formular Formular_%s{[](QDialog* dialog) {\n"
        "    Ui::%s layout;\n"
        "    layout.setupUi(dialog);\n"
        "}};\n" % (unit, unit, unit, klasse))


def _png_aus_bmp(pfad):
    """An uncompressed 24-bit BMP as a PNG (smaller, and drawn the same)."""
    with open(pfad, "rb") as f:
        daten = f.read()
    start, = struct.unpack_from("<I", daten, 10)
    breite, hoehe, _, bits = struct.unpack_from("<iiHH", daten, 18)
    if bits != 24:
        raise SystemExit("%s: only 24-bit pictures are supported" % pfad)
    zeile = (breite * 3 + 3) & ~3
    roh = bytearray()
    for y in range(abs(hoehe)):
        quelle = y if hoehe < 0 else hoehe - 1 - y
        z = daten[start + quelle * zeile:start + quelle * zeile + breite * 3]
        roh.append(0)
        for x in range(breite):
            b, g, r = z[3 * x:3 * x + 3]
            roh += bytes((r, g, b))

    def block(art, inhalt):
        return struct.pack(">I", len(inhalt)) + art + inhalt + struct.pack(">I", zlib.crc32(art + inhalt))
    png = (b"\x89PNG\r\n\x1a\n" + block(b"IHDR", struct.pack(">IIBBBBB", breite, abs(hoehe), 8, 2, 0, 0, 0))
           + block(b"IDAT", zlib.compress(bytes(roh), 9)) + block(b"IEND", b""))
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


# The properties the page uses, by their short names in the layout data.
KURZ = {"geometry": "g", "text": "t", "title": "t", "fontColor": "c", "fontHeight": "fh", "fontStyle": "fs",
        "wordWrap": "ww", "autoSize": "as", "items": "items", "itemIndex": "ii", "columns": "cols",
        "default": "def", "enabled": "en", "visible": "vis", "buddy": "buddy", "readOnly": "ro",
        "maxLength": "ml", "pixmap": "pix", "accessibleName": "an", "accessibleDescription": "ad",
        "checked": "chk"}


def _element(w, eltern, ui_ordner):
    e = {"k": w.get("class"), "n": w.get("name")}
    if eltern:
        e["p"] = eltern
    for prop in w.findall("property"):
        name = prop.get("name")
        if name in KURZ:
            e[KURZ[name]] = _wert(prop, ui_ordner)
    items = [i.findtext("property/string") or "" for i in w.findall("item")]
    if items:
        e["items"] = items
    return e


def dom(pfad, unit):
    klasse, wurzel = _lies(pfad)
    ui_ordner = os.path.dirname(os.path.abspath(pfad))
    form = wurzel.find("widget")
    daten = {"name": form.get("name"), "controls": [], "tabs": [t.text for t in wurzel.findall("tabstops/tabstop")]}
    for prop in form.findall("property"):
        name = prop.get("name")
        if name == "geometry":
            daten["g"] = _wert(prop, ui_ordner)
        elif name == "windowTitle":
            daten["t"] = _wert(prop, ui_ordner)
        elif name == "activeControl":
            daten["active"] = _wert(prop, ui_ordner)

    def sammle(w, eltern):
        for kind in w.findall("widget"):
            daten["controls"].append(_element(kind, eltern, ui_ordner))
            sammle(kind, kind.get("name"))
    sammle(form, None)
    text = json.dumps(daten, ensure_ascii=False, separators=(",", ":"))
    return ("// Generated from %s.ui by scripts/formular.py; do not edit.\n"
            "#pragma once\n"
            "#include \"platform/Fenster.h\"\n\n"
            "inline constexpr rz::Formular Formular_%s{R\"rzlayout(%s)rzlayout\"};\n" % (unit, unit, text))


def main(argv):
    if len(argv) != 4 or argv[1] not in ("--qt", "--dom"):
        sys.stderr.write(__doc__)
        return 2
    modus, pfad, ziel = argv[1:]
    unit = os.path.splitext(os.path.basename(pfad))[0]
    if modus == "--qt":
        text = qt(pfad, unit, ziel)
    else:
        text = dom(pfad, unit)
    # Rewritten only when changed, so dependants are not rebuilt for nothing.
    if os.path.exists(ziel):
        with open(ziel, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    with open(ziel, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
