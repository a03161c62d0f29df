# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by brakon's end-to-end tests, sourced after tests/e2e.sh once the window shows.

# Sets wx, wy to the window's inside on the screen and top to the board's first line, read from
# a fresh capture.
brakon_find_board() {
    read -r wx wy < <(e2e_window_origin)
    e2e_capture
    # The board starts under the menu bar, at its grey-and-white separator line.
    top=
    local y
    for y in $(seq "$wy" $((wy + 80))); do
        if [[ $(e2e_pixel $((wx + 610)) "$y") == "128 128 128" &&
              $(e2e_pixel $((wx + 610)) $((y + 1))) == "255 255 255" ]]; then
            top=$y
            return
        fi
    done
    e2e_fail "no board separator found"
}

# Waits at most 10 s until pixel X Y of a fresh capture shows one of the colours given as
# "R G B"; fails otherwise. The last capture is the one that showed it.
brakon_await_pixel() {
    local x=$1 y=$2 colour c
    shift 2
    for _ in $(seq 100); do
        e2e_capture
        colour=$(e2e_pixel "$x" "$y")
        for c; do [[ $colour == "$c" ]] && return 0; done
        sleep 0.1
    done
    e2e_fail "pixel $x $y stays $colour, not one of: $*"
}
