#!/usr/bin/env python3
"""Writes the page's shell: the program's icon inside it, so that the page
asks no server for /favicon.ico, the look that naht.py declares in place of
the style's @NAME@ marks, and the DOM side (its scripts in order, the main
menu's layout last) as the first script, which draws the menu before the
program loads.

    shell.py platform/dom/shell.html packaging/icons/ri-razave-48.png build-web/app/shell.html \
        platform/dom/entpacke.js platform/dom/fenster/gemeinsam.js build-web/platform/naht/naht.js ... vorab.js
"""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile

import naht

# Debian's terser (node-terser) shrinks the scripts: their comments and long
# names are for the reader of the source, not for the phone that loads them.
KLEIN = """
require('terser').minify(require('fs').readFileSync(0, 'utf8'), JSON.parse(process.argv[1]))
  .then(function (r) { process.stdout.write(r.code); },
        function (e) { console.error(String(e)); process.exit(1); });
"""
# ECMAScript 5 in, ECMAScript 5 out: this script is what tells an old
# browser what it lacks. Names at the top level stay, as the program calls
# them (Module, RZ, rzEntpacke).
FENSTER = {"ecma": 5, "compress": {"passes": 2}, "mangle": True, "format": {"comments": False}}


def verkleinert(skript, optionen=None):
    umgebung = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    return subprocess.run(["node", "-e", KLEIN, json.dumps(optionen or FENSTER)], input=skript,
                          capture_output=True, text=True, check=True, env=umgebung).stdout


def gepackt(daten):
    """The bytes gzipped, as base64. Debian's zopfli searches longer than
    zlib does for the same format, which the browser and entpacke.js unpack
    alike: the module comes out 5% smaller. Its output has no time and no
    name in it, so that a build gives the same page each time."""
    with tempfile.NamedTemporaryFile(suffix=".bin") as f:
        f.write(daten)
        f.flush()
        gz = subprocess.run(["zopfli", "--gzip", "-c", f.name], capture_output=True, check=True).stdout
    return base64.b64encode(gz).decode("ascii")


def eng(stil):
    """The style without the spaces a browser does not need: none around
    braces, semicolons, commas and ">", none after a colon, no line breaks.
    (Its only quoted texts, font names and a picture, have none there.)"""
    stil = re.sub(r"\n\s*", "", stil)
    stil = re.sub(r"\s*([{};,>])\s*", r"\1", stil)
    return re.sub(r":\s+", ":", stil)


def main(vorlage, symbol, ziel, *skripte):
    einsetzen = naht.css()
    with open(symbol, "rb") as f:
        einsetzen["@SYMBOL@"] = "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")
    skript = ""
    for pfad in skripte:
        with open(pfad, encoding="utf-8") as f:
            skript += f.read()
    einsetzen["@FENSTER@"] = verkleinert(skript)
    with open(vorlage, encoding="utf-8") as f:
        text = f.read()
    # The style's comments and layout are for its reader.
    text = re.sub(r"/\*.*?\*/\n?", "", text, flags=re.S)
    text = re.sub(r"<style>.*?</style>", lambda m: eng(m.group(0)), text, flags=re.S)
    for marke in ("@SYMBOL@", "@FENSTER@"):
        if marke not in text:
            raise SystemExit("%s: no %s to replace" % (vorlage, marke))
    unbekannt = set(re.findall(r"@[A-Z_]+@", text)) - set(einsetzen)
    if unbekannt:
        raise SystemExit("%s: naht.py declares no %s" % (vorlage, ", ".join(sorted(unbekannt))))
    for marke, wert in einsetzen.items():
        text = text.replace(marke, wert)
    with open(ziel, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
