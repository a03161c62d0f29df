#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# gomki in a real X server: the opening shows three balls on the board and three in the
# preview, and a ball sent to a neighbouring cell by two clicks shows up there.
# Usage (through CTest): bash move_ball.sh /path/to/gomki, with E2E_LIB set.
source "$E2E_LIB"
source "$(dirname "${BASH_SOURCE[0]}")/gomki_e2e.sh"
e2e_start "$1"
gomki_origin

read_balls
((${#balls[@]} == 3)) || e2e_fail "the board shows ${#balls[@]} balls, not 3 (cells ${balls[*]})"
for p in 0 1 2; do
    is_ball "${colours[81 + p]}" || e2e_fail "preview place $((p + 1)) shows no ball: ${colours[81 + p]}"
done

# Send the first ball to an empty neighbour; a one-cell move is never refused.
from=${balls[0]}
from_colour=${colours[from - 1]}
to=
for next in $((from + 1)) $((from - 1)) $((from + 9)) $((from - 9)); do
    ((next >= 1 && next <= 81)) || continue
    (((next - 1) / 9 == (from - 1) / 9 || (next - 1) % 9 == (from - 1) % 9)) || continue
    is_ball "${colours[next - 1]}" || { to=$next; break; }
done
[[ -n $to ]] || e2e_fail "no empty cell next to cell $from"

click_cell "$from"
sleep 0.3
click_cell "$to"

for _ in $(seq 30); do
    sleep 0.2
    read_colours
    same_colour "${colours[to - 1]}" "$from_colour" && { e2e_alive || e2e_fail "gomki ended"; exit 0; }
done
e2e_fail "cell $to shows ${colours[to - 1]}, not the ball moved from cell $from ($from_colour)"
