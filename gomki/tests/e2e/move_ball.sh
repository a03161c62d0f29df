#!/usr/bin/env bash
# gomki in a real X server: the opening shows three balls on the board and three in the
# preview, and a ball sent to a neighbouring cell by two clicks shows up there.
# Usage (through CTest): bash move_ball.sh /path/to/gomki, with E2E_LIB set.
source "$E2E_LIB"
e2e_start "$1"
read -r ox oy < <(e2e_window_origin)

# Screen points of the middle of board cell n and of preview place p.
cell_x() { echo $((ox + 200 + ($1 - 1) % 9 * 50 + 25)); }
cell_y() { echo $((oy + 24 + ($1 - 1) / 9 * 50 + 25)); }
points=()
for n in $(seq 81); do points+=("$(cell_x "$n"),$(cell_y "$n")"); done
for p in 1 2 3; do points+=("$((ox + 14 + (p - 1) * 56 + 25)),$((oy + 65))"); done

# Reads the colours of all points from one capture into colours[] as "R G B".
read_colours() {
    e2e_capture
    local format= point
    for point in "${points[@]}"; do
        format+="%[fx:int(255*p{$point}.r)] %[fx:int(255*p{$point}.g)] %[fx:int(255*p{$point}.b)]\n"
    done
    mapfile -t colours < <(convert "$E2E_DIR/screen.png" -format "$format" info:)
}

# A ball is a strong colour or a dark one; an empty cell is a light grey.
is_ball() {
    local r g b max min
    read -r r g b <<<"$1"
    max=$((r > g ? (r > b ? r : b) : (g > b ? g : b)))
    min=$((r < g ? (r < b ? r : b) : (g < b ? g : b)))
    ((max - min > 60 || max < 100))
}

read_colours
balls=()
for n in $(seq 81); do is_ball "${colours[n - 1]}" && balls+=("$n"); done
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

xdotool mousemove "$(cell_x "$from")" "$(cell_y "$from")" click 1
sleep 0.3
xdotool mousemove "$(cell_x "$to")" "$(cell_y "$to")" click 1

same_colour() {
    local r1 g1 b1 r2 g2 b2
    read -r r1 g1 b1 <<<"$1"
    read -r r2 g2 b2 <<<"$2"
    ((r1 - r2 < 25 && r2 - r1 < 25 && g1 - g2 < 25 && g2 - g1 < 25 && b1 - b2 < 25 && b2 - b1 < 25))
}
for _ in $(seq 30); do
    sleep 0.2
    read_colours
    same_colour "${colours[to - 1]}" "$from_colour" && { e2e_alive || e2e_fail "gomki ended"; exit 0; }
done
e2e_fail "cell $to shows ${colours[to - 1]}, not the ball moved from cell $from ($from_colour)"
