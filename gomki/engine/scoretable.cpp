// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoretable.h"

namespace gomki {

namespace {

// The stored value names are "N" plus the place for names and "P" plus the place for scores, so
// what values() writes is exactly what load() reads back.
QString nameKey(int place) {
    return QStringLiteral("N%1").arg(place);
}
QString scoreKey(int place) {
    return QStringLiteral("P%1").arg(place);
}

} // namespace

ScoreTable::ScoreTable() {
    for (int place = 1; place <= Places; ++place) {
        rows_[place - 1].name = QStringLiteral("Norvik  %1").arg(place);
        // The score falls by 50 a place: place 1 gets (15 - 1) * 50 = 700, place 3 gets 600, and
        // place 15 gets 0.
        rows_[place - 1].score = (Places - place) * 50;
    }
}

bool ScoreTable::load(const Registry& registry) {
    const auto record = registry.value(QString(), QStringLiteral("WWWScore"));
    // The return value depends only on the record being present as a byte string, whatever happens
    // to the table below.
    const bool recordStored = record && std::holds_alternative<QByteArray>(*record);
    // Without an N1 value, rows_ stays as it was.
    if (!registry.value(QString(), nameKey(1))) {
        return recordStored;
    }
    // Rows are gathered in a local copy, so a fault at any place leaves rows_ untouched; the table
    // is replaced only when all 15 scores read as integers.
    std::array<Row, Places> loaded;
    for (int place = 1; place <= Places; ++place) {
        const auto name = registry.value(QString(), nameKey(place));
        const auto score = registry.value(QString(), scoreKey(place));
        if (!score || !std::holds_alternative<qint32>(*score)) {
            return recordStored;
        }
        // A missing name, or one stored as an integer, leaves that place's name empty.
        if (name && std::holds_alternative<QByteArray>(*name)) {
            loaded[place - 1].name = QString::fromUtf8(std::get<QByteArray>(*name));
        }
        loaded[place - 1].score = std::get<qint32>(*score);
    }
    rows_ = loaded;
    return recordStored;
}

// A score equal to an entry does not beat it.
void ScoreTable::Kursor_Na_Wynik(qint32 score) {
    scoreQualifies = false;
    for (Row& row : rows_) {
        // The first row from the top whose score is strictly lower takes the marker. With no such
        // row, scoreQualifies stays false and the existing markers are left as they are.
        if (row.score < score) {
            clearMarker();
            row.marker = QStringLiteral("<");
            scoreQualifies = true;
            return;
        }
    }
}

void ScoreTable::clearMarker() {
    for (Row& row : rows_) {
        row.marker = QStringLiteral(" ");
    }
}

int ScoreTable::insert(const QString& name, qint32 score) {
    for (int place = 1; place <= Places; ++place) {
        if (rows_[place - 1].score < score) {
            // Rows are copied from the bottom upward, so each one is read before it is
            // overwritten; the old last place drops out. Markers do not move. For example, a score
            // put at place 3 moves rows 3 to 14 down to 4 to 15.
            for (int below = Places; below > place; --below) {
                rows_[below - 1].name = rows_[below - 2].name;
                rows_[below - 1].score = rows_[below - 2].score;
            }
            rows_[place - 1].name = name;
            rows_[place - 1].score = score;
            return place;
        }
    }
    return 0;
}

StoredValues ScoreTable::values() const {
    StoredValues values;
    for (int place = 1; place <= Places; ++place) {
        // Names are written as UTF-8 bytes and scores as qint32, the types that load() checks for.
        values.append({nameKey(place), rows_[place - 1].name.toUtf8()});
        values.append({scoreKey(place), rows_[place - 1].score});
    }
    return values;
}

} // namespace gomki
