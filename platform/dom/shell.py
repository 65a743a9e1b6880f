#!/usr/bin/env python3
"""Writes the page's shell: the program's icon inside it, so that the page
asks no server for /favicon.ico, and the DOM side (its scripts in order, the
main menu's layout last) as the first script, which draws the menu before
the program loads.

    shell.py platform/dom/shell.html packaging/icons/ri-razave-48.png build-web/app/shell.html \
        platform/dom/entpacke.js platform/dom/fenster.js vorab.js
"""
import base64
import sys


def main(vorlage, symbol, ziel, *skripte):
    with open(symbol, "rb") as f:
        einsetzen = {"@SYMBOL@": "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")}
    skript = ""
    for pfad in skripte:
        with open(pfad, encoding="utf-8") as f:
            skript += f.read()
    einsetzen["@FENSTER@"] = skript
    with open(vorlage, encoding="utf-8") as f:
        text = f.read()
    for marke, wert in einsetzen.items():
        if marke not in text:
            raise SystemExit("%s: no %s to replace" % (vorlage, marke))
        text = text.replace(marke, wert)
    with open(ziel, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
