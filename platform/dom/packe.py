#!/usr/bin/env python3
"""Packs the program inside the built page. Emscripten embeds the
WebAssembly module as the base64 of the raw module; gzipped first, that text
is well under half as long, and the page's script unpacks it
(Module.instantiateWasm). And the program's script becomes inert text that
the page's script runs once the main menu is drawn, shrunk as a whole: every
name at its top level is shortened but those the page's own script calls
(and wasmBinaryFile, by which the module is found). The text is a comment
("<!--rz-programm ..."), which a browser reads past faster than a script's
text: most of the page is this text, and it is read before the menu is drawn.

    packe.py build-web/ri-razave.html
"""
import base64
import re
import sys

from shell import gepackt, verkleinert

ROH = re.compile(r'wasmBinaryFile="data:application/octet-stream;base64,([A-Za-z0-9+/=]*)"')
GEPACKT = re.compile(r'wasmBinaryFile="data:application/gzip;base64,[A-Za-z0-9+/=]*"')
# The comment that holds the program's script; laden.js finds it by this.
KOMMENTAR = "<!--rz-programm\n"
# What the page's own script calls of the program's by name (zustand.js).
GERUFEN = ["Module", "_malloc", "_free", "stringToUTF8", "lengthBytesUTF8", "wasmBinaryFile"]
PROGRAMM = {"toplevel": True, "compress": {"passes": 2, "top_retain": GERUFEN}, "mangle": {"reserved": GERUFEN},
            "format": {"comments": False}}


def main(pfad):
    with open(pfad, encoding="utf-8") as f:
        text = f.read()
    treffer = ROH.findall(text)
    if len(treffer) != 1:
        raise SystemExit("%s: expected one embedded module, found %d" % (pfad, len(treffer)))
    modul = gepackt(base64.b64decode(treffer[0]))
    text = ROH.sub(lambda m: 'wasmBinaryFile="data:application/gzip;base64,%s"' % modul, text)
    start = text.rindex("<script>", 0, text.index("wasmBinaryFile="))
    ende = text.index("</script>", start)
    skript = verkleinert(text[start + len("<script>"):ende], PROGRAMM)
    if len(GEPACKT.findall(skript)) != 1:
        raise SystemExit("%s: the shrunk program lost its module" % pfad)
    # What would end the comment early (or a browser would take for its end).
    if "-->" in skript or "--!>" in skript:
        raise SystemExit("%s: the shrunk program has a comment's end in it" % pfad)
    text = text[:start] + KOMMENTAR + skript + "-->" + text[ende + len("</script>"):]
    with open(pfad, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv[1])
