#!/usr/bin/env bash
# okuvis in a real X server: the window sits at the screen's top-left corner cut to the two
# eyes, shows the eye picture inside them, and puts both pupils at their rightmost place when
# the cursor goes far to the right at the eyes' height. Dragging an eye moves the window, and
# what it covered between the eyes is what lies below it.
# Usage (through CTest): bash follow_cursor.sh /path/to/okuvis, with E2E_LIB set.
source "$E2E_LIB"
e2e_start "$1"
read -r ox oy < <(e2e_window_origin)
[[ "$ox $oy" == "0 0" ]] || e2e_fail "the window opened at $ox,$oy, not at the screen's corner"

dark() { local r g b; read -r r g b <<<"$1"; ((r < 60 && g < 60 && b < 60)); }
light() { local r g b; read -r r g b <<<"$1"; ((r > 200 && g > 200 && b > 200)); }

# Far to the right at the eyes' height: the pupils' centres are at (75.35, 109.48) and
# (175.85, 109.48); their leftmost places, around x 35 and 135, show the white of the eyes.
xdotool mousemove 1000 99
for _ in $(seq 30); do
    sleep 0.1
    e2e_capture
    dark "$(e2e_pixel 75 109)" && dark "$(e2e_pixel 175 109)" && break
done
for point in "75 109" "175 109"; do
    dark "$(e2e_pixel $point)" || e2e_fail "no pupil at ($point): $(e2e_pixel $point)"
done
for point in "35 109" "135 109" "30 100"; do
    light "$(e2e_pixel $point)" || e2e_fail "no white of the eye at ($point): $(e2e_pixel $point)"
done
between=$(e2e_pixel 105 100)
[[ $between != "128 128 128" ]] || e2e_fail "the picture shows between the eyes"

# The window follows an eye dragged with the left button.
xdotool mousemove 50 100 mousedown 1
sleep 0.2
xdotool mousemove 350 400
sleep 0.2
xdotool mouseup 1
sleep 0.5
read -r ox oy < <(e2e_window_origin)
[[ "$ox $oy" == "300 300" ]] || e2e_fail "the dragged window is at $ox,$oy, not at 300,300"
e2e_capture
[[ $(e2e_pixel 105 100) == "$between" ]] ||
    e2e_fail "between the eyes showed $between, below the window is $(e2e_pixel 105 100)"
light "$(e2e_pixel 330 400)" || e2e_fail "the moved window shows no eye at (330, 400)"
e2e_alive || e2e_fail "okuvis ended"
