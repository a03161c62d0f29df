#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# measure-startup.sh PROGRAM [ARG...]: starts PROGRAM a few times in a private virtual X server
# and prints the median time from launch to its first visible window, and its resident memory
# one second after the window showed. Needs xvfb and xdotool.
#   RUNS=N sets the number of runs (default 7).
set -euo pipefail
(($# > 0)) || { sed -n '2,5p' "$0"; exit 2; }
runs=${RUNS:-7}
tmp=$(mktemp -d)
xvfb=
cleanup() { [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$tmp/display")" QT_QPA_PLATFORM=xcb

times=() rss=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >"$tmp/out" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "the program ended before showing a window:" >&2; cat "$tmp/out" >&2; exit 1; }
    done
    times+=($((($(date +%s%N) - start) / 1000000)))
    sleep 1
    rss+=($(awk '/^VmRSS:/{print int($2/1024)}' "/proc/$pid/status"))
    kill "$pid"; wait "$pid" 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }
echo "start-up to shown window: $(median "${times[@]}") ms (median of $runs; runs: ${times[*]})"
echo "resident memory: $(median "${rss[@]}") MB"
