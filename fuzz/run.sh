#!/usr/bin/env bash
# Runs the fuzzers side by side for a bounded time on a copy of the committed
# seed corpus, prints the executions reached, and fails on the first
# difference from the reference or round trip, crash, leak or undefined
# behaviour.
#   fuzz/run.sh <build folder> [seconds per fuzzer, default 60]
# Inputs found along the way stay in <build folder>/corpus/<name>; a failing
# input is written to <build folder>/artefakte/.
set -euo pipefail

bau=$1
sekunden=${2:-60}
quelle=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$bau/artefakte"

ziele=(strtoint floattostr verlauf)
pids=()
for ziel in "${ziele[@]}"; do
    mkdir -p "$bau/corpus/$ziel"
    optionen=(-max_total_time="$sekunden" -timeout=10 -print_final_stats=1
              -artifact_prefix="$bau/artefakte/$ziel-")
    [ -f "$quelle/$ziel.dict" ] && optionen+=(-dict="$quelle/$ziel.dict")
    "$bau/${ziel}_fuzzer" "${optionen[@]}" "$bau/corpus/$ziel" "$quelle/corpus/$ziel" >"$bau/$ziel.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!ziele[@]}"; do
    ziel=${ziele[$i]}
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$bau/$ziel.log")
        echo "fuzz $ziel: ${runs:-?} executions in ${sekunden} s, no difference"
    else
        status=1
        echo "fuzz $ziel FAILED (log: $bau/$ziel.log):"
        grep -E 'difference|expected|ERROR|SUMMARY|Test unit written' "$bau/$ziel.log" | head -20 || tail -30 "$bau/$ziel.log"
    fi
done
exit $status
