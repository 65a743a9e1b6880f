#!/bin/sh
# The page's tests in headless Chromium: axe-core and Lighthouse from the lock
# file (tests/web/package-lock.json), then every test of test_page.py.
#   tests/web/run.sh build-web/ri-razave.html
set -eu
seite=$(realpath "$1")
cd "$(dirname "$0")"
# npm comes with Debian's nodejs-based npm package, unless a node of its own
# already brings it (as Debian's npm then cannot be installed beside it).
if ! command -v npm >/dev/null; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "npm is missing. Run as root: apt-get install -y npm" >&2
        exit 1
    fi
    apt-get install -y -qq --no-install-recommends npm >/dev/null
fi
[ -f node_modules/axe-core/axe.min.js ] && [ -x node_modules/.bin/lighthouse ] || npm ci --no-audit --no-fund
RZ_SEITE="$seite" /usr/bin/python3 -m unittest -v test_page.py
