#!/bin/sh
# The page's tests: what the built page asks of a browser (test_anspruch.py),
# the flowing layout's rows (test_fluss.py) and the page's own inflater
# (test_entpacke.js), once; then every test of
# test_page.py in each engine: headless Chromium, WebKit (WebKitGTK's
# MiniBrowser) and Firefox, the latter two in real windows on Xvfb, one
# after the other while Chromium's run goes on beside them.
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
# One engine's tests, their output kept in $logs/ENGINE; WebKit and Firefox
# in real windows on Xvfb.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
lauf() {
    beginn=$(date +%s)
    if [ "$1" = chromium ]; then
        RZ_ENGINE=$1 RZ_SEITE="$seite" /usr/bin/python3 -m unittest -v test_page.py test_merken.py >"$logs/$1" 2>&1
    else
        RZ_ENGINE=$1 RZ_SEITE="$seite" xvfb-run -a -s "-screen 0 1280x1024x24" \
            /usr/bin/python3 -m unittest -v test_page.py test_merken.py >"$logs/$1" 2>&1
    fi
    rc=$?
    echo "== the page in $1: $(($(date +%s) - beginn)) s" >>"$logs/$1"
    return $rc
}
bahn() {
    for engine in "$@"; do
        lauf "$engine" || echo "$engine" >>"$logs/gescheitert"
    done
}
# The tests wait on the browser far more than they compute, so headless
# Chromium runs beside the others, which take their turns on one Xvfb.
chromium= andere=
for engine in $engines; do
    if [ "$engine" = chromium ]; then chromium=chromium; else andere="$andere $engine"; fi
done
# shellcheck disable=SC2086
bahn $chromium &
eins=$!
# shellcheck disable=SC2086
bahn $andere &
zwei=$!
wait $eins $zwei
for engine in $engines; do
    echo "== the page in $engine"
    cat "$logs/$engine"
done
if [ -f "$logs/gescheitert" ]; then
    echo "the page's tests failed in: $(tr '\n' ' ' <"$logs/gescheitert")" >&2
    exit 1
fi
