#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# gomki in a real X server: a move that clears nothing and lets the placing fill the board ends
# a game of 800 points; the entry window takes the name typed and Enter, the table and the
# submission record are stored, and the next start shows the new first place in the grid.
source "$E2E_LIB"
source "$(dirname "${BASH_SOURCE[0]}")/gomki_e2e.sh"

store_nearly_full_game 800

# The first rows of the grid, name and score columns.
crop_rows() {
    crop "$1_row1" 32 194 136 16
    crop "$1_row2" 32 211 136 16
}

e2e_start "$1"
gomki_origin
read_balls
((${#balls[@]} == 78)) || e2e_fail "the stored game is not on the board: ${#balls[@]} balls"
crop_rows default

fill_the_board
entry=$(e2e_await_window Gratulacje) ||
    e2e_fail "no score entry after the board filled up"
# Each window's title is its own caption, with nothing added, as the window manager shows it.
title=$(e2e_title "$entry")
[[ $title == 'Gratulacje - Masz "Wpis"' ]] || e2e_fail "the entry window's title is $title"
title=$(e2e_title "$E2E_WINDOW")
[[ $title == '"Norvik" - Super Gomki V1.4' ]] || e2e_fail "the main window's title is $title"
enter_first_place Ala
grep -qx 'N1=@ByteArray(Ala)' "$GOMKI_STORE" || e2e_fail "N1 is not Ala: $(grep '^N1=' "$GOMKI_STORE")"
grep -qx 'P1=800' "$GOMKI_STORE" || e2e_fail "P1 is not 800: $(grep '^P1=' "$GOMKI_STORE")"
grep -qx 'P2=700' "$GOMKI_STORE" || e2e_fail "P2 is not 700: $(grep '^P2=' "$GOMKI_STORE")"
grep -qx 'WWWScore=@ByteArray(Ala:POLAND:-204801:-12801)' "$GOMKI_STORE" ||
    e2e_fail "the submission record is wrong: $(grep '^WWWScore=' "$GOMKI_STORE")"
wait_for_balls 3 10 || e2e_fail "no new game after the entry: balls at ${balls[*]}"

gomki_click 596 516
program_ended || e2e_fail "the close button did not end gomki"
e2e_run "$1"
gomki_origin
e2e_capture
crop_rows entered
differing=$(pixels_differing default_row1 entered_row1)
((differing > 50)) || e2e_fail "the first row of the table still shows the old first place"
differing=$(pixels_differing default_row1 entered_row2)
((differing <= 20)) || e2e_fail "the old first place is not in the second row ($differing pixels differ)"
