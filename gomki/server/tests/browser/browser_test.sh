#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# The score server's pages in a real browser, headless Chromium: a submission address typed
# raw, with markup in the name and the country, and one with Polish letters; the world table
# holds both, escaped, in order; the country's table is one click away; a forged record is
# refused. Screenshots of every page at a desktop's and a phone's width go to SHOTS_FOLDER, to
# be looked at.
# Usage (through CTest): bash browser_test.sh GOMKI_SERVER SHOTS_FOLDER, with E2E_LIB set.
source "$E2E_LIB"
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/server.sh"
binary=$1 shots=$2
browser=$here/headless-chromium
export HEADLESS_CHROMIUM_LOG=$E2E_DIR/chromium.log

server_start "$binary"

# Loads an address and saves its DOM as Chromium built it into $E2E_DIR/NAME.html.
dom() {
    "$browser" --dump-dom "$2" >"$E2E_DIR/$1.html" || e2e_fail "Chromium could not load $2"
    [[ -s $E2E_DIR/$1.html ]] || e2e_fail "Chromium read nothing from $2"
}

# dom_has NAME TEXT: the DOM holds the text, as serialized markup.
dom_has() {
    grep -qF -- "$2" "$E2E_DIR/$1.html" || e2e_fail "$1: no '$2' in: $(cat "$E2E_DIR/$1.html")"
}

# Raw, as a player might type it: Chromium encodes what it must and sends the rest as it is.
marked=$(record '<b>&"x' "<i>Kraj's" 900)
polish=$(record 'Żaneta' 'Polska' 500)
dom marked "$server_url/cgi-bin/wpis.cgi?$marked"
dom_has marked '<h1>Wynik zapisany</h1>'
dom_has marked '<tr class="you"><td class="n">1.</td><td>&lt;b&gt;&amp;"x</td>'
dom_has marked "&lt;i&gt;Kraj's</a>"
dom polish "$server_url/cgi-bin/wpis.cgi?$polish"
dom_has polish '<td class="n">2.</td><td>Żaneta</td>'

dom world "$server_url/"
dom_has world '<h1>Gomki - tabela wyników świata</h1>'
# The typed markup is text: no element of it is in the page.
! grep -qiE '<(b|i)>' "$E2E_DIR/world.html" "$E2E_DIR/marked.html" ||
    e2e_fail "a player's text became markup"
rows=$(grep -o '<td class="n">[0-9]*\.</td><td>[^<]*</td>' "$E2E_DIR/world.html")
expected='<td class="n">1.</td><td>&lt;b&gt;&amp;"x</td>
<td class="n">2.</td><td>Żaneta</td>'
[[ $rows == "$expected" ]] || e2e_fail "the world table's rows are: $rows"

# The country's table is the address of the link in the world table.
link=$(grep -o '<a href="/kraj[^"]*">&lt;i&gt;Kraj'"'"'s</a>' "$E2E_DIR/world.html" | head -n 1 |
    sed 's/^<a href="\([^"]*\)".*/\1/; s/&amp;/\&/g')
[[ -n $link ]] || e2e_fail "no link to the country's table"
dom country "$server_url$link"
dom_has country '<h1>Gomki - tabela wyników: &lt;i&gt;Kraj'"'"'s</h1>'
dom_has country '<td>&lt;b&gt;&amp;"x</td>'
! grep -qF 'Żaneta' "$E2E_DIR/country.html" || e2e_fail "another country's entry in the table"

forged="Ala:POLAND:-204801:-12800"
dom forged "$server_url/cgi-bin/wpis.cgi?$forged"
dom_has forged '<h1>Wpis odrzucony</h1>'
[[ $(server_list "$binary" | grep -c POLAND) == 0 ]] || e2e_fail "the forged record was stored"

mkdir -p "$shots"
for size in 1280x800:desktop 390x844:phone; do
    width=${size%%x*} height=${size#*x} height=${height%%:*} name=${size#*:}
    for page in "world:/" "country:$link" "recorded:/cgi-bin/wpis.cgi?$polish" \
        "refused:/cgi-bin/wpis.cgi?$forged"; do
        shot=$shots/${page%%:*}-$name.png
        rm -f "$shot"
        "$browser" --window-size="$width,$height" --screenshot="$shot" "$server_url${page#*:}" \
            >/dev/null || e2e_fail "no screenshot of ${page#*:}"
        [[ $(identify -format %wx%h "$shot") == "${width}x$height" ]] || e2e_fail "$shot is not ${width}x$height"
    done
done
echo "screenshots in $shots"
