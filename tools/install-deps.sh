#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing: those that build and run the programs, and,
# with --test, those the tests need too; with --fuzz, clang and its libFuzzer for tools/fuzz;
# with --bench, the load generator and the web server the score server's benchmark compares with
# (and openssl, which makes nginx a certificate for the TLS rows).
# Used by ./run and ./test.
set -euo pipefail

packages=(cmake g++ make libbenchmark-dev qt6-base-dev qt6-multimedia-dev qt6-translations-l10n fonts-liberation
          qt6-qpa-plugins libxcb-xinput-dev libx11-dev
          qt6-httpserver-dev qt6-websockets-dev libqt6sql6-sqlite libqt6sql6-psql)
[[ ${1:-} == --test ]] && packages+=(xvfb xauth xdotool imagemagick desktop-file-utils appstream lintian dpkg-dev file
                                         openbox x11-utils reuse postgresql chromium dbus-daemon python3-icalendar calcurse)
[[ ${1:-} == --fuzz ]] && packages+=(clang libclang-rt-14-dev)
[[ ${1:-} == --bench ]] && packages+=(wrk nginx openssl)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed' || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

sudo=()
((EUID == 0)) || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
