#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# nomidar started at login (--autostart) on a desktop with a window manager and no tray: with no
# name day near, its window waits minimised and nothing shows; with one, the window shows at
# once, the reminders' yellow band under its buttons.
# Usage (through CTest): bash autostart.sh /path/to/nomidar, with E2E_LIB set.
source "$E2E_LIB"
e2e_start_xvfb
e2e_start_window_manager

"$1" --autostart >>"$E2E_DIR/app.log" 2>&1 &
e2e_app=$!
iconic=
for _ in $(seq 300); do
    for window in $(xdotool search --pid "$e2e_app" 2>/dev/null); do
        state=$(xprop -id "$window" WM_STATE 2>/dev/null) || true
        [[ $state == *'window state: Iconic'* ]] && iconic=$window
    done
    [[ -n $iconic ]] && break
    e2e_alive || e2e_fail "the program ended"
    sleep 0.1
done
[[ -n $iconic ]] || e2e_fail "no minimised window"
[[ -z $(xdotool search --onlyvisible --pid "$e2e_app" 2>/dev/null) ]] ||
    e2e_fail "a window shows with no name day near"
kill "$e2e_app"
wait "$e2e_app" 2>/dev/null || true

# Two people, today's and tomorrow's, so that one is due even if midnight falls in between.
mkdir -p "$XDG_DATA_HOME/nomidar"
today=$(date +%m-%d) tomorrow=$(date -d tomorrow +%m-%d)
printf '{"people": [{"label": "Mama", "name": "", "month": %d, "day": %d},
 {"label": "Tata", "name": "", "month": %d, "day": %d}], "daysBefore": [0, 1]}\n' \
    "$((10#${today%-*}))" "$((10#${today#*-}))" "$((10#${tomorrow%-*}))" "$((10#${tomorrow#*-}))" \
    >"$XDG_DATA_HOME/nomidar/bliscy.json"
e2e_run "$1" --autostart
read -r ox oy < <(e2e_window_origin)
e2e_capture
band=$(e2e_pixel $((ox + 12)) $((oy + 116)))
read -r r g b <<<"$band"
((r > 200 && g > 200 && b < 200)) || e2e_fail "no yellow band under the buttons ($band)"
[[ $(e2e_ink 300 20 $((ox + 16)) $((oy + 116))) != 0 ]] || e2e_fail "the band says nothing"
echo "nomidar e2e: started at login, the window shows only with a name day near"
