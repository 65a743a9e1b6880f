#!/bin/sh
# `make test-windows`: the Windows build under Wine. The core, window-layer
# and window tests run as Windows programs (offscreen, with Liberation Sans
# as their only font, as on Linux); the decimal separator is checked under a
# German and an English Windows locale; then the real ri-razave.exe from the
# ZIP starts under Xvfb with the windows platform plugin, gets 123 typed into
# the NMR window; the main menu and the NMR window are photographed into
# docs/windows-hauptmenue.png and docs/windows-nmr.png.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BUILD=${BUILD_WINDOWS:-$ROOT/build-windows}
CACHE=${RAZAVE_CACHE:-$HOME/.cache/ri-razave}
WINE=/usr/lib/wine/wine64
VERSION=$(sed -n 's/^project(RIRazave VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")

export WINEPREFIX=${WINEPREFIX:-$CACHE/wine}
export WINEDEBUG=-all
# No Mono or Gecko installers on the first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX (once)"
    "$WINE" wineboot --init >/dev/null 2>&1 || true
    /usr/lib/wine/wineserver -w
fi

# Where build-qt.sh put Qt (`make windows` runs first).
QTVER=$(dpkg-query -W -f '${Version}' qt6-base-dev-tools | sed 's/+.*//')
QT=$CACHE/qt-$QTVER-mingw
[ -f "$QT/.razave-stamp" ] || { echo "No Qt for Windows in $QT: run make windows first." >&2; exit 1; }
MINGW_GCC=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
MINGW_LIB=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")

fails=0
step() {
    name=$1
    shift
    start=$(date +%s)
    if "$@"; then
        echo "== $name: passed ($(( $(date +%s) - start )) s)"
    else
        echo "== $name: FAILED ($(( $(date +%s) - start )) s)"
        fails=$((fails + 1))
    fi
}

# The test programs from the build tree's tests/: Qt, Qt Test and the MinGW
# runtime through WINEPATH, the offscreen plugin from Qt's folder.
# LOCALE EXPECTED_SEPARATOR PROGRAM ARGS...
wine_test() {
    lc=$1 sep=$2 exe=$3
    shift 3
    # Wine hides the host's QT_ variables from Windows programs; a WINE in
    # front of the name hands one over without it.
    env LC_ALL="$lc" RAZAVE_DEZIMALTRENNER="$sep" \
        WINEPATH="Z:$QT/bin;Z:$MINGW_GCC;Z:$MINGW_LIB" WINEQT_PLUGIN_PATH="Z:$QT/plugins" \
        WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation \
        "$WINE" "$BUILD/tests/$exe.exe" "$@"
}
step core_tests wine_test C.UTF-8 . core_tests --gtest_brief=1
step platform_tests wine_test C.UTF-8 . platform_tests --gtest_brief=1
step ui_tests wine_test C.UTF-8 . ui_tests --gtest_brief=1
step "decimal separator, German Windows" wine_test de_DE.UTF-8 , platform_tests --gtest_filter='Gebietsschema.*'
step "decimal separator, English Windows" wine_test en_US.UTF-8 . platform_tests --gtest_filter='Gebietsschema.*'

# The ZIP as a manager gets it, unpacked, on a German Windows.
ZIP=$(ls "$BUILD"/ri-razave-*-windows-x64.zip)
rm -rf "$BUILD/unpacked"
mkdir -p "$BUILD/unpacked"
(cd "$BUILD/unpacked" && unzip -q "$ZIP")
EXE=$(ls "$BUILD"/unpacked/*/ri-razave.exe)
# What the Explorer shows: a GUI program (no console window), the icon, the
# version information.
exe_details() {
    x86_64-w64-mingw32-objdump -p "$EXE" | grep -q 'Subsystem.*(Windows GUI)' \
        || { echo "not a GUI program"; return 1; }
    res=$(x86_64-w64-mingw32-windres -i "$EXE" -O rc)
    for want in '"MAINICON" 14 /\* RT_GROUP_ICON' 'VALUE "ProductName", "RI-Razave"' \
                "VALUE \"ProductVersion\", \"$VERSION\"" "VALUE \"FileVersion\", \"$VERSION\""; do
        printf '%s\n' "$res" | grep -q "$want" || { echo "missing in the resources: $want"; return 1; }
    done
}
step "ri-razave.exe: GUI program, icon, version $VERSION" exe_details
step "ri-razave.exe under Xvfb, 123 in the NMR window" \
    xvfb-run -a -s "-screen 0 800x600x24 -noreset" "$HERE/nmr-picture.sh" "$EXE" "$ROOT/docs"

[ $fails -eq 0 ] || { echo "$fails step(s) failed"; exit 1; }
echo "All Windows tests passed."
