#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# okuvis in a real X server: the window sits at the screen's top-left corner cut to the two
# eyes, shows the eye picture inside them, and puts both pupils at their rightmost place when
# the cursor goes far to the right at the eyes' height; sent to the left, the pupils leave the
# bare picture behind them on the screen. Dragging an eye moves the window, what it covered
# between the eyes is what lies below it, and the pupils look at the cursor from the new place.
# The cursor is moved by warps, which only the eyes' slow read sees: the waits allow for it.
# Usage (through CTest): bash follow_cursor.sh /path/to/okuvis, with E2E_LIB set.
source "$E2E_LIB"
e2e_start "$1"
read -r ox oy < <(e2e_window_origin)
[[ "$ox $oy" == "0 0" ]] || e2e_fail "the window opened at $ox,$oy, not at the screen's corner"

# Captures the screen until every given point is dark, for up to three seconds.
await_dark() {
    local point
    for _ in $(seq 30); do
        sleep 0.1
        e2e_capture
        for point in "$@"; do e2e_dark "$(e2e_pixel $point)" || continue 2; done
        return 0
    done
    e2e_fail "no pupils at $*"
}
# Counts the pixels of the screen's box W x H at X,Y that differ from the picture's.
picture=$(dirname "$1")/data/normalne.gif
differing_from_picture() {
    convert "$E2E_DIR/screen.png" -crop "$3x$4+$1+$2" +repage "$E2E_DIR/seen.png"
    convert "$picture" -crop "$3x$4+$1+$2" +repage "$E2E_DIR/drawn.png"
    compare -metric AE "$E2E_DIR/seen.png" "$E2E_DIR/drawn.png" null: 2>&1 || true
}

# Far to the right at the eyes' height: the pupils' centres are at (75.35, 109.48) and
# (175.85, 109.48); their leftmost places, around x 35 and 135, show the white of the eyes.
xdotool mousemove 1000 99
await_dark "75 109" "175 109"
for point in "35 109" "135 109" "30 100"; do
    e2e_light "$(e2e_pixel $point)" ||
        e2e_fail "no white of the eye at ($point): $(e2e_pixel $point)"
done
between=$(e2e_pixel 105 100)
[[ $between != "128 128 128" ]] || e2e_fail "the picture shows between the eyes"

# Far to the left the pupils are drawn around (35, 109) and (136, 109); where they were, the
# boxes 60..87 and 162..191 across, 70..147 down, hold the picture and nothing else.
xdotool mousemove 0 99
await_dark "35 109" "136 109"
for box in "60 70 28 78" "162 70 30 78"; do
    differing=$(differing_from_picture $box)
    [[ $differing == 0 ]] || e2e_fail "$differing pixels of the box $box are not the picture's"
done

# The window follows an eye dragged with the left button.
xdotool mousemove 50 100 mousedown 1
sleep 0.2
xdotool mousemove 350 400
sleep 0.2
xdotool mouseup 1
# Until the window is at its new place and painted there, for up to five seconds.
for _ in $(seq 50); do
    read -r ox oy < <(e2e_window_origin)
    [[ "$ox $oy" == "300 300" ]] && e2e_capture && e2e_light "$(e2e_pixel 330 400)" && break
    sleep 0.1
done
[[ "$ox $oy" == "300 300" ]] || e2e_fail "the dragged window is at $ox,$oy, not at 300,300"
[[ $(e2e_pixel 105 100) == "$between" ]] ||
    e2e_fail "between the eyes showed $between, below the window is $(e2e_pixel 105 100)"
e2e_light "$(e2e_pixel 330 400)" || e2e_fail "the moved window shows no eye at (330, 400)"

# Left of the moved eyes, at their height, both pupils look left; the left eye would look
# down and to the right if the cursor were taken for a point of the window's old place.
xdotool mousemove 100 399
await_dark "335 409" "436 409"
e2e_light "$(e2e_pixel 375 409)" || e2e_fail "the moved left eye does not look left"
e2e_alive || e2e_fail "okuvis ended"
