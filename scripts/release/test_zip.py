#!/usr/bin/env python3
"""zip.py: the same bytes from the same files, whatever their times, modes
and the folder's place; members sorted, dated and moded as it says."""

import os
import subprocess
import sys
import tempfile
import unittest
import zipfile

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "zip.py")
FILES = {"ri-razave.exe": b"MZ program", "Qt6Core.dll": b"MZ library", "fonts/LiberationSans-LICENSE.txt": b"text",
         "platforms/qwindows.dll": b"MZ plugin", "LICENSE.txt": b"MIT"}


def tree(parent, mtime, mode):
    top = os.path.join(parent, "ri-razave-0.11-windows-x64")
    for name, data in FILES.items():
        path = os.path.join(top, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        os.chmod(path, mode)
        os.utime(path, (mtime, mtime))
    return top


def pack(folder, out, epoch="1765000000"):
    env = dict(os.environ, SOURCE_DATE_EPOCH=epoch)
    return subprocess.run([sys.executable, TOOL, folder, out], env=env, capture_output=True, text=True)


class Zip(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def test_same_bytes_from_other_times_modes_and_places(self):
        a = tree(os.path.join(self.dir, "a"), 1000000000, 0o600)
        b = tree(os.path.join(self.dir, "b", "longer", "path"), 1700000000, 0o775)
        for out, folder in (("a.zip", a), ("b.zip", b)):
            self.assertEqual(pack(folder, os.path.join(self.dir, out)).returncode, 0)
        with open(os.path.join(self.dir, "a.zip"), "rb") as fa, open(os.path.join(self.dir, "b.zip"), "rb") as fb:
            self.assertEqual(fa.read(), fb.read())

    def test_members_sorted_dated_and_moded(self):
        out = os.path.join(self.dir, "x.zip")
        self.assertEqual(pack(tree(self.dir, 1000000000, 0o600), out).returncode, 0)
        with zipfile.ZipFile(out) as z:
            infos = z.infolist()
            names = [i.filename for i in infos]
            self.assertEqual(names, sorted(names))
            top = "ri-razave-0.11-windows-x64/"
            self.assertEqual(names[0], top)
            self.assertEqual(sorted(n[len(top):] for n in names if not n.endswith("/")), sorted(FILES))
            self.assertIn(top + "platforms/", names)
            for info in infos:
                self.assertEqual(info.date_time, (2025, 12, 6, 5, 46, 40))
                mode = info.external_attr >> 16
                want = 0o40755 if info.is_dir() else 0o100755 if info.filename.endswith((".exe", ".dll")) else 0o100644
                self.assertEqual(mode, want, info.filename)
                self.assertEqual(info.extra, b"")
            self.assertEqual(z.read(top + "platforms/qwindows.dll"), b"MZ plugin")
            self.assertIsNone(z.testzip())

    def test_times_before_1980_and_refusals(self):
        out = os.path.join(self.dir, "old.zip")
        self.assertEqual(pack(tree(self.dir, 0, 0o644), out, epoch="0").returncode, 0)
        with zipfile.ZipFile(out) as z:
            self.assertEqual(z.infolist()[0].date_time, (1980, 1, 1, 0, 0, 0))
        folder = tree(os.path.join(self.dir, "l"), 0, 0o644)
        os.symlink("Qt6Core.dll", os.path.join(folder, "qt6core.dll"))
        result = pack(folder, os.path.join(self.dir, "link.zip"))
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("is a link", result.stderr)
        env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
        result = subprocess.run([sys.executable, TOOL, folder, os.path.join(self.dir, "no.zip")], env=env,
                                capture_output=True, text=True)
        self.assertIn("SOURCE_DATE_EPOCH is not set", result.stderr)


if __name__ == "__main__":
    unittest.main()
