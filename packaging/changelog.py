#!/usr/bin/env python3
"""CHANGELOG.md in the forms the packages and the release page need.

    changelog.py CHANGELOG.md VERSION debian    Debian changelog
    changelog.py CHANGELOG.md VERSION metainfo  AppStream <releases> element
    changelog.py CHANGELOG.md VERSION notes     release notes (Markdown)
    changelog.py CHANGELOG.md VERSION date      the release date, YYYY-MM-DD

CHANGELOG.md holds one section per version, newest first:

    ## 0.11 (2026-12-15)

    - An entry, continued on lines
      indented by two spaces.

VERSION is the project's version: the newest section must be that version,
so a version raised in CMake without its entry stops the build. Text before
the first section is the file's introduction and goes nowhere.
"""

import datetime
import re
import sys
import textwrap
from xml.sax.saxutils import escape

MAINTAINER = "Das RI-Razave-Team <team@rirazave.org>"
HEADING = re.compile(r"^## (\d+(?:\.\d+)*) \((\d{4}-\d{2}-\d{2})\)$")


class ChangelogError(Exception):
    pass


def parse(text):
    """The sections as (version, date, [entry, ...]), in file order."""
    releases = []
    for number, line in enumerate(text.splitlines(), 1):
        where = f"CHANGELOG.md:{number}"
        if line.startswith("## "):
            m = HEADING.match(line)
            if not m:
                raise ChangelogError(f"{where}: expected '## <version> (<YYYY-MM-DD>)', got '{line}'")
            try:
                date = datetime.date.fromisoformat(m.group(2))
            except ValueError:
                raise ChangelogError(f"{where}: no such date {m.group(2)}") from None
            releases.append((m.group(1), date, []))
        elif not releases or not line.strip():
            continue
        elif line.startswith("- "):
            releases[-1][2].append(line[2:].strip())
        elif line.startswith("  ") and releases[-1][2]:
            releases[-1][2][-1] += " " + line.strip()
        else:
            raise ChangelogError(f"{where}: an entry starts with '- ' and goes on indented by two spaces")
    if not releases:
        raise ChangelogError("CHANGELOG.md has no '## <version> (<date>)' section")
    for i, (version, date, entries) in enumerate(releases):
        if not entries:
            raise ChangelogError(f"CHANGELOG.md: {version} has no entry")
        if i > 0:
            newer_version, newer_date, _ = releases[i - 1]
            if key(version) >= key(newer_version) or date > newer_date:
                raise ChangelogError(f"CHANGELOG.md: {version} ({date}) stands above an older version "
                                     f"{newer_version} ({newer_date}); the newest comes first")
    return releases


def key(version):
    return tuple(int(part) for part in version.split("."))


def plain(entry):
    """An entry without Markdown's code marks, for the package formats."""
    return entry.replace("`", "")


def debian(releases):
    out = []
    for version, date, entries in releases:
        out.append(f"ri-razave ({version}) unstable; urgency=medium\n")
        for entry in entries:
            out.extend(textwrap.wrap(plain(entry), width=78, initial_indent="  * ", subsequent_indent="    ",
                                     break_on_hyphens=False))
        # Noon UTC of the release day: Debian wants a full date and time.
        stamp = datetime.datetime.combine(date, datetime.time(12), datetime.timezone.utc)
        out.append(f"\n -- {MAINTAINER}  {stamp.strftime('%a, %d %b %Y %H:%M:%S %z')}\n")
    return "\n".join(out)


def metainfo(releases):
    out = ["<releases>"]
    for version, date, entries in releases:
        out.append(f'    <release version="{version}" date="{date.isoformat()}">')
        out.append("      <description>")
        out.append("        <ul>")
        out.extend(f"          <li>{escape(plain(entry))}</li>" for entry in entries)
        out.append("        </ul>")
        out.append("      </description>")
        out.append("    </release>")
    out.append("  </releases>")
    return "\n".join(out)


def notes(release):
    version, date, entries = release
    lines = [f"# RI-Razave {version} ({date.isoformat()})", ""]
    lines.extend(f"- {entry}" for entry in entries)
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) != 4 or argv[3] not in ("debian", "metainfo", "notes", "date"):
        print("\n".join(__doc__.strip().splitlines()[2:6]), file=sys.stderr)
        return 2
    path, version, form = argv[1:]
    try:
        with open(path, encoding="utf-8") as f:
            releases = parse(f.read())
        if releases[0][0] != version:
            raise ChangelogError(f"the newest section of {path} is {releases[0][0]}, the project's version "
                                 f"is {version}: add a '## {version} (<date>)' section")
    except ChangelogError as e:
        print(f"changelog.py: {e}", file=sys.stderr)
        return 1
    if form == "debian":
        sys.stdout.write(debian(releases))
    elif form == "metainfo":
        sys.stdout.write(metainfo(releases))
    elif form == "notes":
        sys.stdout.write(notes(releases[0]))
    else:
        sys.stdout.write(releases[0][1].isoformat())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
