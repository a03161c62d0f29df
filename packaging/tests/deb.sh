#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages: cpack builds one a program, each holds exactly that program's files,
# depends on the libraries it links and on the fonts its windows use, and lintian finds no error
# in it.
# Usage (through CTest): bash deb.sh BUILD_FOLDER PROGRAM...
set -euo pipefail
build=$1
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack failed"; }

for program in "$@"; do
    id=org.example.norvik.$program
    deb=$(compgen -G "$out/${program}_*.deb") || fail "no package for $program"
    expected=(usr/bin/$program usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
              usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/doc/$program/copyright
              usr/share/doc/$program/changelog.gz)
    for size in 16 22 24 32 48 64 128 256; do
        expected+=(usr/share/icons/hicolor/${size}x$size/apps/$id.png)
    done
    case $program in
    gomki) expected+=(usr/share/man/man6/gomki.6.gz "usr/lib/*gomki/gomki_audio.so") ;;
    brakon) expected+=(usr/share/man/man6/brakon.6.gz) ;;
    okuvis) expected+=(usr/share/man/man1/okuvis.1.gz usr/share/okuvis/{normalne,przekrwione,zolte}.gif) ;;
    nomidar)
        expected+=(usr/share/man/man1/nomidar.1.gz usr/share/nomidar/SOURCES.md)
        for month in sty lut mar kwi maj cze lip sie wrz paz lis gru; do
            expected+=(usr/share/nomidar/$month.dat)
        done
        ;;
    esac
    mapfile -t files < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
    ((${#files[@]} == ${#expected[@]})) ||
        fail "$program: ${#files[@]} files, not ${#expected[@]}: ${files[*]}"
    for pattern in "${expected[@]}"; do
        found=
        for file in "${files[@]}"; do
            # shellcheck disable=SC2053 # the pattern may hold a wildcard
            [[ $file == $pattern ]] && found=1
        done
        [[ -n $found ]] || fail "$program: no $pattern in the package"
    done

    depends=$(dpkg-deb -f "$deb" Depends)
    [[ $depends == *libqt6widgets6* && $depends == *qt6-qpa-plugins* &&
        $depends == *fonts-liberation* ]] ||
        fail "$program: depends on '$depends'"
    [[ $program != gomki || $depends == *libqt6multimedia6* ]] ||
        fail "gomki: the audio module's libraries are not among '$depends'"
done

# The score server's package, built beside the games' when the server is: the program, its
# service and documents; Qt's SQLite driver and adduser, which no link shows, and nothing of the
# desktop; the maintainer scripts that make its user and start its service.
if deb=$(compgen -G "$out/gomki-server_*.deb"); then
    files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort | tr '\n' ' ')
    [[ $files == "usr/bin/gomki-server usr/lib/systemd/system/gomki-server.service usr/share/doc/gomki-server/changelog.gz usr/share/doc/gomki-server/copyright usr/share/man/man1/gomki-server.1.gz " ]] ||
        fail "gomki-server: the package holds $files"
    depends=$(dpkg-deb -f "$deb" Depends)
    [[ $depends == *libqt6sql6-sqlite* && $depends == *adduser* && $depends == *libqt6httpserver6* &&
        $depends != *qt6-qpa-plugins* && $depends != *libqt6gui6* ]] ||
        fail "gomki-server: depends on '$depends'"
    dpkg-deb -e "$deb" "$out/gomki-server-control"
    grep -q 'adduser --system' "$out/gomki-server-control/postinst" ||
        fail "gomki-server: the postinst makes no user"
    for script in postinst prerm postrm; do
        sh -n "$out/gomki-server-control/$script" || fail "gomki-server: $script does not parse"
    done
fi

lintian --fail-on error --allow-root "$out"/*.deb
