# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a virtual X server: sets the first row, presses OK and finds the marks by
# their pixels. Four colours without repeats and a guess of 1, 1, 3, 2 always earn three marks;
# the third square's 3 comes from a double click, which steps the colour twice.
source "$E2E_LIB"
source "$(dirname "${BASH_SOURCE[0]}")/brakon_e2e.sh"

cp "$1" "$E2E_DIR/brakon"
printf '\x04\x08\x00\x03' >"$E2E_DIR/ustawienia.cfg"
e2e_start "$E2E_DIR/brakon"

# The title as the window manager reads it is the caption alone.
title=$(e2e_title "$E2E_WINDOW")
[[ $title == "Brakon v2.01 – wydanie dla Linuksa" ]] || e2e_fail "the window is titled '$title'"

brakon_find_board

# Each click waits until the window shows what it did.
click() { xdotool mousemove "$1" "$2" click "${@:3}" 1; }
click $((wx + 200)) $((top + 60)) --repeat 2 --delay 80   # third square: colour 3
brakon_await_pixel $((wx + 200)) $((top + 60)) "0 0 255"
click $((wx + 240)) $((top + 60))                         # fourth square: colour 2
brakon_await_pixel $((wx + 240)) $((top + 60)) "0 255 0"
click $((wx + 343)) $((top + 60))   # OK
mark_colour() { e2e_pixel $((wx + 445 + 35 * $1)) $((top + 60)); }
brakon_await_pixel $((wx + 445 + 35 * 2)) $((top + 60)) "255 255 0" "0 255 0"

for k in 0 1 2; do
    case $(mark_colour "$k") in
        "255 255 0" | "0 255 0") ;;
        *) e2e_fail "mark $k is $(mark_colour "$k")" ;;
    esac
done
[[ $(mark_colour 3) == "192 192 192" ]] || e2e_fail "a fourth mark: $(mark_colour 3)"
[[ $(e2e_pixel $((wx + 430)) $((top + 46))) == "0 0 0" ]] || e2e_fail "no black frame of a mark"
# The row stays showing the guess: the third square's circle is blue, the fourth's green.
[[ $(e2e_pixel $((wx + 200)) $((top + 60))) == "0 0 255" ]] || e2e_fail "the third square is not blue"
[[ $(e2e_pixel $((wx + 240)) $((top + 60))) == "0 255 0" ]] || e2e_fail "the guess is not shown"
e2e_alive || e2e_fail "the program ended"
echo "brakon e2e: marks found"
