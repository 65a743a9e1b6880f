#!/bin/sh
# Cross-builds Qt's base (Core, Gui, Widgets, Test, the windows and offscreen
# platform plugins) for 64-bit Windows from Debian's qt6-base source package,
# with MinGW-w64, leaving out the modules, widgets, dialogs and text formats
# the program does not use. Debian's own moc, uic and rcc serve as the host
# tools, so the source has to be the version of qt6-base-dev-tools.
#
# Everything lives outside the clone, under $RAZAVE_CACHE (default
# ~/.cache/ri-razave): the source in src/, the build tree in
# qt-<version>-mingw-build/, the result in qt-<version>-mingw/. A finished
# result is reused; an interrupted build resumes where it stopped, and a
# build tree configured with other options is started afresh.
#
# Prints the install prefix on its last line.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
CACHE=${RAZAVE_CACHE:-$HOME/.cache/ri-razave}
JOBS=${JOBS:-2}
TOOLCHAIN=$HERE/mingw-x86_64.cmake

# Debian's qt6-base-dev-tools version, e.g. 6.4.2+dfsg-10, and its upstream part.
DEBVER=$(dpkg-query -W -f '${Version}' qt6-base-dev-tools)
QTVER=${DEBVER%%+*}
PREFIX=$CACHE/qt-$QTVER-mingw
BUILD=$CACHE/qt-$QTVER-mingw-build
SRCROOT=$CACHE/src
LOG=$CACHE/qt-$QTVER-mingw.log

# Direct2D is left out. Qt 6.4.2's windows plugin then still creates the
# DirectWrite 3 font database, which Gui builds only together with Direct2D
# (the link fails), so DirectWrite 3 goes too; the plugin's default font
# database is the GDI one anyway.
set -- \
    -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF \
    -DQT_BUILD_TESTS=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF \
    -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_libpng=OFF \
    -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_zstd=OFF \
    -DFEATURE_sql=OFF \
    -DFEATURE_network=OFF \
    -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF \
    -DFEATURE_jpeg=OFF \
    -DFEATURE_gif=OFF \
    -DFEATURE_direct2d=OFF \
    -DFEATURE_directwrite3=OFF \
    -DFEATURE_pdf=OFF \
    -DFEATURE_textodfwriter=OFF \
    -DFEATURE_textmarkdownreader=OFF \
    -DFEATURE_textmarkdownwriter=OFF \
    -DFEATURE_movie=OFF \
    -DFEATURE_undocommand=OFF \
    -DFEATURE_undogroup=OFF \
    -DFEATURE_undostack=OFF \
    -DFEATURE_graphicsview=OFF \
    -DFEATURE_mdiarea=OFF \
    -DFEATURE_calendarwidget=OFF \
    -DFEATURE_datetimeedit=OFF \
    -DFEATURE_colordialog=OFF \
    -DFEATURE_fontdialog=OFF \
    -DFEATURE_filedialog=OFF \
    -DFEATURE_wizard=OFF \
    -DFEATURE_undoview=OFF \
    -DFEATURE_columnview=OFF \
    -DFEATURE_toolbox=OFF \
    -DFEATURE_dial=OFF \
    -DFEATURE_lcdnumber=OFF \
    -DFEATURE_keysequenceedit=OFF \
    -DFEATURE_syntaxhighlighter=OFF \
    -DFEATURE_splashscreen=OFF
# The options and the toolchain's text decide whether a tree can be reused,
# whichever clone runs this.
STAMP=$(printf '%s\n' "$DEBVER" "$@" | cat - "$TOOLCHAIN" | sha256sum | cut -c1-16)

if [ -f "$PREFIX/.razave-stamp" ] && [ "$(cat "$PREFIX/.razave-stamp")" = "$STAMP" ]; then
    echo "Qt $QTVER for Windows is ready (cached)." >&2
    echo "$PREFIX"
    exit 0
fi

# One build at a time per cache, also from two clones.
mkdir -p "$CACHE"
exec 9>"$CACHE/.qt-build.lock"
if ! flock -n 9; then
    echo "Another Qt build for Windows is running in $CACHE; waiting for it." >&2
    flock 9
    if [ -f "$PREFIX/.razave-stamp" ] && [ "$(cat "$PREFIX/.razave-stamp")" = "$STAMP" ]; then
        echo "$PREFIX"
        exit 0
    fi
fi

SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo

apt_retry() {
    n=0
    until $SUDO apt-get "$@"; do
        n=$((n + 1))
        [ $n -lt 30 ] || return 1
        echo "apt is busy, retrying in 10 s" >&2
        sleep 10
    done
}

mkdir -p "$SRCROOT"
SRC=$(find "$SRCROOT" -maxdepth 1 -type d -name "qt6-base-$QTVER*" | head -n1)
if [ -z "$SRC" ] || [ ! -f "$SRC/.razave-unpacked" ]; then
    # A deb-src entry for the suite the binary packages come from.
    if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
        echo "Adding a deb-src entry for Debian's sources" >&2
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            $SUDO sh -c 'sed -e "s/^Types: deb\$/Types: deb-src/" /etc/apt/sources.list.d/debian.sources \
                > /etc/apt/sources.list.d/ri-razave-src.sources'
        else
            $SUDO sh -c 'sed -n -e "s/^deb /deb-src /p" /etc/apt/sources.list \
                > /etc/apt/sources.list.d/ri-razave-src.list'
        fi
        apt_retry update -q
    fi
    rm -rf "$SRCROOT"/qt6-base-*
    (cd "$SRCROOT" && apt_retry source -q "qt6-base=$DEBVER")
    SRC=$(find "$SRCROOT" -maxdepth 1 -type d -name "qt6-base-$QTVER*" | head -n1)
    touch "$SRC/.razave-unpacked"
fi

fail() {
    echo "Qt build failed ($1), see $LOG" >&2
    tail -n 30 "$LOG" >&2
    exit 1
}
echo "== Qt $QTVER for Windows: $(date -u '+%F %T') UTC, source $SRC" >>"$LOG"
echo "Building Qt $QTVER for Windows into $PREFIX; log: $LOG" >&2
start=$(date +%s)
# A tree is reused only if it was configured with these options and with the
# cache's own copy of the toolchain (not one in a clone that may be gone).
if [ ! -f "$BUILD/.razave-stamp" ] || [ "$(cat "$BUILD/.razave-stamp")" != "$STAMP" ] \
    || [ ! -f "$BUILD/build.ninja" ] \
    || ! grep -qx "CMAKE_TOOLCHAIN_FILE:FILEPATH=$CACHE/mingw-x86_64.cmake" "$BUILD/CMakeCache.txt"; then
    rm -rf "$BUILD"
    mkdir -p "$BUILD"
    # The Qt build keeps its own copy of the toolchain file.
    cp "$TOOLCHAIN" "$CACHE/mingw-x86_64.cmake"
    (cd "$BUILD" && cmake "$SRC" "$@" -DCMAKE_TOOLCHAIN_FILE="$CACHE/mingw-x86_64.cmake") >>"$LOG" 2>&1 \
        || fail configure
    echo "$STAMP" > "$BUILD/.razave-stamp"
fi
nice -n 10 cmake --build "$BUILD" -j"$JOBS" >>"$LOG" 2>&1 || fail build
rm -rf "$PREFIX"
cmake --install "$BUILD" >>"$LOG" 2>&1 || fail install
echo "$STAMP" > "$PREFIX/.razave-stamp"
echo "== done in $(( $(date +%s) - start )) s" >>"$LOG"

echo "Qt $QTVER for Windows built into $PREFIX (log: $LOG)." >&2
echo "$PREFIX"
