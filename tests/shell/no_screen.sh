#!/usr/bin/env bash
# Starts the program with neither DISPLAY nor WAYLAND_DISPLAY nor a platform
# plugin named: it must say so in one line and exit with status 1, not abort.
# Usage: no_screen.sh <program>
set -uo pipefail
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$1" 2>&1)
status=$?
printf '%s\n' "$out"
fail=0
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1"; fail=1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "FAIL: expected exactly one line"; fail=1; }
grep -q "Kein Bildschirm gefunden" <<<"$out" || { echo "FAIL: no German explanation"; fail=1; }
grep -q "No screen found" <<<"$out" || { echo "FAIL: no English explanation"; fail=1; }
grep -q "DISPLAY" <<<"$out" && grep -q "WAYLAND_DISPLAY" <<<"$out" || { echo "FAIL: variables not named"; fail=1; }
exit $fail
