#!/usr/bin/env bash
# measure-okuvis-cpu.sh [OKUVIS]: runs okuvis in a private virtual X server and prints its CPU
# use over ten seconds with the cursor still, over ten seconds with the cursor moving about a
# hundred times a second (a loop of xdotool moves around the eyes), and its resident memory.
# OKUVIS defaults to build/okuvis/okuvis (the release build of ./run). Needs xvfb and xdotool.
#   RUNS=N sets the number of runs whose medians are printed (default 3).
set -euo pipefail
program=${1:-build/okuvis/okuvis}
[[ -x $program ]] || { sed -n '2,7p' "$0"; exit 2; }
runs=${RUNS:-3}
tmp=$(mktemp -d)
xvfb= app= mover=
cleanup() {
    for pid in $mover $app $xvfb; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$tmp/display")" QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Nanoseconds on a CPU, summed over all the program's threads.
cpu_ns() { cat /proc/"$app"/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }
# CPU share of one core over the given seconds, as a percentage with two decimals.
measure() {
    local before after start end
    before=$(cpu_ns); start=$(date +%s%N)
    sleep "$1"
    after=$(cpu_ns); end=$(date +%s%N)
    awk -v c=$((after - before)) -v t=$((end - start)) 'BEGIN {printf "%.2f", 100 * c / t}'
}

# 1200 moves 10 ms apart along a circle around the eyes, started before and ended after the
# ten measured seconds.
moves=()
for i in $(seq 0 1199); do
    moves+=(mousemove "$(awk -v i="$i" 'BEGIN {printf "%d %d", 400 + 300 * cos(i / 50), 384 + 300 * sin(i / 50)}')" sleep 0.01)
done

still=() moving=() rates=() rss=()
for _ in $(seq "$runs"); do
    "$program" >/dev/null 2>&1 &
    app=$!
    timeout 30 xdotool search --sync --onlyvisible --pid "$app" >/dev/null
    xdotool mousemove 600 300
    sleep 2
    still+=($(measure 10))

    began=$(date +%s%N)
    # shellcheck disable=SC2068 # each "X Y" pair is two words on purpose
    xdotool ${moves[@]} &
    mover=$!
    sleep 1
    moving+=($(measure 10))
    wait "$mover" || true
    mover=
    rates+=($(awk -v t=$(($(date +%s%N) - began)) 'BEGIN {printf "%d", 1200 / (t / 1e9)}'))
    rss+=($(awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' /proc/"$app"/status))
    kill "$app"; wait "$app" 2>/dev/null || true
    app=
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }

echo "CPU, cursor still for 10 s: $(median "${still[@]}") % of one core (median of $runs; runs: ${still[*]})"
echo "CPU, cursor moving for 10 s, $(median "${rates[@]}") moves a second: $(median "${moving[@]}") % of one core (runs: ${moving[*]})"
echo "resident memory: $(median "${rss[@]}") MB"
