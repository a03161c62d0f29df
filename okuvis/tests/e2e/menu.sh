#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# okuvis's menu in a real X server: releasing the right button over an eye opens it, "O programie"
# opens the about box, which OK closes, and "Koniec" ends the program. The items are reached
# with the arrow keys and chosen with Enter.
# Usage (through CTest): bash menu.sh /path/to/okuvis, with E2E_LIB set.
source "$E2E_LIB"
e2e_start "$1"

# The program's visible windows as "WIDTHxHEIGHT", one a line.
window_sizes() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$e2e_app" 2>/dev/null); do
        xdotool getwindowgeometry "$id" | awk '/Geometry:/ {print $2}'
    done
}
# Waits up to three seconds until the program shows the given number of windows.
await_windows() {
    for _ in $(seq 30); do
        (($(window_sizes | wc -l) == $1)) && return 0
        sleep 0.1
    done
    e2e_fail "$2: the windows are $(window_sizes | tr '\n' ' ')"
}
# Presses and releases the right button over the left eye; the menu opens on the release.
open_menu() {
    xdotool mousemove 50 100 mousedown 3
    sleep 0.3
    (($(window_sizes | wc -l) == 1)) || e2e_fail "a window opened before the button was released"
    xdotool mouseup 3
    await_windows 2 "no menu opened"
}

# The items: Zmień okuvis, Zmień kolor gałek, Zawsze na wierzchu, O programie, -, Koniec.
open_menu
xdotool key Down Down Down Down Return
await_windows 2 "the menu stayed open or no about box opened"
window_sizes | grep -qx 382x237 || e2e_fail "no about box: the windows are $(window_sizes | tr '\n' ' ')"
# The eyes and the about box are titled "Okuvis" as the window manager reads them, with nothing
# added.
for id in $(xdotool search --onlyvisible --pid "$e2e_app"); do
    title=$(e2e_title "$id")
    [[ $title == Okuvis ]] || e2e_fail "a window is titled '$title'"
done
xdotool key Return
await_windows 1 "OK left the about box open"
e2e_alive || e2e_fail "okuvis ended with the about box"

open_menu
xdotool key Down Down Down Down Down Return
for _ in $(seq 50); do e2e_alive || break; sleep 0.1; done
e2e_alive && e2e_fail "okuvis did not end on Koniec"
wait "$e2e_app" || e2e_fail "okuvis ended with status $?"
e2e_app=
