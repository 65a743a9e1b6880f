#!/bin/sh
# Builds GoogleTest for 64-bit Windows with MinGW-w64 from Debian's source
# (/usr/src/googletest, package googletest) into $RAZAVE_CACHE
# (default ~/.cache/ri-razave)/googletest-mingw; a finished build is reused.
# Prints the install prefix on its last line.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
CACHE=${RAZAVE_CACHE:-$HOME/.cache/ri-razave}
JOBS=${JOBS:-2}
TOOLCHAIN=$HERE/mingw-x86_64.cmake
SRC=/usr/src/googletest
VER=$(dpkg-query -W -f '${Version}' googletest)
PREFIX=$CACHE/googletest-mingw
BUILD=$CACHE/googletest-mingw-build
STAMP=$(printf '%s\n' "$VER" | cat - "$TOOLCHAIN" | sha256sum | cut -c1-16)

if [ -f "$PREFIX/.razave-stamp" ] && [ "$(cat "$PREFIX/.razave-stamp")" = "$STAMP" ]; then
    echo "$PREFIX"
    exit 0
fi

echo "Building GoogleTest $VER for Windows into $PREFIX" >&2
rm -rf "$BUILD" "$PREFIX"
cmake -S "$SRC" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >/dev/null
nice -n 10 cmake --build "$BUILD" -j"$JOBS" >/dev/null
cmake --install "$BUILD" >/dev/null
echo "$STAMP" > "$PREFIX/.razave-stamp"
echo "$PREFIX"
