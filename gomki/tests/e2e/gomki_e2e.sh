# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by gomki's end-to-end tests, sourced after tests/e2e.sh: the screen points of the board
# and the preview, their colours in one capture, balls told from empty cells, crops of the window
# compared, and a stored game written to the private store before the program starts.

GOMKI_STORE=$XDG_CONFIG_HOME/Norvik/Gomki.ini

# Reads the window's top-left corner after the program has (re)started.
gomki_origin() { read -r ox oy < <(e2e_window_origin); }

# Screen points of the middle of board cell n and of preview place p.
cell_x() { echo $((ox + 200 + ($1 - 1) % 9 * 50 + 25)); }
cell_y() { echo $((oy + 24 + ($1 - 1) / 9 * 50 + 25)); }
preview_x() { echo $((ox + 14 + ($1 - 1) * 56 + 25)); }
preview_y() { echo $((oy + 65)); }

# Clicks a point given in client pixels of the window.
gomki_click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }
click_cell() { xdotool mousemove "$(cell_x "$1")" "$(cell_y "$1")" click 1; }

# Captures the screen and reads the colours of the 81 cells and the 3 preview places into
# colours[] as "R G B" (cells first).
read_colours() {
    e2e_capture
    local format='' n x y
    for n in $(seq 81); do
        x=$(cell_x "$n") y=$(cell_y "$n")
        format+="%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]\n"
    done
    for n in 1 2 3; do
        x=$(preview_x "$n") y=$(preview_y "$n")
        format+="%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]\n"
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

same_colour() {
    local r1 g1 b1 r2 g2 b2
    read -r r1 g1 b1 <<<"$1"
    read -r r2 g2 b2 <<<"$2"
    ((r1 - r2 < 25 && r2 - r1 < 25 && g1 - g2 < 25 && g2 - g1 < 25 && b1 - b2 < 25 && b2 - b1 < 25))
}

# Captures the screen and lists the cells that show a ball in balls[].
read_balls() {
    read_colours
    balls=()
    local n
    for n in $(seq 81); do is_ball "${colours[n - 1]}" && balls+=("$n"); done
    return 0
}

# Waits up to the given seconds until the board shows the given number of balls and keeps
# showing them a moment later (the game has come to rest).
wait_for_balls() {
    local want=$1 seconds=$2 i before=
    for i in $(seq $((seconds * 4))); do
        read_balls
        if ((${#balls[@]} == want)); then
            [[ $before == "${balls[*]}" ]] && return 0
            before=${balls[*]}
        else
            before=
        fi
        sleep 0.25
    done
    return 1
}

# Cuts a part of the last capture, given in client pixels of the window, into $E2E_DIR/NAME.png.
crop() {
    convert "$E2E_DIR/screen.png" -crop "$4x$5+$((ox + $2))+$((oy + $3))" +repage "$E2E_DIR/$1.png"
}

# Prints how many pixels of two crops differ by more than a small fuzz.
pixels_differing() {
    compare -metric AE -fuzz 8% "$E2E_DIR/$1.png" "$E2E_DIR/$2.png" null: 2>&1 || true
}

# Prints how many pixels of a crop are dark (text of an enabled button; a disabled one is grey).
dark_pixels() {
    convert "$E2E_DIR/$1.png" -colorspace gray -threshold 30% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Notes how dark "Następne"'s caption is now, for wait_for_bonus1_earned.
note_bonus1() {
    crop bonus1_unearned 680 24 95 35
    unearned=$(dark_pixels bonus1_unearned)
}

# Waits until "Następne"'s caption turns dark (the bonus was earned), leaving its dark pixels in
# $earned; fails the test otherwise.
wait_for_bonus1_earned() {
    local _
    for _ in $(seq 40); do
        crop bonus1_earned 680 24 95 35
        earned=$(dark_pixels bonus1_earned)
        ((earned > unearned + 20)) && return
        sleep 0.25
        e2e_capture
    done
    e2e_fail "Bonus1 shows no dark caption after six balls ($earned dark pixels, $unearned before)"
}

# Runs COMMAND [ARG...] until it succeeds, for up to SECONDS; false if it never did.
wait_until() {
    local seconds=$1 _
    shift
    for _ in $(seq $((seconds * 4))); do
        "$@" && return 0
        sleep 0.25
    done
    return 1
}

# True while window $1 has the keyboard focus.
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# Types NAME into the score entry window once it has the keyboard focus (with or without a window
# manager), confirms it with Enter and waits until the store file holds a submission record (a
# new first place writes one).
enter_first_place() {
    local entry
    entry=$(e2e_await_window Gratulacje) ||
        e2e_fail "no score entry window"
    wait_until 10 has_focus "$entry" || e2e_fail "the score entry window never got the keyboard focus"
    xdotool type --delay 50 "$1"
    xdotool key Return
    local _
    for _ in $(seq 40); do
        grep -q '^WWWScore=' "$GOMKI_STORE" && return
        sleep 0.25
    done
}

# Sums the byte values of a string.
byte_sum() {
    local s=$1 i sum=0
    for ((i = 0; i < ${#s}; i++)); do sum=$((sum + $(printf '%d' "'${s:i:1}"))); done
    echo "$sum"
}

# The store's letter of a board cell: "." empty, 1 to 7 a colour, B black.
store_code() {
    case $1 in
    .) echo @ ;;
    B) echo H ;;
    *) printf '%b' "\\$(printf '%03o' $((64 + $1)))" ;;
    esac
}

# Writes a stored game: SCORE PREVIEW BONUSES ROW1 ... ROW9. The preview is three colour codes,
# BONUSES the ten bonus places of the store ("A" or a count as a letter, a space where the bonus
# is not available), each row nine cells: "." empty, 1 to 7 a colour, B black. The undo snapshot
# is an empty board worth nothing.
store_game() {
    local score=$1 preview=$2 bonuses=$3 board='' row i
    shift 3
    for row in "$@"; do board+=$row; done
    ((${#board} == 81 && ${#preview} == 3 && ${#bonuses} == 10)) || e2e_fail "store_game: bad arguments"
    local save_p='' save_b='' save_c
    for ((i = 0; i < 81; i++)); do save_p+=$(store_code "${board:i:1}"); done
    for ((i = 0; i < 3; i++)); do save_b+=$(store_code "${preview:i:1}"); done
    save_b+=$bonuses
    save_c=$(printf '@%.0s' $(seq 94))
    local sum=$((score + $(byte_sum "$save_p") + $(byte_sum "$save_c") + $(byte_sum "$save_b")))
    mkdir -p "$(dirname "$GOMKI_STORE")"
    cat >"$GOMKI_STORE" <<EOF
[SAVE]
SaveP=@ByteArray($save_p)
SaveC=@ByteArray($save_c)
PktC=0
SaveB=@ByteArray($save_b)
Punkty=$score
Norvik=$sum
EOF
}

# store_nearly_full_game SCORE: a stored game whose board ends with the next move. No two
# neighbouring balls share a colour, so nothing can line up; cells 11, 17 and 71 are empty, far
# apart.
store_nearly_full_game() {
    local board=() x y row
    for y in $(seq 0 8); do
        row=
        for x in $(seq 0 8); do
            case $((y * 9 + x + 1)) in
            11 | 17 | 71) row+=. ;;
            *) row+=$(((x + 3 * y) % 7 + 1)) ;;
            esac
        done
        board+=("$row")
    done
    store_game "$1" 123 "          " "${board[@]}"
}

# The move that ends that game: cell 12 into cell 11; the three preview balls then fill cells
# 12, 17 and 71.
fill_the_board() {
    click_cell 12
    sleep 0.3
    click_cell 11
}

# Prints the numbers of the cells that hold a ball in a board given as nine rows.
occupied_cells() {
    local board='' row i cells=()
    for row in "$@"; do board+=$row; done
    for ((i = 0; i < 81; i++)); do [[ ${board:i:1} == . ]] || cells+=($((i + 1))); done
    echo "${cells[*]}"
}

# Waits up to ten seconds for the program to end (a zombie counts as ended) and reaps it.
program_ended() {
    local state
    for _ in $(seq 40); do
        state=$(cut -d" " -f3 "/proc/$e2e_app/stat" 2>/dev/null || true)
        if [[ -z $state || $state == Z ]]; then
            wait "$e2e_app" 2>/dev/null || true
            return 0
        fi
        sleep 0.25
    done
    return 1
}
