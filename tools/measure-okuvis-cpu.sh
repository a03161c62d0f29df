#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# measure-okuvis-cpu.sh [OKUVIS]: runs okuvis in a private virtual X server, its eyes in the middle
# of the screen, and prints its CPU use and wake-ups with the cursor still for 30 seconds, then
# with the cursor moving 100 times a second along a circle around the eyes for 10 seconds, and
# its resident memory. The moves are XTEST motion, which the server handles as a real mouse's.
# Wake-ups are the times the program's threads went to sleep and were woken (their voluntary
# context switches). OKUVIS defaults to build/okuvis/okuvis (the release build of ./run).
# Needs xvfb, xdotool and python3.
#   RUNS=N sets the number of runs whose medians are printed (default 5).
set -euo pipefail
program=${1:-build/okuvis/okuvis}
[[ -x $program ]] || { sed -n '2,9p' "$0"; exit 2; }
runs=${RUNS:-5}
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

# Moves the cursor by XTEST to (512 + 250 cos a, 384 + 250 sin a), a growing by 0.02 each move,
# a move every 10 ms on the clock (not 10 ms after the last), for the given seconds; prints the
# moves made per second.
move_in_circles() {
    python3 - "$1" <<'EOF'
import ctypes, math, sys, time
xlib, xtest = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXtst.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(xlib.XOpenDisplay(None))
seconds, start, moves = float(sys.argv[1]), time.monotonic(), 0
while time.monotonic() - start < seconds:
    angle = moves * 0.02
    xtest.XTestFakeMotionEvent(display, -1, round(512 + 250 * math.cos(angle)),
                               round(384 + 250 * math.sin(angle)), 0)
    xlib.XFlush(display)
    moves += 1
    time.sleep(max(0.0, start + moves * 0.01 - time.monotonic()))
print(round(moves / (time.monotonic() - start)))
EOF
}

# Nanoseconds on a CPU and voluntary context switches, summed over all the program's threads.
cpu_ns() { cat /proc/"$app"/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }
wakeups() { cat /proc/"$app"/task/*/status | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }
# Measures for the given seconds; prints the CPU share of one core as a percentage with two
# decimals and the wake-ups a second with one.
measure() {
    local cpu0 wake0 start
    cpu0=$(cpu_ns) wake0=$(wakeups) start=$(date +%s%N)
    sleep "$1"
    awk -v c=$(($(cpu_ns) - cpu0)) -v w=$(($(wakeups) - wake0)) -v t=$(($(date +%s%N) - start)) \
        'BEGIN {printf "%.2f %.1f\n", 100 * c / t, w / (t / 1e9)}'
}

still=() still_wake=() moving=() moving_wake=() rates=() rss=()
for _ in $(seq "$runs"); do
    "$program" >/dev/null 2>&1 &
    app=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
    xdotool windowmove "$window" 412 285 mousemove 900 600
    sleep 2
    read -r cpu wake < <(measure 30)
    still+=("$cpu") still_wake+=("$wake")

    move_in_circles 12 >"$tmp/rate" &
    mover=$!
    sleep 1
    read -r cpu wake < <(measure 10)
    moving+=("$cpu") moving_wake+=("$wake")
    wait "$mover"
    mover=
    rates+=("$(cat "$tmp/rate")")
    rss+=($(awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' /proc/"$app"/status))
    kill "$app"; wait "$app" 2>/dev/null || true
    app=
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }

echo "cursor still for 30 s: $(median "${still[@]}") % of one core, $(median "${still_wake[@]}") wake-ups a second (medians of $runs; runs: ${still[*]} %; ${still_wake[*]} wake-ups/s)"
echo "cursor moving for 10 s, $(median "${rates[@]}") moves a second: $(median "${moving[@]}") % of one core, $(median "${moving_wake[@]}") wake-ups a second (runs: ${moving[*]} %; ${moving_wake[*]} wake-ups/s)"
echo "resident memory: $(median "${rss[@]}") MB"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
