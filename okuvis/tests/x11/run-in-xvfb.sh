#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# run-in-xvfb.sh [--display-option] PROGRAM [ARG...]: runs a test program on Qt's X11 platform in
# a private virtual X server and exits with its status. The server is named by DISPLAY or, with
# --display-option, by Qt's "-display" option with DISPLAY unset.
set -euo pipefail
option=false
[[ ${1:-} == --display-option ]] && { option=true; shift; }
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 100); do [[ -s $dir/display ]] && break; sleep 0.1; done
[[ -s $dir/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
display=":$(cat "$dir/display")"
export QT_QPA_PLATFORM=xcb
if $option; then
    # The test hands the server to the xdotool it starts.
    env -u DISPLAY OKUVIS_TEST_DISPLAY="$display" "$1" -display "$display" "${@:2}"
else
    DISPLAY=$display "$@"
fi
