# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: a private virtual X server, the program under test started in
# it, and pixel reads of the captured screen. Source it, then call e2e_start PROGRAM [ARG...].
set -euo pipefail

E2E_DIR=$(mktemp -d)
# The programs keep what they store in private folders, never in the user's own.
export XDG_CONFIG_HOME=$E2E_DIR/config XDG_DATA_HOME=$E2E_DIR/data

# e2e_browser COMMAND: the desktop's web browser, a command given the address, as xdg-open finds
# it (the default application of http and https, then $BROWSER). Until a test names one it does
# nothing, so that no test opens a real browser.
e2e_browser() {
    mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
    printf '[Desktop Entry]\nType=Application\nName=Browser\nExec=%s %%u\n' "$1" \
        >"$XDG_DATA_HOME/applications/e2e-browser.desktop"
    printf '[Default Applications]\nx-scheme-handler/http=e2e-browser.desktop\n%s\n' \
        x-scheme-handler/https=e2e-browser.desktop >"$XDG_CONFIG_HOME/mimeapps.list"
    export BROWSER=$1
}
e2e_browser true

E2E_SIZE=${E2E_SIZE:-1024x768}
# Set E2E_WINDOW_MANAGER=1 before e2e_start for a desktop with a window manager (openbox), which
# gives the program's window the keyboard focus and its frame as a desktop would.
E2E_WINDOW_MANAGER=${E2E_WINDOW_MANAGER:-}
e2e_xvfb= e2e_app= e2e_wm=

e2e_cleanup() {
    # Either may have ended already; cleaning up must not fail the test.
    [[ -n $e2e_app ]] && kill "$e2e_app" 2>/dev/null || true
    [[ -n $e2e_wm ]] && kill "$e2e_wm" 2>/dev/null || true
    [[ -n $e2e_xvfb ]] && kill "$e2e_xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    [[ -f $E2E_DIR/app.log ]] && { echo "--- program output:" >&2; cat "$E2E_DIR/app.log" >&2; }
    exit 1
}

# Starts Xvfb on a free display and waits until it answers; exports its DISPLAY and Qt's X11
# platform. Also used alone by tests that start their program themselves.
e2e_start_xvfb() {
    # Xvfb picks a free display itself and writes its number once it is ready.
    Xvfb -displayfd 3 -screen 0 "${E2E_SIZE}x24" -nolisten tcp -noreset 3>"$E2E_DIR/display" >/dev/null 2>&1 &
    e2e_xvfb=$!
    local i n=
    for i in $(seq 100); do
        n=$(cat "$E2E_DIR/display" 2>/dev/null) && [[ -n $n ]] && break
        sleep 0.1
    done
    [[ -n $n ]] || e2e_fail "Xvfb did not start"
    export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
    for i in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

# Starts Xvfb on a free display and the program in it; waits until its window is visible.
e2e_start() {
    e2e_start_xvfb
    [[ -n $E2E_WINDOW_MANAGER ]] && e2e_start_window_manager
    e2e_run "$@"
}

# Starts openbox in the running X server and waits until it manages the screen.
e2e_start_window_manager() {
    openbox --sm-disable >>"$E2E_DIR/wm.log" 2>&1 &
    e2e_wm=$!
    local i
    for i in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    e2e_fail "openbox did not start"
}

# Starts the program (again) in the running X server; waits until its window is visible and
# painted, for up to 30 seconds each.
e2e_run() {
    "$@" >>"$E2E_DIR/app.log" 2>&1 &
    e2e_app=$!
    for _ in $(seq 300); do
        E2E_WINDOW=$(xdotool search --onlyvisible --pid "$e2e_app" 2>/dev/null | head -n 1) || true
        [[ -n $E2E_WINDOW ]] && break
        e2e_alive || e2e_fail "the program ended before its window appeared"
        sleep 0.1
    done
    [[ -n $E2E_WINDOW ]] || e2e_fail "no window appeared"
    # A window mapped but not painted yet shows one colour, whatever the program draws in it.
    for _ in $(seq 300); do
        (($(import -window "$E2E_WINDOW" -format %k info: 2>/dev/null || echo 0) > 1)) && return 0
        sleep 0.1
    done
    e2e_fail "the window was never painted"
}

# e2e_await_window TITLE [SECONDS]: prints the id of the first visible window whose title matches
# the regular expression TITLE, waiting for it up to SECONDS (default 20); false without one.
# xdotool's own --sync dies when a window goes away while it searches.
e2e_await_window() {
    local id i
    for ((i = 0; i < ${2:-20} * 10; i++)); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Saves the whole screen to $E2E_DIR/screen.png.
e2e_capture() { import -window root "$E2E_DIR/screen.png"; }

# Prints the colour of one screen pixel of the last capture as "R G B" (0-255).
e2e_pixel() {
    convert "$E2E_DIR/screen.png" -format '%[fx:int(255*p{'"$1,$2"'}.r)] %[fx:int(255*p{'"$1,$2"'}.g)] %[fx:int(255*p{'"$1,$2"'}.b)]' info:
}

# Prints the top-left corner of the inside of window $1 (by default the program's) on the screen
# as "X Y" (xdotool counts a window manager's frame twice).
e2e_window_origin() {
    xwininfo -id "${1:-$E2E_WINDOW}" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}

# Prints the title of window $1 as the window manager reads it: _NET_WM_NAME, else WM_NAME.
e2e_title() {
    local name
    name=$(LC_ALL=C.UTF-8 xprop -id "$1" _NET_WM_NAME 2>/dev/null)
    [[ $name == *' = "'* ]] || name=$(LC_ALL=C.UTF-8 xprop -id "$1" WM_NAME 2>/dev/null)
    name=${name#*= \"}
    name=${name%\"}
    printf '%s\n' "${name//\\\"/\"}"
}

# True while the program is still running.
e2e_alive() { kill -0 "$e2e_app" 2>/dev/null; }

# Pixel tests on colours as e2e_pixel prints them: true for a near-black and a near-white pixel.
e2e_dark() { local r g b; read -r r g b <<<"$1"; ((r < 60 && g < 60 && b < 60)); }
e2e_light() { local r g b; read -r r g b <<<"$1"; ((r > 200 && g > 200 && b > 200)); }

# Prints the share (0 to 1) of dark pixels, such as those of text, in the box WIDTH HEIGHT LEFT
# TOP of the last capture, in screen pixels.
e2e_ink() {
    convert "$E2E_DIR/screen.png" -crop "$1x$2+$3+$4" -colorspace gray -threshold 40% -negate \
        -format '%[fx:mean]' info:
}
