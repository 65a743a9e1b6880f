#!/bin/sh
# `make windows`: Qt and GoogleTest for Windows into the cache (first run
# only), then RI-Razave and its test programs against them in build-windows/,
# then build-windows/ri-razave-<version>-windows-x64.zip.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BUILD=${BUILD_WINDOWS:-$ROOT/build-windows}
JOBS=${JOBS:-2}

QT=$("$HERE/build-qt.sh" | tail -n1)
GTEST=$("$HERE/build-gtest.sh" | tail -n1)

# Qt's own toolchain file finds Qt for Windows and chains to the MinGW one.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRAZAVE_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$QT/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$HERE/mingw-x86_64.cmake" \
    -DGTest_DIR="$GTEST/lib/cmake/GTest" >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target ri-razave core_tests platform_tests ui_tests
(cd "$BUILD" && cpack -G ZIP >/dev/null)
ZIP=$(ls "$BUILD"/ri-razave-*-windows-x64.zip)
echo "$ZIP ($(du -k "$ZIP" | cut -f1) KiB)"
