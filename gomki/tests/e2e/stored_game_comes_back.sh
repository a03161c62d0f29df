#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# gomki in a real X server: a game closed with the close button comes back at the next start
# with its board, preview, score and bonuses, and a game whose program is killed after a move
# comes back as it stood once the move had come to rest.
source "$E2E_LIB"
source "$(dirname "${BASH_SOURCE[0]}")/gomki_e2e.sh"

# One ball of each colour, so that no placing can complete a line.
board=(......... .1....... ......6.. ......... ...3..... ......... .5......2 ......... ....7..4.)
# Next balls, remove colour 4 and three delete charges are available.
store_game 345 536 "A   DC    " "${board[@]}"

# Captures the parts of the window that show the game, the pointer kept out of the way.
capture_game() {
    xdotool mousemove $((ox + 100)) $((oy + 20))
    sleep 0.5
    e2e_capture
    crop "$1_board" 200 24 450 450
    crop "$1_preview" 14 40 162 50
    crop "$1_score" 6 112 177 33
    crop "$1_bonuses" 672 24 110 513
}
same_parts() {
    local part differing
    for part in board preview score bonuses; do
        differing=$(pixels_differing "$1_$part" "$2_$part")
        ((differing <= 20)) || e2e_fail "$3: the $part differs in $differing pixels"
    done
}

e2e_start "$1"
gomki_origin
read_balls
[[ ${balls[*]} == "$(occupied_cells "${board[@]}")" ]] || e2e_fail "the stored game is not on the board: balls at ${balls[*]}"
capture_game closed
gomki_click 596 516
program_ended || e2e_fail "the close button did not end gomki"

e2e_run "$1"
gomki_origin
capture_game reopened
same_parts closed reopened "after closing and starting again"

# A one-cell move, then the program killed once the three new balls are on the board.
click_cell 11
sleep 0.3
click_cell 12
wait_for_balls 10 20 || e2e_fail "the move did not come to rest with ten balls: balls at ${balls[*]}"
capture_game moved
kill -KILL "$e2e_app"
program_ended || e2e_fail "gomki survived SIGKILL"

e2e_run "$1"
gomki_origin
capture_game killed
same_parts moved killed "after a kill once the move had come to rest"
