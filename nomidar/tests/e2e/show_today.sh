#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# nomidar in a real X server: the main window shows its title, today's names from the shipped
# month files and a clock that ticks; Enter opens the calendar, Esc hides it, and Esc ends the
# program.
# Usage (through CTest): bash show_today.sh /path/to/nomidar, with E2E_LIB set.
source "$E2E_LIB"
e2e_start "$1"
read -r ox oy < <(e2e_window_origin)

[[ $(xdotool getwindowname "$E2E_WINDOW") == "Nomidar v 1.0" ]] ||
    e2e_fail "the window is called '$(xdotool getwindowname "$E2E_WINDOW")'"

# The line under the title is empty unless the names of the day were found in a month file;
# every day has two names, so on any date, in any face, they leave dark pixels there.
e2e_capture
names=$(e2e_ink 321 17 $((ox + 8)) $((oy + 56)))
[[ $names != 0 ]] || e2e_fail "no names under the title"
[[ $(e2e_ink 49 17 $((ox + 280)) $((oy + 2))) != 0 ]] || e2e_fail "no clock"
# The clock ticks: what it shows changes within three seconds.
clock() { convert "$E2E_DIR/screen.png" -crop "49x17+$((ox + 280))+$((oy + 2))" +repage "$1"; }
clock "$E2E_DIR/clock.png"
for _ in $(seq 30); do
    sleep 0.1
    e2e_capture
    clock "$E2E_DIR/ticked.png"
    [[ $(compare -metric AE "$E2E_DIR/clock.png" "$E2E_DIR/ticked.png" null: 2>&1) != 0 ]] && break
done
[[ $(compare -metric AE "$E2E_DIR/clock.png" "$E2E_DIR/ticked.png" null: 2>&1) != 0 ]] ||
    e2e_fail "the clock stands still"

xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key Return
calendar=$(e2e_await_window '^Kalendarz$' 10) ||
    e2e_fail "Enter did not open the calendar"
xdotool windowfocus --sync "$calendar"
xdotool key Escape
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Kalendarz$' >/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Kalendarz$' >/dev/null && e2e_fail "Esc did not hide the calendar"

xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key Escape
for _ in $(seq 50); do
    if ! e2e_alive; then
        # The program is gone: nothing is left for the clean-up to stop.
        e2e_app=
        exit 0
    fi
    sleep 0.1
done
e2e_fail "Esc did not end the program"
