#!/usr/bin/env python3
"""changelog.py: what it refuses, and a two-version file in each form."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "changelog.py")

TWO = """# Änderungen

Einleitung, die nirgends hin geht.

## 0.12 (2027-01-20)

- Neu: `Werbevertrag` rechnet <schneller> & genauer, ein Eintrag, der über
  zwei Zeilen geht.

## 0.11 (2026-12-15)

- Erste Version.
"""


def run(text, version, form):
    with tempfile.NamedTemporaryFile("w", suffix=".md", encoding="utf-8", delete=False) as f:
        f.write(text)
    try:
        return subprocess.run([sys.executable, TOOL, f.name, version, form], capture_output=True, text=True)
    finally:
        os.unlink(f.name)


class Refuses(unittest.TestCase):
    def refused(self, text, version, says):
        result = run(text, version, "debian")
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn(says, result.stderr)
        self.assertEqual(result.stdout, "")

    def test_a_version_without_its_section(self):
        self.refused(TWO, "0.13", "the newest section of")
        self.refused(TWO, "0.11", "add a '## 0.11 (<date>)' section")

    def test_an_older_version_above_a_newer_one(self):
        swapped = TWO.replace("0.12 (2027-01-20)", "0.10 (2026-11-01)")
        self.refused(swapped, "0.10", "stands above an older version")
        earlier_date = TWO.replace("2027-01-20", "2026-12-01")
        self.refused(earlier_date, "0.12", "stands above an older version")

    def test_malformed_headings_entries_and_empty_sections(self):
        self.refused(TWO.replace("## 0.12 (2027-01-20)", "## 0.12 - 2027-01-20"), "0.12", "CHANGELOG.md:5: expected")
        self.refused(TWO.replace("2027-01-20", "2027-02-30"), "0.12", "no such date 2027-02-30")
        self.refused(TWO.replace("- Erste Version.", "Erste Version."), "0.12", "CHANGELOG.md:12: an entry starts")
        self.refused(TWO.replace("- Erste Version.\n", ""), "0.12", "0.11 has no entry")
        self.refused("# Änderungen\n", "0.11", "has no '## <version> (<date>)' section")


class Forms(unittest.TestCase):
    def form(self, name):
        result = run(TWO, "0.12", name)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def test_debian_changelog_has_both_versions_newest_first(self):
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", delete=False) as f:
            f.write(self.form("debian"))
        try:
            parsed = subprocess.run(["dpkg-parsechangelog", "-l", f.name, "--format", "rfc822", "--all", "-S", "Version"],
                                    capture_output=True, text=True, check=True).stdout.split()
            changes = subprocess.run(["dpkg-parsechangelog", "-l", f.name, "-S", "Changes"],
                                     capture_output=True, text=True, check=True).stdout
        finally:
            os.unlink(f.name)
        self.assertEqual(parsed, ["0.12", "0.11"])
        # Code marks dropped, the entry wrapped to Debian's line length.
        self.assertIn("* Neu: Werbevertrag rechnet <schneller> & genauer, ein Eintrag, der über zwei Zeilen geht.",
                      " ".join(changes.split()))
        self.assertLessEqual(max(len(line) for line in changes.splitlines()), 80)

    def test_metainfo_escapes_the_text(self):
        xml = self.form("metainfo")
        self.assertIn('<release version="0.12" date="2027-01-20">', xml)
        self.assertIn("<li>Neu: Werbevertrag rechnet &lt;schneller&gt; &amp; genauer, ein Eintrag, der über zwei "
                      "Zeilen geht.</li>", xml)
        self.assertLess(xml.index('"0.12"'), xml.index('"0.11"'))

    def test_notes_and_date_are_the_newest_version(self):
        notes = self.form("notes")
        self.assertTrue(notes.startswith("# RI-Razave 0.12 (2027-01-20)\n"))
        self.assertIn("- Neu: `Werbevertrag` rechnet", notes)
        self.assertNotIn("Erste Version", notes)
        self.assertEqual(self.form("date"), "2027-01-20")


if __name__ == "__main__":
    unittest.main()
