#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# gomki in a real X server with a window manager, played by keys alone: the cursor is sent down
# to a ball and picks it up, carries it up into the gap of a row of five, where the line of six
# clears and earns the next-balls bonus; then Shift+Tab reaches the bonus column, the arrow key
# goes on to the delete bonus, Space arms it and Space on the board shoots a ball away.
source "$E2E_LIB"
source "$(dirname "${BASH_SOURCE[0]}")/gomki_e2e.sh"
E2E_WINDOW_MANAGER=1

board=(........3 ......... ......... ....2.... 1111.1... ......... ......... ......... ....1....)
# Three delete charges are available; the bonus needs two balls on the board to shoot at.
store_game 0 234 "     C    " "${board[@]}"
e2e_start "$1"
gomki_origin
# The pointer stays off the window: nothing here is done with the mouse.
xdotool mousemove 0 0

# The keys go to the window in order, and it takes them in that order.
keys() {
    local key
    for key in "$@"; do xdotool key --window "$E2E_WINDOW" "$key"; done
}

# Dark blue at the left edge of a cell: the keyboard's cursor is on it.
cursor_on() {
    e2e_capture
    local x=$((ox + 200 + ($1 - 1) % 9 * 50 + 1)) y=$(cell_y "$1")
    [[ $(e2e_pixel "$x" "$y") == "0 0 160" ]]
}

read_balls
[[ ${balls[*]} == "$(occupied_cells "${board[@]}")" ]] || e2e_fail "the stored game is not on the board: balls at ${balls[*]}"
! cursor_on 41 || e2e_fail "the cursor shows before any key was pressed"
note_bonus1

# The cursor starts in the middle cell, 41, the gap of the row.
keys Down Down Down Down
wait_until 10 cursor_on 77 || e2e_fail "the cursor is not on cell 77 after four steps down"
keys space Up Up Up Up Return
wait_for_balls 2 15 || e2e_fail "the line did not clear: balls at ${balls[*]}"
[[ ${balls[*]} == "9 32" ]] || e2e_fail "the balls of cells 9 and 32 should be left alone, balls at ${balls[*]}"
wait_for_bonus1_earned

# The column's stop is the first available bonus, "Następne"; the delete bonus is below it.
crop bonus5_before 680 277 95 35
keys shift+Tab Down space
armed=
for _ in $(seq 20); do
    sleep 0.25
    e2e_capture
    crop bonus5_armed 680 277 95 35
    (($(pixels_differing bonus5_before bonus5_armed) > 50)) && { armed=1; break; }
done
[[ -n $armed ]] || e2e_fail "the delete bonus does not look armed after Space"
# The focus is back on the board, where the cursor stayed: one step up is the ball of cell 32.
wait_until 10 cursor_on 41 || e2e_fail "the cursor is not back on cell 41 after arming the bonus"
keys Up space
wait_for_balls 1 10 || e2e_fail "the shot left balls at ${balls[*]}"
[[ ${balls[*]} == 9 ]] || e2e_fail "the shot took the wrong ball: balls at ${balls[*]}"
e2e_alive || e2e_fail "gomki ended"
