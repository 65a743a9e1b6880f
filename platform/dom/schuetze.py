#!/usr/bin/env python3
"""Locks the built page down, its last build step: a Content-Security-Policy
as the first element of its head. Whatever reaches the page from outside,
through a link or the browser's storage, must not be able to run a script
or send anything anywhere:

- scripts: only the page's own, each by the sha256 of its text (the first
  script, and the program's, which laden.js runs from the text of the
  "rz-programm" comment through a script element it creates), and
  WebAssembly, which a policy blocks unless it allows 'wasm-unsafe-eval';
- its style by the sha256 of its text (the page's scripts set styles through
  the element's style properties, which no policy restricts);
- pictures only as data: URLs (the icon, the drop-down arrow, a window's
  pictures), where the page has any;
- nothing else: no request of any kind, no form sent, no other base for
  relative links, no plug-in.

The hashes are of the texts as they are in the page after packe.py, so
this runs after it.

    schuetze.py build-web/ri-razave.html
"""
import base64
import hashlib
import re
import sys

from packe import KOMMENTAR

SKRIPT = re.compile(r"<script([^>]*)>(.*?)</script>", re.S)
STIL = re.compile(r"<style([^>]*)>(.*?)</style>", re.S)
# The one script that does not run where it stands, a comment's text that
# laden.js runs (packe.py).
PROGRAMM = re.compile(re.escape(KOMMENTAR) + r"(.*?)-->", re.S)
# A browser finds the page's encoding only in its first 1024 bytes.
KODIERUNG = '<meta charset="utf-8">'


def hash_von(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")


def richtlinie(seite):
    """The policy for the page's text."""
    # A browser hashes the text as parsed, with every line ending made "\n".
    if "\r" in seite:
        raise SystemExit("the page has a carriage return: a browser would hash its scripts otherwise")
    programm = PROGRAMM.findall(seite)
    if len(programm) != 1:
        raise SystemExit("expected the program's script once: packe.py runs first")
    skripte = [hash_von(programm[0])]
    seite = PROGRAMM.sub("", seite)
    for attribute, text in SKRIPT.findall(seite):
        if attribute:
            raise SystemExit("a script with <script%s>: the page runs none but its own inline ones" % attribute)
        skripte.append(hash_von(text))
    stile = []
    for attribute, text in STIL.findall(seite):
        if attribute:
            raise SystemExit("a style with <style%s>" % attribute)
        stile.append(hash_von(text))
    # What the policy refuses in the markup: event handlers and style
    # attributes (the texts of scripts and style aside).
    markup = STIL.sub("", SKRIPT.sub("", seite))
    verboten = re.findall(r"<[a-z][^>]*\s(?:on[a-z]+|style)=", markup)
    if verboten:
        raise SystemExit("the policy would refuse %s" % verboten[0])
    return "; ".join([
        "default-src 'none'",
        "script-src %s 'wasm-unsafe-eval'" % " ".join(skripte),
        "style-src %s" % (" ".join(stile) or "'none'"),
    ] + (["img-src data:"] if "data:image/" in seite else []) + [
        "connect-src 'none'",
        "form-action 'none'",
        "base-uri 'none'",
        "object-src 'none'",
    ])


def main(pfad):
    with open(pfad, encoding="utf-8", newline="") as f:
        seite = f.read()
    if "Content-Security-Policy" in seite[:seite.index("</head>")]:
        raise SystemExit("%s: already has a policy" % pfad)
    kopf = seite.index("<head>\n") + len("<head>\n")
    seite = (seite[:kopf] + '<meta http-equiv="Content-Security-Policy" content="%s">\n' % richtlinie(seite)
             + seite[kopf:])
    if seite.encode("utf-8").find(KODIERUNG.encode("ascii"), 0, 1024 - len(KODIERUNG)) < 0:
        raise SystemExit("%s: the policy pushes %s past the first 1024 bytes" % (pfad, KODIERUNG))
    with open(pfad, "w", encoding="utf-8", newline="") as f:
        f.write(seite)


if __name__ == "__main__":
    main(sys.argv[1])
