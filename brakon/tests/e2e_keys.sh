#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a desktop with a window manager, won by the keyboard alone. With four
# colours and no repeats the code is an order of the colours 1 to 4, and the green marks of a
# guess count its colours in the right place; guessing each time the first order that agrees with
# every earlier row finds any code by the sixth row. The first row is set with the arrow keys and
# Space, the others with digits; Enter sends each row. No focus mark shows before a key is used.
source "$E2E_LIB"
source "$(dirname "${BASH_SOURCE[0]}")/brakon_e2e.sh"

cp "$1" "$E2E_DIR/brakon"
printf '\x04\x08\x00\x03' >"$E2E_DIR/ustawienia.cfg"
E2E_WINDOW_MANAGER=1 e2e_start "$E2E_DIR/brakon"

brakon_find_board

# The focus frame of square c (0..3) of row t lies four pixels inside its left edge.
frame() { e2e_pixel $((wx + 104 + 40 * $2)) $((top + 40 * $1 + 60)); }
[[ $(frame 0 0) == "192 192 192" ]] || e2e_fail "a focus mark before any key: $(frame 0 0)"

key() { xdotool key --delay 60 "$@"; }
key Right
brakon_await_pixel $((wx + 144)) $((top + 60)) "0 0 0" # the second square's focus mark
[[ $(frame 0 0) == "192 192 192" ]] || e2e_fail "the mark stayed on the first square"
# The first row, 1 2 3 4: the first square keeps its red, Up steps the second to green, Space and
# Down step the third to blue, three Ups step the fourth to yellow.
key Up Right space Down Right Up Up Up Return

candidates=()
for a in 1 2 3 4; do for b in 1 2 3 4; do for c in 1 2 3 4; do for d in 1 2 3 4; do
    [[ $a != "$b" && $a != "$c" && $a != "$d" && $b != "$c" && $b != "$d" && $c != "$d" ]] &&
        candidates+=("$a$b$c$d")
done; done; done; done
in_place() { # colours of $1 in the same place as in $2
    local n=0 i
    for i in 0 1 2 3; do [[ ${1:i:1} == "${2:i:1}" ]] && n=$((n + 1)); done
    echo "$n"
}

mark() { e2e_pixel $((wx + 445 + 35 * $2)) $((top + 40 * $1 + 60)); }
guess=1234
for t in $(seq 0 7); do
    # A wrong guess of four different colours out of four earns four marks.
    for _ in $(seq 100); do
        if xdotool search --onlyvisible --name '^BRAWO$' >/dev/null; then
            e2e_alive || e2e_fail "the program ended"
            echo "brakon e2e: won by the keyboard with row $((t + 1))"
            exit 0
        fi
        e2e_capture
        [[ $(mark "$t" 3) == "255 255 0" || $(mark "$t" 3) == "0 255 0" ]] && break
        sleep 0.1
    done
    greens=0
    for k in 0 1 2 3; do
        [[ $(mark "$t" "$k") == "0 255 0" ]] && greens=$((greens + 1))
    done
    left=()
    for code in "${candidates[@]}"; do
        [[ $code != "$guess" && $(in_place "$code" "$guess") == "$greens" ]] && left+=("$code")
    done
    candidates=("${left[@]}")
    ((${#candidates[@]} > 0)) || e2e_fail "no code agrees with the marks (row $t, $greens green)"
    guess=${candidates[0]}
    # The focus is on the first square of the row just opened.
    key "${guess:0:1}" Right "${guess:1:1}" Right "${guess:2:1}" Right "${guess:3:1}" Return
done
e2e_fail "no win in eight rows"
