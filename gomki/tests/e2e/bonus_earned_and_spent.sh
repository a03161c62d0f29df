#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# gomki in a real X server: a move that lines up six balls clears them all and earns the
# next-balls bonus; spending it puts the three preview balls on the board at once and the
# bonus goes back to unavailable.
source "$E2E_LIB"
source "$(dirname "${BASH_SOURCE[0]}")/gomki_e2e.sh"

board=(......... ......... ......... ......... 1111.1... ......... ......... ......... ....1....)
store_game 0 234 "          " "${board[@]}"
e2e_start "$1"
gomki_origin

read_balls
[[ ${balls[*]} == "$(occupied_cells "${board[@]}")" ]] || e2e_fail "the stored game is not on the board: balls at ${balls[*]}"
preview=("${colours[@]:81:3}")
note_bonus1

# Up the fifth column from the bottom row into the gap of the fifth row.
click_cell 77
sleep 0.3
click_cell 41
wait_for_balls 0 15 || e2e_fail "the line did not clear: balls at ${balls[*]}"

wait_for_bonus1_earned

gomki_click 727 41
wait_for_balls 3 15 || e2e_fail "spending Bonus1 left balls at ${balls[*]}, not three"
for n in "${balls[@]}"; do
    match=
    for p in "${preview[@]}"; do same_colour "${colours[n - 1]}" "$p" && match=1; done
    [[ -n $match ]] || e2e_fail "cell $n shows ${colours[n - 1]}, no colour of the preview (${preview[*]})"
done
crop bonus1_spent 680 24 95 35
spent=$(dark_pixels bonus1_spent)
((spent < earned / 2)) || e2e_fail "Bonus1 still looks available after being spent ($spent dark pixels, $earned when earned)"
e2e_alive || e2e_fail "gomki ended"
