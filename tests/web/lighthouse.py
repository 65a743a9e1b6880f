"""Lighthouse on the page, served on 127.0.0.1, as a phone (RZ_LIGHTHOUSE_LAEUFE
runs, 3 unless set) and as a desktop: prints each category's score and the
phone's load figures, and fails below 1.0 in accessibility, best practices
and SEO. Lighthouse comes from tests/web/package-lock.json.

    /usr/bin/python3 tests/web/lighthouse.py build-web/ri-razave.html
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite import CHROMIUM, HIER, Server  # noqa: E402

LIGHTHOUSE = os.path.join(HIER, "node_modules", ".bin", "lighthouse")
PFLICHT = ("accessibility", "best-practices", "seo")
KATEGORIEN = ("performance",) + PFLICHT
# The load figures printed beside the scores, in ms.
MESSWERTE = (("first-contentful-paint", "FCP"), ("largest-contentful-paint", "LCP"),
             ("total-blocking-time", "TBT"), ("speed-index", "speed index"))


def pruefe(url, form):
    """The scores of one run, and the audits that fell short in the required categories."""
    with tempfile.TemporaryDirectory(prefix="rz-lighthouse-") as ordner:
        bericht = os.path.join(ordner, "bericht.json")
        befehl = [LIGHTHOUSE, url, "--quiet", "--output=json", "--output-path=" + bericht,
                  "--only-categories=" + ",".join(KATEGORIEN),
                  "--chrome-flags=" + " ".join(CHROMIUM + ["--user-data-dir=" + os.path.join(ordner, "profil")])]
        if form == "desktop":
            befehl.append("--preset=desktop")
        # Lighthouse asks for /robots.txt by a request from inside the page,
        # which the page's policy refuses (connect-src 'none'). The file is
        # the server's, not the page's, and the test server has none.
        befehl.append("--skip-audits=robots-txt")
        umgebung = dict(os.environ, CHROME_PATH=os.environ.get("CHROME_PATH", "/usr/bin/chromium"))
        subprocess.run(befehl, check=True, env=umgebung)
        with open(bericht, encoding="utf-8") as f:
            b = json.load(f)
    punkte = {k: b["categories"][k]["score"] for k in KATEGORIEN}
    werte = {name: b["audits"][a]["numericValue"] for a, name in MESSWERTE}
    maengel = []
    for k in PFLICHT:
        for ref in b["categories"][k]["auditRefs"]:
            a = b["audits"][ref["id"]]
            if ref["weight"] and a["score"] is not None and a["score"] < 1:
                maengel.append("%s: %s" % (k, a["id"]))
    return punkte, werte, maengel


def main(pfad):
    fehler = 0
    laeufe = int(os.environ.get("RZ_LIGHTHOUSE_LAEUFE", "3"))
    with Server(os.path.dirname(os.path.abspath(pfad))) as url:
        for form in ["mobile"] * laeufe + ["desktop"]:
            punkte, werte, maengel = pruefe(url + os.path.basename(pfad), form)
            print("%-8s %s" % (form, ", ".join("%s %.2f" % (k, v) for k, v in punkte.items())))
            print("         " + ", ".join("%s %.0f ms" % (k, v) for k, v in werte.items()))
            for m in maengel:
                print("         falls short:", m)
            fehler += any(punkte[k] < 1 for k in PFLICHT)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
