#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# gomki and its score server together: gomki's store names a running gomki-server, a game ends
# with a new first place, the name is entered, and "Wyślij wynik w Świat !!!" opens the desktop's
# browser, here headless Chromium, on the submission address. The page it gets says the score was
# recorded in first place, the server lists the entry, and the world table shows it.
# Usage (through CTest): bash send_score.sh GOMKI GOMKI_SERVER, with E2E_LIB set.
source "$E2E_LIB"
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/gomki_e2e.sh"
source "$here/../../server/tests/browser/server.sh"
gomki=$1 server=$2
chromium=$(realpath "$here/../../server/tests/browser/headless-chromium")
export HEADLESS_CHROMIUM_LOG=$E2E_DIR/chromium.log

server_start "$server"
store_nearly_full_game 800
printf '[General]\nScoreServer=%s\n' "$server_url" >>"$GOMKI_STORE"

# The browser keeps the address it was given and the page Chromium built from it.
cat >"$E2E_DIR/browser" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >"$E2E_DIR/address"
"$chromium" --dump-dom "\$1" >"$E2E_DIR/page.part" && mv "$E2E_DIR/page.part" "$E2E_DIR/page.html"
EOF
chmod +x "$E2E_DIR/browser"
e2e_browser "$E2E_DIR/browser"

e2e_start "$gomki"
gomki_origin
fill_the_board
e2e_await_window Gratulacje >/dev/null ||
    e2e_fail "no score entry after the board filled up"
enter_first_place Ala
grep -q '^WWWScore=' "$GOMKI_STORE" || e2e_fail "no submission record was stored"

# "Wyślij wynik w Świat !!!"
gomki_click 94 464
for _ in $(seq 120); do
    [[ -f $E2E_DIR/page.html ]] && break
    sleep 0.5
done
[[ -f $E2E_DIR/page.html ]] ||
    e2e_fail "the browser got no page (address: $(cat "$E2E_DIR/address" 2>/dev/null))"
address=$(cat "$E2E_DIR/address")
[[ $address == "$server_url/cgi-bin/wpis.cgi?"* ]] || e2e_fail "the browser was sent to $address"
page=$(cat "$E2E_DIR/page.html")
[[ $page == *'<h1>Wynik zapisany</h1>'* ]] ||
    e2e_fail "the page does not say the score was recorded: $page"
[[ $page == *'<tr class="you"><td class="n">1.</td><td>Ala</td>'* ]] ||
    e2e_fail "the page does not show Ala in first place: $page"

listed=$(server_list "$server")
[[ $(grep -c ' 800 ' <<<"$listed") == 1 && $listed == *' Ala '*POLAND* ]] ||
    e2e_fail "the server lists: $listed"
world=$("$chromium" --dump-dom "$server_url/")
row='<td class="n">1.</td><td>Ala</td><td><a href="/kraj?nazwa=POLAND">POLAND</a></td><td class="n">800</td>'
[[ $world == *"$row"* ]] || e2e_fail "the world table does not show Ala's 800 in first place: $world"
