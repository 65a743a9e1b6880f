"""What the built page asks of a browser stays what the README promises
(Safari 16, Firefox 102, Chrome 97; tests/web/aelteste.js): its program is
a WebAssembly 1.0 module that uses no later feature, and its scripts are
ECMAScript 2017 at most, the first script (which tells an old browser what
it lacks) ECMAScript 5. And the policy the page carries lets run its own
scripts and nothing else, and lets it load nothing.

    RZ_SEITE=build-web/ri-razave.html /usr/bin/python3 -m unittest tests/web/test_anspruch.py
"""
import base64
import gzip
import hashlib
import html.parser
import os
import re
import subprocess
import tempfile
import unittest

HIER = os.path.dirname(os.path.abspath(__file__))
SEITE = os.environ.get("RZ_SEITE", os.path.join(HIER, "..", "..", "build-web", "ri-razave.html"))
ACORN = "/usr/share/nodejs/acorn"

# Every feature after WebAssembly 1.0 that wabt can check for.
SPAETER = ["--disable-mutable-globals", "--disable-saturating-float-to-int", "--disable-sign-extension",
           "--disable-simd", "--disable-multi-value", "--disable-bulk-memory", "--disable-reference-types"]

# The ECMAScript version a script parses as, the lowest that takes it.
FASSUNG = """
const acorn = require(process.argv[1]);
const text = require('fs').readFileSync(0, 'utf8');
for (const v of [5, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024]) {
  try { acorn.parse(text, { ecmaVersion: v }); console.log(v); process.exit(0); } catch (e) {}
}
console.log('none');
"""


class Anspruch(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(SEITE, encoding="utf-8") as f:
            cls.seite = f.read()

    def test_the_module_is_webassembly_1_0(self):
        gepackt = re.search(r'wasmBinaryFile="data:application/gzip;base64,([A-Za-z0-9+/=]*)"', self.seite)
        self.assertTrue(gepackt, "no embedded module")
        with tempfile.NamedTemporaryFile(suffix=".wasm") as modul:
            modul.write(gzip.decompress(base64.b64decode(gepackt.group(1))))
            modul.flush()
            pruefung = subprocess.run(["wasm-validate"] + SPAETER + [modul.name], capture_output=True, text=True)
        self.assertEqual(pruefung.returncode, 0, pruefung.stderr)

    def test_the_scripts_are_ecmascript_2017_the_first_es5(self):
        skripte = re.findall(r"<script[^>]*>(.*?)</script>", self.seite, re.S) + \
            re.findall(r"<!--rz-programm\n(.*?)-->", self.seite, re.S)
        self.assertEqual(len(skripte), 2, "the first script and the program")
        fassungen = [subprocess.run(["node", "-e", FASSUNG, ACORN], input=s, capture_output=True, text=True,
                                    check=True).stdout.strip() for s in skripte]
        self.assertEqual(fassungen[0], "5")
        self.assertIn(fassungen[1], ["5", "2015", "2016", "2017"])


class Teile(html.parser.HTMLParser):
    """The page as a browser parses it: its elements in order with their
    attributes, the texts of its scripts and styles, and its comments."""

    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.elemente, self.texte, self.kommentare, self.offen = [], [], [], None
        self.feed(text)
        self.close()

    def handle_comment(self, data):
        self.kommentare.append(data)

    def handle_starttag(self, tag, attrs):
        self.elemente.append((tag, dict(attrs)))
        if tag in ("script", "style"):
            self.offen = (tag, dict(attrs), [])

    def handle_data(self, data):
        if self.offen:
            self.offen[2].append(data)

    def handle_endtag(self, tag):
        if self.offen and tag == self.offen[0]:
            self.texte.append((tag, self.offen[1], "".join(self.offen[2])))
            self.offen = None


def sha256(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")


class Richtlinie(unittest.TestCase):
    """The page's Content-Security-Policy, read from the built page and held
    against the page's own scripts and style."""

    @classmethod
    def setUpClass(cls):
        with open(SEITE, encoding="utf-8", newline="") as f:
            cls.seite = f.read()
        cls.teile = Teile(cls.seite)
        metas = [a for t, a in cls.teile.elemente
                 if t == "meta" and a.get("http-equiv", "").lower() == "content-security-policy"]
        cls.anzahl = len(metas)
        cls.richtlinie = {}
        for teil in (metas[0]["content"] if metas else "").split(";"):
            worte = teil.split()
            if worte:
                cls.richtlinie[worte[0]] = worte[1:]

    def test_one_policy_the_first_element_of_the_head_before_the_encoding_is_past(self):
        self.assertEqual(self.anzahl, 1)
        namen = [t for t, _ in self.teile.elemente]
        erstes = self.teile.elemente[namen.index("head") + 1]
        self.assertEqual((erstes[0], erstes[1].get("http-equiv")), ("meta", "Content-Security-Policy"))
        # A browser looks for the encoding in the first 1024 bytes only.
        self.assertLess(self.seite.encode("utf-8").index(b'<meta charset="utf-8">'), 1024 - 22)

    def test_scripts_are_the_pages_own_by_hash_and_webassembly(self):
        skripte = [(a, text) for t, a, text in self.teile.texte if t == "script"]
        self.assertEqual([a for a, _ in skripte if a], [])
        # The program's script is a comment's text, run by the first script
        # through a script element with the same text: it needs its hash too.
        programm = [k[len("rz-programm\n"):] for k in self.teile.kommentare if k.startswith("rz-programm\n")]
        self.assertEqual(len(programm), 1)
        erlaubt = self.richtlinie.get("script-src", [])
        self.assertEqual(sorted(erlaubt), sorted([sha256(text) for _, text in skripte] + [sha256(programm[0])] +
                                                 ["'wasm-unsafe-eval'"]))

    def test_styles_are_the_pages_own_by_hash(self):
        stile = [text for t, _, text in self.teile.texte if t == "style"]
        self.assertTrue(stile)
        self.assertEqual(sorted(self.richtlinie.get("style-src", [])), sorted(sha256(s) for s in stile))

    def test_nothing_else_is_allowed(self):
        self.assertEqual({k: v for k, v in self.richtlinie.items() if k not in ("script-src", "style-src")}, {
            "default-src": ["'none'"],
            "img-src": ["data:"],
            "connect-src": ["'none'"],
            "form-action": ["'none'"],
            "base-uri": ["'none'"],
            "object-src": ["'none'"],
        })
        alle = [q for quellen in self.richtlinie.values() for q in quellen]
        for frei in ("'unsafe-inline'", "'unsafe-eval'", "'unsafe-hashes'", "*", "blob:", "'self'"):
            self.assertNotIn(frei, alle)

    def test_the_markup_has_nothing_the_policy_would_refuse(self):
        # No event handler or style attribute; a picture or icon only as a
        # data: URL (img-src data:), and one there is.
        verboten, adressen = [], []
        for tag, attribute in self.teile.elemente:
            for name, wert in attribute.items():
                if name.startswith("on") or name == "style":
                    verboten.append("<%s %s>" % (tag, name))
                if name in ("src", "href", "srcset", "poster", "action", "formaction", "data"):
                    adressen.append(wert)
        self.assertEqual(verboten, [])
        self.assertTrue(adressen)
        self.assertEqual([a for a in adressen if not a.startswith("data:image/")], [])


if __name__ == "__main__":
    unittest.main()
