#!/usr/bin/env python3
"""A ZIP of a folder that is the same bytes on every build:

    zip.py FOLDER OUT.zip

The members are FOLDER's name and everything under it, sorted by path, all
dated SOURCE_DATE_EPOCH (ZIP dates start in 1980), folders 0755, files 0644
and programs and libraries (.exe, .dll) 0755, with no owner and no extra
fields. Links are not followed into the archive: a folder to be zipped holds
none.
"""

import os
import sys
import time
import zipfile

EXECUTABLE = (".exe", ".dll")


def members(folder):
    """(archive name, path on disk) of the folder and all below it, sorted."""
    top = os.path.basename(os.path.normpath(folder))
    found = [(top + "/", folder)]
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            if os.path.islink(path):
                raise SystemExit(f"zip.py: {path} is a link")
            arc = top + "/" + os.path.relpath(path, folder).replace(os.sep, "/")
            found.append((arc + "/" if os.path.isdir(path) else arc, path))
    return sorted(found)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    folder, out = argv[1], argv[2]
    if "SOURCE_DATE_EPOCH" not in os.environ:
        print("zip.py: SOURCE_DATE_EPOCH is not set", file=sys.stderr)
        return 2
    stamp = max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800)  # 1980-01-01
    date = time.gmtime(stamp)[:6]
    with zipfile.ZipFile(out, "w") as archive:
        for arc, path in members(folder):
            info = zipfile.ZipInfo(arc, date_time=date)
            info.create_system = 3  # Unix, so that the modes below count
            if arc.endswith("/"):
                info.external_attr = (0o40755 << 16) | 0x10  # and MS-DOS's folder flag
                archive.writestr(info, b"")
            else:
                mode = 0o100755 if arc.lower().endswith(EXECUTABLE) else 0o100644
                info.external_attr = mode << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(path, "rb") as f:
                    archive.writestr(info, f.read(), compresslevel=9)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
