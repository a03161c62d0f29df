// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine.h"
#include "fakes.h"

#include <QString>
#include <QStringList>

// An engine on a hand-made position. Boards are nine rows of nine characters: '.' empty,
// '1' to '7' a colour, 'B' a black ball. Cells in text are "xy" pairs: "95" is column 9, row 5.
struct EngineFixture {
    ManualClock clock;
    ScriptedRandom random;
    RecordingSounds sounds;
    MemoryRegistry registry;
    RecordingBrowser browser;
    gomki::Engine engine{clock, random, sounds, registry, browser};

    // Sets up a game, then replaces it by a stored one with the given board, preview, bonuses
    // and score.
    void start(const QStringList& rows, const QList<int>& preview = {1, 1, 1},
               const gomki::BonusState& bonuses = {}, int score = 0);
    static std::array<int, gomki::CellCount> boardOf(const QStringList& rows);
    QStringList board() const;

    void click(const QString& cell);
    void advance(qint64 ms);
    // The cells the ball stood on, tick by tick, until it arrived (start cell first).
    QString followMove();

    // A full board on which no two neighbours in any direction share a colour.
    static QStringList fullBoard();
    // A bonus state with the given values, the others 0.
    static gomki::BonusState
    bonuses(std::initializer_list<std::pair<gomki::BonusState::Position, int>> values);
    // An empty board but for the given rows (1 to 9).
    static QStringList rows(std::initializer_list<std::pair<int, QString>> changed);
    // Red balls round the empty cell (5, 5): so many to its left and right in row 5, above it in
    // column 5 and up-left on its diagonal; a red ball at (5, 9) can move up into (5, 5).
    static QStringList cross(int left, int right, int up, int upLeft);
    // Sends the ball at `from` to `to` and lets it arrive.
    void move(const QString& from, const QString& to);

    static int cellOf(const QString& xy);
    static QString nameOf(int n);
};
