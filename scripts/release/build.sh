#!/usr/bin/env bash
# One download, built so that the same commit gives the same bytes wherever
# and whenever it is built:
#   scripts/release/build.sh page|deb|windows [FOLDER]
# builds in FOLDER (default build-release/<kind>) and prints the download's
# path on its last line.
#
# What would differ between two builds is pinned here: the time stamps are
# SOURCE_DATE_EPOCH (the last commit's time unless it is set), the compilers
# write the source and build folders as ".", files are created with umask
# 022, and the Windows linker writes no time into the program. Where the
# tools need more (the ZIP's order and modes), the build steps below say so.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
kind=${1:?usage: $0 page|deb|windows [FOLDER]}
build=${2:-$ROOT/build-release/$kind}
mkdir -p "$build"
build=$(cd "$build" && pwd)
JOBS=${JOBS:-2}

umask 022
export TZ=UTC
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$ROOT" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
# GCC and clang try the later map first, so the build folder, which may lie
# inside the source folder, comes last.
prefix_map="$ROOT=.;$build=."

case $kind in
page)
    # Debian's emscripten finds its optimizer's acorn only through NODE_PATH
    # (the preset sets it for its own build folder only).
    export NODE_PATH=/usr/share/nodejs
    (cd "$ROOT" && cmake --preset web -B "$build" -DRAZAVE_PREFIX_MAP="$prefix_map") >/dev/null
    cmake --build "$build" -j"$JOBS" >&2
    echo "$build/ri-razave.html"
    ;;
deb)
    (cd "$ROOT" && cmake --preset release -B "$build" -DRAZAVE_WERROR=ON -DRAZAVE_PREFIX_MAP="$prefix_map") >/dev/null
    cmake --build "$build" -j"$JOBS" >&2
    # CPack dates the archives' members SOURCE_DATE_EPOCH.
    (cd "$build" && cpack -G DEB >/dev/null)
    ls "$build"/ri-razave_*.deb
    ;;
windows)
    BUILD_WINDOWS=$build RAZAVE_WINDOWS_TESTS=OFF JOBS=$JOBS "$ROOT/scripts/windows/build.sh" \
        -DRAZAVE_PREFIX_MAP="$prefix_map" >&2
    ls "$build"/ri-razave-*-windows-x64.zip
    ;;
*)
    echo "usage: $0 page|deb|windows [FOLDER]" >&2
    exit 2
    ;;
esac
