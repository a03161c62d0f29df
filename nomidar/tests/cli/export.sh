#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's exports from the real program with no display at all (no X, no Wayland,
# no Qt platform asked for): both files written where the caller named them, read by a real
# iCalendar parser and imported into a calendar program (calcurse); a file that cannot be
# written gives a message and a non-zero exit.
#     export.sh PROGRAM
set -euo pipefail
export LC_ALL=C.UTF-8
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

nomidar() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY -u QT_QPA_PLATFORM \
        XDG_DATA_HOME="$work/data" timeout 60 "$program" "$@"
}

mkdir -p "$work/data/nomidar" "$work/out"
cat >"$work/data/nomidar/bliscy.json" <<'JSON'
{"people": [{"label": "Leszek", "name": "Lecha", "month": 2, "day": 29},
            {"label": "Kasia, ta z pracy", "name": "", "month": 11, "day": 25}],
 "daysBefore": [0, 1]}
JSON

# A file named without its folder lands in the caller's folder.
(cd "$work/out" && nomidar --export-ics imieniny.ics) || fail "the day names were not exported"
(cd "$work/out" && nomidar --export-ics-people bliscy.ics) || fail "the people were not exported"
[[ $(ls "$work/out") == $'bliscy.ics\nimieniny.ics' ]] || fail "beside the exports: $(ls "$work/out")"

/usr/bin/python3 "$here/check_ics.py" "$work/out/imieniny.ics" "$work/out/bliscy.ics"

# calcurse imports both and shows 29 February's names only in a leap year, and Leszek on
# 28 February in a common year.
calcurse -D "$work/calcurse" -i "$work/out/imieniny.ics" >/dev/null
calcurse -D "$work/calcurse" -i "$work/out/bliscy.ics" >/dev/null
shown() {
    calcurse -D "$work/calcurse" -Q --input-datefmt 4 --from "$1" --days 1 |
        sed -n 's/^ \* //p' | sort | paste -sd '|'
}
[[ $(shown 2027-02-28) == 'Imieniny Romana, Makarego|Imieniny: Leszek (Lecha)' ]] ||
    fail "calcurse on 28 February 2027: $(shown 2027-02-28)"
[[ $(shown 2028-02-28) == 'Imieniny Romana, Makarego' ]] ||
    fail "calcurse on 28 February 2028: $(shown 2028-02-28)"
[[ $(shown 2028-02-29) == 'Imieniny Lecha, Romana|Imieniny: Leszek (Lecha)' ]] ||
    fail "calcurse on 29 February 2028: $(shown 2028-02-29)"
[[ $(shown 2027-03-01) == 'Imieniny Antoniny, Radosława' ]] ||
    fail "calcurse on 1 March 2027: $(shown 2027-03-01)"

# A folder where the file should go: a message, a non-zero exit, and the folder as it was.
mkdir "$work/out/folder.ics"
if nomidar --export-ics "$work/out/folder.ics" 2>"$work/errors"; then
    fail "writing over a folder succeeded"
fi
[[ $(cat "$work/errors") == "nomidar: nie można zapisać pliku $work/out/folder.ics" ]] ||
    fail "the message: $(cat "$work/errors")"
[[ -z $(ls -A "$work/out/folder.ics") ]] || fail "the folder changed"
echo "PASS: both exports written without a display, parsed and imported"
