#!/usr/bin/env python3
"""Packs the program inside the built page. Emscripten embeds the
WebAssembly module as the base64 of the raw module; gzipped first, that text
is well under half as long, and the page's script unpacks it
(Module.instantiateWasm). And the program's script becomes inert text
("rz-programm") that the page's script runs once the main menu is drawn.

    packe.py build-web/ri-razave.html
"""
import base64
import gzip
import re
import sys

ROH = re.compile(r'wasmBinaryFile="data:application/octet-stream;base64,([A-Za-z0-9+/=]*)"')


def main(pfad):
    with open(pfad, encoding="utf-8") as f:
        text = f.read()
    treffer = ROH.findall(text)
    if len(treffer) != 1:
        raise SystemExit("%s: expected one embedded module, found %d" % (pfad, len(treffer)))
    modul = base64.b64decode(treffer[0])
    gepackt = base64.b64encode(gzip.compress(modul, 9, mtime=0)).decode("ascii")
    text = ROH.sub(lambda m: 'wasmBinaryFile="data:application/gzip;base64,%s"' % gepackt, text)
    start = text.rindex("<script>", 0, text.index("wasmBinaryFile="))
    text = text[:start] + '<script type="text/plain" id="rz-programm">' + text[start + len("<script>"):]
    with open(pfad, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv[1])
