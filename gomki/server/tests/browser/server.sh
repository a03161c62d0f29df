# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the score server's shell tests, sourced after tests/e2e.sh: gomki-server started on
# a free port of 127.0.0.1, in a folder of the test's own, as the user nobody when the test runs
# as root (the server refuses root), and ended with the test.

server_pid=
trap 'server_stop; e2e_cleanup' EXIT

# Runs a command as nobody when the test runs as root, as itself otherwise. setpriv becomes the
# command, so a command started in the background has its own process id.
as_nobody=()
((EUID != 0)) || as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
as_unprivileged() { "${as_nobody[@]}" "$@"; }

# The server's folder, which it may write: its log, and its database unless told otherwise.
server_folder=$E2E_DIR/server
server_database=$server_folder/scores.sqlite

# server_run BINARY [ARG...]: starts the server with these arguments and a free port; sets
# server_url (http://127.0.0.1:PORT).
server_run() {
    local binary=$1
    shift
    # nobody passes through the test's private folder into a folder of its own.
    chmod 711 "$E2E_DIR"
    mkdir -p "$server_folder"
    ((EUID != 0)) || chown nobody:nogroup "$server_folder"
    "${as_nobody[@]}" "$binary" "$@" --port 0 >"$server_folder/server.log" 2>&1 &
    server_pid=$!
    server_url=
    for _ in $(seq 100); do
        server_url=$(sed -n 's/^gomki-server: listening on //p' "$server_folder/server.log")
        [[ -n $server_url ]] && return 0
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    e2e_fail "gomki-server did not start: $(cat "$server_folder/server.log")"
}

# server_start BINARY [OPTION...]: the server on the SQLite database server_database.
server_start() {
    local binary=$1
    shift
    server_run "$binary" --database "$server_database" "$@"
}

# Ends the server, if it runs, and waits for it.
server_stop() {
    [[ -n $server_pid ]] || return 0
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=
}

# server_list BINARY: the table as the moderation command lists it.
server_list() {
    as_unprivileged "$1" list --database "$server_database"
}

# The submission record of a score, as gomki writes it: NAME:COUNTRY:A:B, A and B the score
# shifted by 8 and by 4 bits, complemented, as signed 32-bit numbers.
record() {
    local a=$(((~($3 << 8)) & 0xffffffff)) b=$(((~($3 << 4)) & 0xffffffff))
    ((a < 2 ** 31)) || a=$((a - 2 ** 32))
    ((b < 2 ** 31)) || b=$((b - 2 ** 32))
    printf '%s:%s:%d:%d' "$1" "$2" "$a" "$b"
}
