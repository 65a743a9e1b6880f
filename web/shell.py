#!/usr/bin/env python3
"""Writes the page's shell with the program's icon inside it, so that the
page asks no server for /favicon.ico.

    shell.py web/shell.html packaging/icons/ri-razave-48.png build-web/shell.html
"""
import base64
import sys


def main(vorlage, symbol, ziel):
    with open(symbol, "rb") as f:
        daten = "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")
    with open(vorlage, encoding="utf-8") as f:
        text = f.read()
    if "@SYMBOL@" not in text:
        raise SystemExit("%s: no @SYMBOL@ to replace" % vorlage)
    with open(ziel, "w", encoding="utf-8") as f:
        f.write(text.replace("@SYMBOL@", daten))


if __name__ == "__main__":
    main(*sys.argv[1:4])
