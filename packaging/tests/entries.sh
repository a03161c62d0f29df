#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# Every program's desktop entry and AppStream metadata pass the checks a software centre makes.
# Usage (through CTest): bash entries.sh PACKAGING_FOLDER PROGRAM...
set -euo pipefail
folder=$1
shift
status=0
for program in "$@"; do
    id=org.example.norvik.$program
    desktop-file-validate "$folder/$program/$id.desktop" || status=1
    appstreamcli validate --no-net --pedantic "$folder/$program/$id.metainfo.xml" || status=1
done
exit $status
