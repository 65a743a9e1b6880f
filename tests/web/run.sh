#!/bin/sh
# The page's tests: what the built page asks of a browser (test_anspruch.py),
# the flowing layout's rows (test_fluss.py) and the page's own inflater
# (test_entpacke.js), once; then every test of
# test_page.py and test_merken.py in each engine: headless Chromium, WebKit
# (WebKitGTK's MiniBrowser) and Firefox, the latter two in real windows on
# Xvfb, in two lanes side by side.
# axe-core, Lighthouse and MDN's compatibility data come from the lock file
# (tests/web/package-lock.json).
#   tests/web/run.sh build-web/ri-razave.html [chromium webkit firefox]
set -eu
seite=$(realpath "$1")
shift
engines=${*:-chromium webkit firefox}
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
[ -f node_modules/axe-core/axe.min.js ] && [ -x node_modules/.bin/lighthouse ] &&
    [ -f node_modules/@mdn/browser-compat-data/package.json ] || npm ci --no-audit --no-fund
node test_entpacke.js
RZ_SEITE="$seite" /usr/bin/python3 -m unittest test_anspruch.py test_fluss.py
# One engine's tests (the modules named, else both), their output kept in
# $logs/ENGINE.MODULES; WebKit and Firefox in real windows on Xvfb.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
lauf() {
    engine=$1
    shift
    module=${*:-test_page.py test_merken.py}
    log=$logs/$engine.$(printf '%s' "$module" | tr ' ./' '___')
    beginn=$(date +%s)
    rc=0
    if [ "$engine" = chromium ]; then
        # shellcheck disable=SC2086
        RZ_ENGINE=$engine RZ_SEITE="$seite" /usr/bin/python3 -m unittest -v $module >"$log" 2>&1 || rc=$?
    else
        # shellcheck disable=SC2086
        RZ_ENGINE=$engine RZ_SEITE="$seite" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
            /usr/bin/python3 -m unittest -v $module >"$log" 2>&1 || rc=$?
    fi
    echo "== the page in $engine ($module): $(($(date +%s) - beginn)) s" >>"$log"
    [ $rc -eq 0 ] || echo "$engine" >>"$logs/gescheitert"
}
# The tests wait on the browser far more than they compute, so two lanes run
# side by side: headless Chromium, then Firefox's tests of what the page
# keeps; WebKit, then Firefox's other tests. So both take about as long.
chromium='' webkit='' firefox=''
for engine in $engines; do
    case $engine in
    chromium) chromium=1 ;;
    webkit) webkit=1 ;;
    firefox) firefox=1 ;;
    *) echo "no engine $engine" >&2; exit 2 ;;
    esac
done
(
    [ -z "$chromium" ] || lauf chromium
    [ -z "$firefox" ] || [ -z "$chromium" ] || lauf firefox test_merken.py
) &
eins=$!
(
    [ -z "$webkit" ] || lauf webkit
    if [ -n "$firefox" ]; then
        if [ -n "$chromium" ]; then lauf firefox test_page.py; else lauf firefox; fi
    fi
) &
zwei=$!
wait $eins $zwei
for engine in $engines; do
    echo "== the page in $engine"
    cat "$logs/$engine".*
done
if [ -f "$logs/gescheitert" ]; then
    echo "the page's tests failed in: $(sort -u "$logs/gescheitert" | tr '\n' ' ')" >&2
    exit 1
fi
