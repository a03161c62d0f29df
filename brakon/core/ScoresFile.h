// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CodePage.h"

#include <QByteArray>
#include <QString>
#include <array>

struct ScoreEntry {
    QString name;
    int points = 0;
    bool operator==(const ScoreEntry&) const = default;
};

using ScoreTable = std::array<ScoreEntry, 5>; // ranks 1..5

// The single-game table and the series table.
struct ScoreTables {
    ScoreTable single;
    ScoreTable series;
    bool operator==(const ScoreTables&) const = default;
};

ScoreTables defaultScoreTables();
// Shown when the scores file can be neither read nor created.
ScoreTables placeholderScoreTables();

// "wyniki.dat": Windows-1250 text of 20 fields, each ended by a BEL byte: name 1, points 1, ...
// name 10, points 10; entries 1..5 the single-game table, 6..10 the series table.
QByteArray encodeScores(const ScoreTables& tables, const CodePage& codePage);
// Reads what can be read: long names and points are cut, missing or non-numeric points count
// as 0, missing entries take the defaults.
ScoreTables decodeScores(const QByteArray& bytes, const CodePage& codePage);

// The name entered in a table as the file holds it: the first 10 characters typed, each one
// Windows-1250 lacks as "?"; "Nienazwany" for none, and "Oszust!" for a player who revealed
// the code.
QString tableName(const QString& typed, bool cheatUsed, const CodePage& codePage);

// Whether a score enters the table; scores of 0 or less never do.
bool qualifies(const ScoreTable& table, int score);
// Puts the entry above every rank whose points are not strictly greater; rank 5 drops out.
// Points above 99999, which the file's five places cannot hold, enter as 99999.
void insertScore(ScoreTable& table, const ScoreEntry& entry);
