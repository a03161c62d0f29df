#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a full disk: the settings file it makes at its first start cannot be
# written. A box says so before the main window shows; once it is answered the game starts, and
# no file is left behind. The disk is full for the file the program writes first, the settings
# file's temporary twin: a link to /dev/full, which takes no byte.
source "$E2E_LIB"

cp "$1" "$E2E_DIR/brakon"
ln -s /dev/full "$E2E_DIR/ustawienia.cfg.tmp"
E2E_WINDOW_MANAGER=1 e2e_start "$E2E_DIR/brakon"

# The first window is the box, titled by the file it speaks of.
title=$(e2e_title "$E2E_WINDOW")
[[ $title == "Ustawienia" ]] || e2e_fail "the first window is titled '$title'"
xdotool windowactivate --sync "$E2E_WINDOW" key Return
e2e_await_window '^Brakon v2\.01' 30 >/dev/null ||
    e2e_fail "no main window after the box"
[[ ! -e $E2E_DIR/ustawienia.cfg && ! -L $E2E_DIR/ustawienia.cfg.tmp ]] ||
    e2e_fail "a settings file was left: $(ls -l "$E2E_DIR")"
e2e_alive || e2e_fail "the program ended"
echo "brakon e2e: the full disk was told, and the game started"
