#!/usr/bin/env bash
# Installs the Debian 12 packages that one kind of work needs, by named set:
#   scripts/install-deps.sh run [package test ...]
# As root it installs what is missing; otherwise it prints the one command to
# run. A new set is one more line in the table below.
set -euo pipefail

declare -A sets=(
    # Build and start the program.
    [run]="g++ make cmake ninja-build pkg-config python3 qt6-base-dev libgl-dev qt6-qpa-plugins fonts-liberation"
    # Build the Debian package and check it.
    [package]="dpkg-dev file lintian"
    # Every test: GoogleTest, the desktop and screen-reader tests (Xvfb, AT-SPI,
    # a session bus), the desktop entry and metainfo checks, the sanitizer and
    # fuzz builds (clang, libFuzzer) and the benchmark library.
    [test]="libgtest-dev xvfb xauth python3-pyatspi at-spi2-core dbus-daemon desktop-file-utils appstream clang libclang-rt-14-dev libbenchmark-dev"
    # The formatter, pinned to the version whose output the tree follows.
    [format]="clang-format-14"
    # The page: emscripten (its optimizer needs acorn), terser for the
    # page's first script, zopfli for what the page carries gzipped, and
    # for the page's tests three engines: headless Chromium through its
    # WebDriver, WebKit (WebKitGTK's MiniBrowser through WebKitWebDriver)
    # and Firefox over WebDriver BiDi (a WebSocket), the latter two on Xvfb
    # with xdotool's first click and a generated locale; wabt checks the
    # module's features.
    [web]="python3 emscripten node-acorn node-terser zopfli chromium chromium-driver python3-selenium webkit2gtk-driver firefox-esr python3-websocket xvfb xauth xdotool locales wabt"
    # The Windows build (`make windows`, `make test-windows`): MinGW-w64, Qt's
    # source (apt-get source, from dpkg-dev) built with Ninja against the
    # host's Qt tools, GoogleTest's source, Wine, and for the picture Xvfb,
    # xdotool, ImageMagick's import, unzip and bc.
    [windows]="g++-mingw-w64-x86-64-posix ninja-build dpkg-dev qt6-base-dev-tools googletest wine64 xvfb xauth xdotool imagemagick unzip bc fonts-liberation"
)

if [ $# -eq 0 ]; then
    echo "usage: $0 SET... (sets: ${!sets[*]})" >&2
    exit 2
fi

missing=()
for set in "$@"; do
    if [ -z "${sets[$set]+x}" ]; then
        echo "$0: no package set '$set' (sets: ${!sets[*]})" >&2
        exit 2
    fi
    for p in ${sets[$set]}; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Run as root:" >&2
        echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The set web also needs two locales: WebKitGTK takes the browser's language
# (and so the page's decimal separator) from the process's locale.
for set in "$@"; do
    [ "$set" = web ] || continue
    for locale in de_DE en_US; do
        locale -a | grep -x "$locale.utf8" >/dev/null && continue
        if [ "$(id -u)" -ne 0 ]; then
            echo "Missing locale. Run as root: localedef -i $locale -f UTF-8 $locale.UTF-8" >&2
            exit 1
        fi
        localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
    done
done
