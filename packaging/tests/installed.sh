#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# One program installed into a private folder (DESTDIR) and started from there in a real X
# server, with a home of its own: it finds its data from where it is installed (nomidar shows
# today's names, okuvis its eye picture, gomki loads its audio module at the first sound),
# brakon saves its settings in the user's data folder, the window carries the class the desktop
# entry names, and nothing is written outside the home.
# Usage (through CTest): bash installed.sh BUILD_FOLDER PROGRAM, with E2E_LIB set.
source "$E2E_LIB"
build=$1 program=$2
id=org.example.norvik.$program
root=$E2E_DIR/root
DESTDIR=$root cmake --install "$build" --prefix /usr --component "$program" >/dev/null ||
    e2e_fail "cmake --install failed"

share=$root/usr/share
for file in bin/$program share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/doc/$program/copyright; do
    [[ -e $root/usr/$file ]] || e2e_fail "not installed: usr/$file"
done
for size in 16 22 24 32 48 64 128 256; do
    [[ $(identify -format %wx%h "$share/icons/hicolor/${size}x$size/apps/$id.png") == "${size}x$size" ]] ||
        e2e_fail "no ${size}x$size icon"
done
compgen -G "$share/man/man[16]/$program.[16].gz" >/dev/null || e2e_fail "no manual page"

# The user's folders, and a current folder that is not the source or build tree.
export HOME=$E2E_DIR/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME"
cd "$HOME"
touch "$E2E_DIR/installed"
sleep 1

e2e_start "$root/usr/bin/$program"
class=$(sed -n 's/^StartupWMClass=//p' "$share/applications/$id.desktop")
xdotool search --class "^$class\$" | grep -qx "$E2E_WINDOW" ||
    e2e_fail "the window's class is not '$class'"
read -r ox oy < <(e2e_window_origin)

case $program in
nomidar)
    # The line under the title stays empty unless the day's names were read from the installed
    # month files; every day has two, which leave dark pixels there in any face.
    e2e_capture
    [[ $(e2e_ink 321 17 $((ox + 8)) $((oy + 56))) != 0 ]] || e2e_fail "no names under the title"
    ;;
okuvis)
    # With the cursor far to the right, the pupils stand at their rightmost places in the
    # white of the eye picture.
    xdotool mousemove 1000 99
    for _ in $(seq 30); do
        sleep 0.1
        e2e_capture
        e2e_dark "$(e2e_pixel 75 109)" && e2e_light "$(e2e_pixel 35 109)" && break
    done
    e2e_dark "$(e2e_pixel 75 109)" || e2e_fail "no pupil at (75, 109): $(e2e_pixel 75 109)"
    e2e_light "$(e2e_pixel 35 109)" || e2e_fail "no eye picture at (35, 109): $(e2e_pixel 35 109)"
    ;;
gomki)
    # A press on the board sounds a click, which loads the installed audio module.
    xdotool mousemove $((ox + 225)) $((oy + 49)) mousedown 1 mouseup 1
    for _ in $(seq 50); do
        grep -q "$root/usr/lib.*/gomki/gomki_audio" "/proc/$e2e_app/maps" && break
        sleep 0.1
    done
    grep -q "$root/usr/lib.*/gomki/gomki_audio" "/proc/$e2e_app/maps" ||
        e2e_fail "the installed audio module was not loaded"
    ;;
brakon)
    # "Zapisz ustawienia" writes the settings file into the user's data folder.
    xdotool windowfocus --sync "$E2E_WINDOW"
    xdotool key alt+u
    # The menu is a window of its own, shown beside the main window.
    for _ in $(seq 50); do
        xdotool search --onlyvisible --pid "$e2e_app" | grep -vqx "$E2E_WINDOW" && break
        sleep 0.1
    done
    xdotool search --onlyvisible --pid "$e2e_app" | grep -vqx "$E2E_WINDOW" ||
        e2e_fail "Alt+U did not open the menu"
    xdotool key z
    for _ in $(seq 50); do
        [[ -f $XDG_DATA_HOME/brakon/ustawienia.cfg ]] && break
        sleep 0.1
    done
    [[ -f $XDG_DATA_HOME/brakon/ustawienia.cfg ]] ||
        e2e_fail "the settings were not saved in the user's data folder"
    ;;
esac

e2e_alive || e2e_fail "$program ended"
written=$(find "$root" "$E2E_DIR" -path "$HOME" -prune -o -newer "$E2E_DIR/installed" -type f -print |
    grep -v -e "^$E2E_DIR/screen.png$" -e "^$E2E_DIR/app.log$" -e "^$E2E_DIR/display$" || true)
[[ -z $written ]] || e2e_fail "wrote outside the user's folders: $written"
