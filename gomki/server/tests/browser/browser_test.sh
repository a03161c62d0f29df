#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# The score server's pages in a real browser, headless Chromium: a submission address typed
# raw, with markup in the name and the country, one with Polish letters, and one with a country
# name as long as it may be and unbroken; the world table holds them, escaped, in order; the
# country's table is one click away; a forged record is refused. Every page, laid out at a
# desktop's and a phone's width, fits the window, shows the date column only on the desktop,
# and has the names drawn where its table puts them; the screenshots go to SHOTS_FOLDER, to be
# looked at.
# Usage (through CTest): bash browser_test.sh GOMKI_SERVER SHOTS_FOLDER, with E2E_LIB set.
source "$E2E_LIB"
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/server.sh"
binary=$1 shots=$2
export HEADLESS_CHROMIUM_LOG=$E2E_DIR/chromium.log

server_start "$binary"

# One browser loads every page, one after another.
coproc pages { "$here/headless-pages" "$E2E_DIR"; }
# Its input closed, it ends, and the test's end does not wait for it forever.
pages_end() { [[ -z ${pages[1]:-} ]] || exec {pages[1]}>&-; }
trap 'pages_end; server_stop; e2e_cleanup' EXIT

# load NAME VIEW ADDRESS: the page, its DOM in $E2E_DIR/NAME.html; with the view desktop or
# phone, its screenshot NAME.png and its layout NAME.layout too (see headless-pages).
load() {
    printf '%s %s %s\n' "$1" "$2" "$3" >&"${pages[1]}"
    local loaded=
    read -r -t 60 loaded <&"${pages[0]}" || true
    [[ $loaded == "$1" ]] || e2e_fail "the browser did not load $3"
    [[ -s $E2E_DIR/$1.html ]] || e2e_fail "the browser read nothing from $3"
}

# dom_has NAME TEXT: the DOM holds the text, as serialized markup.
dom_has() {
    grep -qF -- "$2" "$E2E_DIR/$1.html" || e2e_fail "$1: no '$2' in: $(cat "$E2E_DIR/$1.html")"
}

# Raw, as a player might type it: Chromium encodes what it must and sends the rest as it is.
marked=$(record '<b>&"x' "<i>Kraj's" 900)
polish=$(record 'Żaneta' 'Polska' 500)
long=$(record 'Wojtek' 'Szczebrzeszynwielkopolskaziemiamazowieckapodlaskaa' 300)
load marked dom "$server_url/cgi-bin/wpis.cgi?$marked"
dom_has marked '<h1>Wynik zapisany</h1>'
dom_has marked '<tr class="you"><td class="n">1.</td><td>&lt;b&gt;&amp;"x</td>'
dom_has marked "&lt;i&gt;Kraj's</a>"
load polish dom "$server_url/cgi-bin/wpis.cgi?$polish"
dom_has polish '<td class="n">2.</td><td>Żaneta</td>'
load long dom "$server_url/cgi-bin/wpis.cgi?$long"
dom_has long '<td class="n">3.</td><td>Wojtek</td>'

load world dom "$server_url/"
dom_has world '<h1>Gomki - tabela wyników świata</h1>'
# The typed markup is text: no element of it is in the page.
! grep -qiE '<(b|i)>' "$E2E_DIR/world.html" "$E2E_DIR/marked.html" ||
    e2e_fail "a player's text became markup"
rows=$(grep -o '<td class="n">[0-9]*\.</td><td>[^<]*</td>' "$E2E_DIR/world.html")
expected='<td class="n">1.</td><td>&lt;b&gt;&amp;"x</td>
<td class="n">2.</td><td>Żaneta</td>
<td class="n">3.</td><td>Wojtek</td>'
[[ $rows == "$expected" ]] || e2e_fail "the world table's rows are: $rows"

# The country's table is the address of the link in the world table.
link=$(grep -o '<a href="/kraj[^"]*">&lt;i&gt;Kraj'"'"'s</a>' "$E2E_DIR/world.html" | head -n 1 |
    sed 's/^<a href="\([^"]*\)".*/\1/; s/&amp;/\&/g')
[[ -n $link ]] || e2e_fail "no link to the country's table"
load country dom "$server_url$link"
dom_has country '<h1>Gomki - tabela wyników: &lt;i&gt;Kraj'"'"'s</h1>'
dom_has country '<td>&lt;b&gt;&amp;"x</td>'
! grep -qF 'Żaneta' "$E2E_DIR/country.html" || e2e_fail "another country's entry in the table"

forged="Ala:POLAND:-204801:-12800"
load forged dom "$server_url/cgi-bin/wpis.cgi?$forged"
dom_has forged '<h1>Wpis odrzucony</h1>'
[[ $(server_list "$binary" | grep -c POLAND) == 0 ]] || e2e_fail "the forged record was stored"

# layout NAME WHAT: the numbers of a line of NAME.layout.
layout() { sed -n "s/^$2 //p" "$E2E_DIR/$1.layout"; }

# darkest NAME LEFT TOP WIDTH HEIGHT: the darkest grey (0 to 255) in a box of the screenshot.
darkest() {
    convert "$E2E_DIR/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray \
        -format '%[fx:int(255*minima)]' info:
}

mkdir -p "$shots"
for view in desktop phone; do
    for page in "world:/" "country:$link" "recorded:/cgi-bin/wpis.cgi?$polish" \
        "refused:/cgi-bin/wpis.cgi?$forged"; do
        name=${page%%:*}-$view
        load "$name" "$view" "$server_url${page#*:}"
        cp "$E2E_DIR/$name.png" "$shots/$name.png"
        read -r width _ <<<"$(layout "$name" window)"
        read -r page_width _ <<<"$(layout "$name" page)"
        # A phone's browser lays the page out at the phone's width, as its viewport asks.
        expected=1280
        [[ $view == phone ]] && expected=390
        ((width == expected)) || e2e_fail "$name: laid out $width wide, not $expected"
        # Nothing sticks out sideways, not even the longest country's name.
        ((page_width <= width)) ||
            e2e_fail "$name: the page is $page_width wide in a window of $width"
        [[ $name == refused-* ]] && continue
        # The date column is left out on a phone only.
        dates=$(layout "$name" dates)
        if [[ $view == phone ]]; then
            ((dates == 0)) || e2e_fail "$name: $dates dates shown on a phone"
        else
            ((dates > 0)) || e2e_fail "$name: no date shown"
        fi
        # The name its table puts first, or the player's own, is drawn in its cell.
        what=first
        [[ $name == recorded-* ]] && what=you
        read -r left top cell_width cell_height <<<"$(layout "$name" "$what")"
        [[ -n $cell_height ]] || e2e_fail "$name: no $what name in the table"
        ((left >= 0 && left + cell_width <= width)) ||
            e2e_fail "$name: the $what name is out of the window"
        ink=$(darkest "$name" "$left" "$top" "$cell_width" "$cell_height")
        ((ink < 100)) || e2e_fail "$name: nothing drawn where the $what name is (darkest grey $ink)"
    done
done
echo "screenshots in $shots"
