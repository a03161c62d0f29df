// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"
#include "submissionrecord.h"

#include <QString>

#include <array>

namespace gomki {

// The table of the 15 best scores as the grid Lista shows it: per place a name, the score
// written right-aligned in seven characters, and the marker column, which shows "<" at the
// place the current score would take.
class ScoreTable {
public:
    static constexpr int Places = 15;

    struct Row {
        QString name;
        qint32 score = 0;
        QString marker;
        QString scoreText() const { return QStringLiteral("%1").arg(score, 7); }
    };

    // The default table: "Norvik  1" to "Norvik  15" with 700 down to 0.
    ScoreTable();

    // Loads the table from the program's key; any place missing its score, or a score that is
    // not an integer, gives the default table. True when a submission record is stored.
    bool load(const Registry& registry);

    const Row& row(int place) const { return rows_[place - 1]; }

    // Marks the place the score would take; scoreQualifies tells whether it takes one.
    void Kursor_Na_Wynik(qint32 score);
    bool scoreQualifies = false;
    void clearMarker();

    // Puts the score with its name into its place, the places below moving down; returns the
    // place, or 0 when the score beats no entry.
    int insert(const QString& name, qint32 score);

    // The table as the values N1 to N15 and P1 to P15.
    StoredValues values() const;

private:
    std::array<Row, Places> rows_;
};

// Where records are submitted unless the store names a server of its own (ScoreServer).
inline const QString DefaultScoreServer = QStringLiteral("http://norvik.example");

} // namespace gomki
