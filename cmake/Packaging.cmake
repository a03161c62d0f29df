# SPDX-FileCopyrightText: 2026 Norvik
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages, one a program: `cpack -G DEB` in a build folder. Each package holds one
# program's install component; its dependencies are read by dpkg-shlibdeps from the libraries
# the program and its modules link. The programs stay in bin/ under any prefix, so the games'
# packages are in the section x11 rather than games, which Debian keeps for /usr/games.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VERSION ${PACKAGING_VERSION})
set(CPACK_PACKAGE_VENDOR Norvik)
set(CPACK_PACKAGE_CONTACT "${PACKAGING_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PACKAGING_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://norvik.example.org/)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library link shows: Qt's platform plugins (the X11 one among them) and the Liberation
# faces that stand in for the ones the windows are designed with, and Qt's Polish texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL)

# Each program's section, summary and description (lines of at most 79 characters).
set(gomki_section x11)
set(gomki_description "ball-lines game on a 9 x 9 board
Select a ball and click an empty cell: the ball walks there if it finds a
way. A line of five or more balls of one colour vanishes and scores; a move
that clears nothing brings three new balls. Polish texts.")
set(brakon_section x11)
set(brakon_description "code-breaking game against the clock
The program hides a code of four colours and you have five to eight guesses
to find it; each wrong guess earns marks for right colours in the right and
in the wrong places. Training, single games and series of ten, with the best
scores kept. Polish texts.")
set(okuvis_section x11)
set(okuvis_description "pair of eyes that follow the mouse cursor
A small borderless window cut to the shape of two eyes, whose pupils follow
the mouse cursor over the whole screen. Its menu changes the eye picture and
the pupils' colour. Polish texts.")
set(nomidar_section utils)
set(nomidar_description "Polish name-day calendar
Shows today's date, a clock and today's name days; finds every name day of a
first name, and shows the names of any day of a month calendar. Polish texts.")

foreach(program IN LISTS PROGRAMS)
    if(NOT TARGET ${program})
        continue()
    endif()
    string(TOUPPER ${program} upper)
    list(APPEND CPACK_COMPONENTS_ALL ${program})
    set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${program})
    set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION ${${program}_section})
    set(CPACK_COMPONENT_${upper}_DESCRIPTION "${${program}_description}")
endforeach()

# gomki's score server: no window, so none of the desktop's packages; Qt's SQLite driver, which
# no link shows; adduser, which its maintainer script makes its user with.
if(TARGET gomki-server)
    list(APPEND CPACK_COMPONENTS_ALL gomki-server)
    set(CPACK_DEBIAN_GOMKI-SERVER_PACKAGE_NAME gomki-server)
    set(CPACK_DEBIAN_GOMKI-SERVER_PACKAGE_SECTION net)
    set(CPACK_DEBIAN_GOMKI-SERVER_PACKAGE_DEPENDS "adduser, libqt6sql6-sqlite")
    set(CPACK_DEBIAN_GOMKI-SERVER_PACKAGE_RECOMMENDS "")
    set(CPACK_DEBIAN_GOMKI-SERVER_PACKAGE_SUGGESTS "libqt6sql6-psql, nginx")
    set(CPACK_DEBIAN_GOMKI-SERVER_PACKAGE_CONTROL_EXTRA
        ${PROJECT_SOURCE_DIR}/packaging/gomki-server/postinst
        ${PROJECT_SOURCE_DIR}/packaging/gomki-server/prerm
        ${PROJECT_SOURCE_DIR}/packaging/gomki-server/postrm)
    set(CPACK_DEBIAN_GOMKI-SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    set(CPACK_COMPONENT_GOMKI-SERVER_DESCRIPTION "score server of the game gomki
Takes the first places that gomki sends with its button „Wyślij wynik w
Świat !!!” and shows them on a world table, a table for each country and a
JSON API. SQLite or PostgreSQL; runs as a systemd service of its own user.")
endif()

include(CPack)
