#!/bin/sh
# Runs inside xvfb-run (see test.sh): starts ri-razave.exe under Wine on a
# German Windows, saves the main menu, opens the NMR window from it, types 123
# and Enter, and saves the NMR window: windows-hauptmenue.png and
# windows-nmr.png in the folder given. Fails if a window does not show.
set -eu

EXE=$1
DIR=$2
WINE=/usr/lib/wine/wine64

# Waits up to $2 seconds for a visible window titled $1; prints its id.
warte_auf() {
    i=0
    while [ $i -lt $(( $2 * 5 )) ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.2
        i=$((i + 1))
    done
    echo "no window \"$1\" after $2 s" >&2
    return 1
}

# A Wine session still running from tests without a screen keeps its
# desktop without one, and a program started into it shows no window: wait
# for that session to end.
/usr/lib/wine/wineserver -w
cleanup() { /usr/lib/wine/wineserver -k 2>/dev/null || true; }
trap cleanup EXIT

start=$(date +%s.%N)
(cd "$(dirname "$EXE")" && LC_ALL=de_DE.UTF-8 "$WINE" ./ri-razave.exe) &
menu=$(warte_auf "^Kickvista :: RI Razave$" 60)
echo "main menu after $(echo "$(date +%s.%N) - $start" | bc | cut -c1-4) s"
sleep 1
import -window "$menu" "$DIR/windows-hauptmenue.png"
# The "NMR-Strafe" button, by its place in the main menu.
xdotool mousemove --window "$menu" 284 117 click 1
nmr=$(warte_auf "^Kickvista :: NMR-Strafe$" 20)
sleep 1
# The size field has the focus when the window opens; its 0 is replaced.
xdotool key ctrl+a
xdotool type --delay 100 123
xdotool key Return
sleep 1
import -window "$nmr" "$DIR/windows-nmr.png"
echo "saved $DIR/windows-hauptmenue.png and $DIR/windows-nmr.png"
