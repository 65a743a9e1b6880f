"""What the built page asks of a browser stays what the README promises
(Safari 16, Firefox 102, Chrome 97; tests/web/aelteste.js): its program is
a WebAssembly 1.0 module that uses no later feature, and its scripts are
ECMAScript 2017 at most, the first script (which tells an old browser what
it lacks) ECMAScript 5.

    RZ_SEITE=build-web/ri-razave.html /usr/bin/python3 -m unittest tests/web/test_anspruch.py
"""
import base64
import gzip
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
        skripte = re.findall(r"<script[^>]*>(.*?)</script>", self.seite, re.S)
        self.assertEqual(len(skripte), 2, "the first script and the program")
        fassungen = [subprocess.run(["node", "-e", FASSUNG, ACORN], input=s, capture_output=True, text=True,
                                    check=True).stdout.strip() for s in skripte]
        self.assertEqual(fassungen[0], "5")
        self.assertIn(fassungen[1], ["5", "2015", "2016", "2017"])


if __name__ == "__main__":
    unittest.main()
