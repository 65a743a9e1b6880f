#!/bin/sh
# `make windows`: Qt and GoogleTest for Windows into the cache (first run
# only), then RI-Razave and its test programs against them in build-windows/,
# then build-windows/ri-razave-<version>-windows-x64.zip.
# With RAZAVE_WINDOWS_TESTS=OFF only the program and its ZIP are built;
# further arguments go to CMake's configure step.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BUILD=${BUILD_WINDOWS:-$ROOT/build-windows}
JOBS=${JOBS:-2}
TESTS=${RAZAVE_WINDOWS_TESTS:-ON}

QT=$("$HERE/build-qt.sh" | tail -n1)
targets=ri-razave
set -- -DRAZAVE_BUILD_TESTS="$TESTS" "$@"
if [ "$TESTS" = ON ]; then
    GTEST=$("$HERE/build-gtest.sh" | tail -n1)
    targets="$targets core_tests platform_tests ui_tests"
    set -- -DGTest_DIR="$GTEST/lib/cmake/GTest" "$@"
fi

# The windows preset: Qt's own toolchain file finds Qt for Windows and chains
# to the MinGW one.
export RAZAVE_WINDOWS_QT=$QT
(cd "$ROOT" && cmake --preset windows -B "$BUILD" "$@") >/dev/null
# shellcheck disable=SC2086 # the list of targets
cmake --build "$BUILD" -j"$JOBS" --target $targets

# The ZIP: the installed folder (libraries stripped) under the package's
# name, packed by zip.py so that its members are sorted, dated the last
# commit and have fixed modes.
NAME=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$BUILD/CPackConfig.cmake")
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$ROOT" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
rm -rf "$BUILD/zip" "$BUILD/$NAME.zip"
cmake --install "$BUILD" --prefix "$BUILD/zip/$NAME" --strip >/dev/null
python3 "$ROOT/scripts/release/zip.py" "$BUILD/zip/$NAME" "$BUILD/$NAME.zip"
ZIP=$BUILD/$NAME.zip
echo "$ZIP ($(du -k "$ZIP" | cut -f1) KiB)"
