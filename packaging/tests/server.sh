#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# gomki-server installed into a private folder (DESTDIR): the program, its systemd unit, its
# manual page and its package documents are there; the unit is valid, names the installed
# program and keeps its exposure low, as systemd rates it; and the program started as the unit
# starts it, as an unprivileged user with its database in a state folder, serves the world table.
# Usage (through CTest): bash server.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
server=
cleanup() {
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr --component gomki-server >/dev/null ||
    fail "cmake --install failed"
unit=$root/usr/lib/systemd/system/gomki-server.service
for file in bin/gomki-server lib/systemd/system/gomki-server.service \
    share/man/man1/gomki-server.1.gz share/doc/gomki-server/copyright \
    share/doc/gomki-server/changelog.gz; do
    [[ -e $root/usr/$file ]] || fail "not installed: usr/$file"
done
installed=$(find "$root" -type f | wc -l)
((installed == 5)) || fail "$installed files installed: $(find "$root" -type f)"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/gomki-server.1.gz" 2>&1 >/dev/null |
    grep . && fail "the manual page has faults"

# systemd reads the unit without a word of complaint (the program's path taken as installed).
sed "s|/usr/bin/gomki-server|$root/usr/bin/gomki-server|" "$unit" >"$work/gomki-server.service"
complaints=$(systemd-analyze verify --man=no "$work/gomki-server.service" 2>&1) ||
    fail "systemd-analyze verify: $complaints"
[[ -z $complaints ]] || fail "systemd-analyze verify: $complaints"
systemd-analyze security --offline=yes --root="$root" --threshold=20 gomki-server.service \
    >"$work/security" 2>&1 || fail "the unit is exposed: $(cat "$work/security")"
grep -qx 'User=gomki-server' "$unit" && grep -qx 'StateDirectory=gomki-server' "$unit" ||
    fail "the unit does not run as its own user with its own state folder"

# Started as the unit starts it, with its own database option, on a free port.
[[ $(sed -n 's/^ExecStart=//p' "$unit") == '/usr/bin/gomki-server ${GOMKI_SERVER_DATABASE} $GOMKI_SERVER_OPTIONS' ]] ||
    fail "the unit starts $(sed -n 's/^ExecStart=//p' "$unit")"
database=$(sed -n 's/^Environment=GOMKI_SERVER_DATABASE=//p' "$unit")
[[ $database == --database=/var/lib/gomki-server/scores.sqlite ]] || fail "the unit's database is $database"
state=$work/state
mkdir -p "$state"
chmod 711 "$work"
as_nobody=()
((EUID != 0)) || { chown nobody:nogroup "$state"; as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups --); }
"${as_nobody[@]}" "$root/usr/bin/gomki-server" "${database/\/var\/lib\/gomki-server/$state}" --port 0 \
    >"$work/server.log" 2>&1 &
server=$!
url=
for _ in $(seq 100); do
    url=$(sed -n 's/^gomki-server: listening on //p' "$work/server.log")
    [[ -n $url ]] && break
    sleep 0.1
done
[[ $url == http://127.0.0.1:* ]] || fail "the installed server did not start: $(cat "$work/server.log")"
/usr/bin/python3 - "$url/" <<'PY' || fail "the installed server did not serve the world table"
import sys, urllib.request
page = urllib.request.urlopen(sys.argv[1], timeout=10).read().decode()
sys.exit(0 if "<h1>Gomki - tabela wyników świata</h1>" in page else 1)
PY
[[ -f $state/scores.sqlite ]] || fail "no database in the state folder"
