#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# gomki-server installed into a private folder (DESTDIR): the program, its systemd unit, its
# manual page and its package documents are there; the unit is valid, names the installed
# program and keeps its exposure low, as systemd rates it; and the program started as the unit
# starts it, as an unprivileged user with its database in a state folder, serves the world table.
# Usage (through CTest): bash server.sh BUILD_FOLDER, with E2E_LIB set.
source "$E2E_LIB"
source "$(dirname "${BASH_SOURCE[0]}")/../../gomki/server/tests/browser/server.sh"
build=$1

root=$E2E_DIR/root
DESTDIR=$root cmake --install "$build" --prefix /usr --component gomki-server >/dev/null ||
    e2e_fail "cmake --install failed"
unit=$root/usr/lib/systemd/system/gomki-server.service
for file in bin/gomki-server lib/systemd/system/gomki-server.service \
    share/man/man1/gomki-server.1.gz share/doc/gomki-server/copyright \
    share/doc/gomki-server/changelog.gz; do
    [[ -e $root/usr/$file ]] || e2e_fail "not installed: usr/$file"
done
installed=$(find "$root" -type f | wc -l)
((installed == 5)) || e2e_fail "$installed files installed: $(find "$root" -type f)"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/gomki-server.1.gz" 2>&1 >/dev/null |
    grep . && e2e_fail "the manual page has faults"

# systemd reads the unit without a word of complaint (the program's path taken as installed).
sed "s|/usr/bin/gomki-server|$root/usr/bin/gomki-server|" "$unit" >"$E2E_DIR/gomki-server.service"
complaints=$(systemd-analyze verify --man=no "$E2E_DIR/gomki-server.service" 2>&1) ||
    e2e_fail "systemd-analyze verify: $complaints"
[[ -z $complaints ]] || e2e_fail "systemd-analyze verify: $complaints"
systemd-analyze security --offline=yes --root="$root" --threshold=20 gomki-server.service \
    >"$E2E_DIR/security" 2>&1 || e2e_fail "the unit is exposed: $(cat "$E2E_DIR/security")"
grep -qx 'User=gomki-server' "$unit" && grep -qx 'StateDirectory=gomki-server' "$unit" ||
    e2e_fail "the unit does not run as its own user with its own state folder"

# Started as the unit starts it, with its own database option, on a free port.
[[ $(sed -n 's/^ExecStart=//p' "$unit") == '/usr/bin/gomki-server ${GOMKI_SERVER_DATABASE} $GOMKI_SERVER_OPTIONS' ]] ||
    e2e_fail "the unit starts $(sed -n 's/^ExecStart=//p' "$unit")"
database=$(sed -n 's/^Environment=GOMKI_SERVER_DATABASE=//p' "$unit")
[[ $database == --database=/var/lib/gomki-server/scores.sqlite ]] || e2e_fail "the unit's database is $database"
# The state folder is the server's folder of the test.
server_run "$root/usr/bin/gomki-server" "${database/\/var\/lib\/gomki-server/$server_folder}"
[[ $server_url == http://127.0.0.1:* ]] || e2e_fail "the installed server listens on $server_url"
/usr/bin/python3 - "$server_url/" <<'PY' || e2e_fail "the installed server did not serve the world table"
import sys, urllib.request
page = urllib.request.urlopen(sys.argv[1], timeout=10).read().decode()
sys.exit(0 if "<h1>Gomki - tabela wyników świata</h1>" in page else 1)
PY
[[ -f $server_folder/scores.sqlite ]] || e2e_fail "no database in the state folder"
