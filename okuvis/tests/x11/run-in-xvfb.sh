#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# run-in-xvfb.sh [--display-option] PROGRAM [ARG...]: runs a test program on Qt's X11 platform in
# a private virtual X server and exits with its status. The server is named by DISPLAY or, with
# --display-option, by Qt's "-display" option with DISPLAY unset.
set -euo pipefail
option=false
[[ ${1:-} == --display-option ]] && { option=true; shift; }
source "$(dirname "${BASH_SOURCE[0]}")/../../../tests/e2e.sh"
e2e_start_xvfb
if $option; then
    # The test hands the server to the xdotool it starts.
    env -u DISPLAY OKUVIS_TEST_DISPLAY="$DISPLAY" "$1" -display "$DISPLAY" "${@:2}"
else
    "$@"
fi
