#!/usr/bin/env bash
# `make release`: the checked-out commit's three downloads in dist/, with
# their checksums and the release notes:
#   ri-razave.html                      the page
#   ri-razave_<version>_amd64.deb       the Debian package
#   ri-razave-<version>-windows-x64.zip the Windows program
#   RELEASE-NOTES.md                    the version's CHANGELOG.md section
#   SHA256SUMS                          `sha256sum -c SHA256SUMS` checks them
# A release is a commit: a tree with uncommitted changes is refused. Each
# download is built afresh in build-release/ by build.sh, which pins what
# would differ between two builds of the same commit.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
cd "$ROOT"

if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
    echo "make release: the tree has uncommitted changes; commit them (or stash them) first:" >&2
    git status --short >&2
    exit 1
fi
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
echo "Release of $(git log -1 --format='%h (%cd)' --date=iso-strict)"

start=$(date +%s)
rm -rf build-release dist
mkdir -p dist
for kind in page deb windows; do
    echo "== $kind"
    file=$("$HERE/build.sh" "$kind" | tail -n1)
    cp "$file" dist/
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-release/deb/CMakeCache.txt)
{
    python3 packaging/changelog.py CHANGELOG.md "$version" notes
    cat <<NOTES

## Downloads

- \`ri-razave.html\`: das ganze Programm in einer Datei, im Browser öffnen.
- \`ri-razave_${version}_amd64.deb\`: für Debian 12, installieren mit \`sudo apt install ./ri-razave_${version}_amd64.deb\`.
- \`ri-razave-${version}-windows-x64.zip\`: für Windows 10 und 11, entpacken und \`ri-razave.exe\` starten.

Prüfen: \`sha256sum -c SHA256SUMS --ignore-missing\` im Ordner mit den Downloads.
NOTES
} >dist/RELEASE-NOTES.md

(cd dist && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort \
    | xargs sha256sum >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)
echo "== dist/ ($(($(date +%s) - start)) s)"
(cd dist && ls -l --time-style=+ | tail -n +2 && cat SHA256SUMS)
