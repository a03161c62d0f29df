#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# nomidar on a desktop with a window manager, by the keyboard alone: Enter opens the calendar
# with its days focused, and the first arrow key moves the highlighted day; the names under the
# calendar change with it and are the very names a click on that day shows. Every day of the
# year has names of its own here, so the test holds whatever today is.
# Usage (through CTest): bash calendar_keys.sh /path/to/nomidar, with E2E_LIB set.
source "$E2E_LIB"
cp "$1" "$E2E_DIR/nomidar"
months=(sty lut mar kwi maj cze lip sie wrz paz lis gru)
for m in $(seq 12); do
    for d in $(seq 31); do printf '%d,Dzien%d,Miesiac%d\r\n' "$d" "$d" "$m"; done >"$E2E_DIR/${months[m - 1]}.dat"
done
E2E_WINDOW_MANAGER=1 e2e_start "$E2E_DIR/nomidar"

xdotool key Return
calendar=$(e2e_await_window '^Kalendarz$' 10) ||
    e2e_fail "Enter did not open the calendar"
read -r cx cy < <(e2e_window_origin "$calendar")

# The names line under the calendar (Label3), and the calendar itself (MonthView1).
names() { convert "$E2E_DIR/screen.png" -crop "177x25+$((cx + 8))+$((cy + 192))" +repage "$1"; }
drawn() { awk -v ink="$(e2e_ink 177 25 $((cx + 8)) $((cy + 192)))" 'BEGIN { exit !(ink > 0) }'; }
for _ in $(seq 100); do
    e2e_capture
    drawn && break
    sleep 0.1
done
drawn || e2e_fail "the calendar never showed today's names"
names "$E2E_DIR/today.png"

xdotool key Right
changed() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) != 0 ]]; }
for _ in $(seq 50); do
    e2e_capture
    names "$E2E_DIR/moved.png"
    changed "$E2E_DIR/today.png" "$E2E_DIR/moved.png" && break
    sleep 0.1
done
changed "$E2E_DIR/today.png" "$E2E_DIR/moved.png" || e2e_fail "the names stayed those of today"

# The highlighted day is the one cell in the selection's blue among the weeks, under the month's
# bar and the names of the week days; a click on it shows its names.
cell=$(convert "$E2E_DIR/screen.png" -crop "173x116+$((cx + 8))+$((cy + 50))" +repage \
    -fx 'b - r > 0.25 ? 1 : 0' -format '%@' info:)
[[ $cell =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "no highlighted day ($cell)"
xdotool mousemove $((cx + 8 + BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) \
    $((cy + 50 + BASH_REMATCH[4] + BASH_REMATCH[2] / 2)) click 1
sleep 0.5
e2e_capture
names "$E2E_DIR/clicked.png"
changed "$E2E_DIR/moved.png" "$E2E_DIR/clicked.png" &&
    e2e_fail "the names shown for the day moved to are not that day's"
e2e_alive || e2e_fail "the program ended"
echo "nomidar e2e: the names follow the day moved to by the keyboard"
