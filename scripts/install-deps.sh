#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need. As root it
# installs what is missing; otherwise it prints the one command to run.
# `install-deps.sh windows` adds what `make windows` and `make test-windows`
# need.
set -euo pipefail

packages=(
    g++ make cmake pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev
    fonts-liberation
    xvfb xauth
    desktop-file-utils appstream dpkg-dev file
    python3-pyatspi at-spi2-core dbus-daemon
    clang libclang-rt-14-dev libbenchmark-dev
)

# The Windows build: MinGW-w64, Qt's source (apt-get source, from dpkg-dev)
# built with Ninja against the host's Qt tools, GoogleTest's source, Wine,
# and for the picture Xvfb, xdotool, ImageMagick's import, unzip and bc.
windows_packages=(
    g++-mingw-w64-x86-64-posix ninja-build dpkg-dev qt6-base-dev-tools googletest
    wine64 xvfb xauth xdotool imagemagick unzip bc fonts-liberation
)
if [ "${1:-}" = windows ]; then
    packages+=("${windows_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
