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
    gomki::Engine engine{clock, random, sounds};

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

    static int cellOf(const QString& xy);
    static QString nameOf(int n);
};
