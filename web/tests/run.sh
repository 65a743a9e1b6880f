#!/bin/sh
# The page's tests in headless Chromium: axe-core from the project's lock
# file (web/package-lock.json), then every test of test_page.py.
#   web/tests/run.sh build-web/ri-razave.html
set -eu
seite=$(realpath "$1")
cd "$(dirname "$0")/.."
[ -f node_modules/axe-core/axe.min.js ] || npm ci --no-audit --no-fund
RZ_SEITE="$seite" /usr/bin/python3 -m unittest -v tests/test_page.py
