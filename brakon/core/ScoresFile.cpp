// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScoresFile.h"

#include <QList>

namespace {
// BEL ends every field, name and points alike, so a name holding one would shift every later field
// by one.
constexpr char Bel = '\x07';
// A decoded name is cut to 11 characters, one more than tableName keeps from typing, so names from
// older files such as "Vezuve " with its trailing space still fit.
constexpr int MaxNameLength = 11;
// Points are cut to their first five characters before conversion: "123456" reads as 12345 and
// "-9999" stays whole.
constexpr int MaxPointsLength = 5;
constexpr int MaxTypedName = 10;
// The most the five places of a points field hold.
constexpr int MaxPoints = 99999;

ScoreTable defaultTable() {
    return {{{QStringLiteral("Rudoro"), 5},
             {QStringLiteral("Raver"), 4},
             {QStringLiteral("Veviv"), 3},
             {QStringLiteral("Zuvid"), 2},
             {QStringLiteral("Vezuve "), 1}}};
}

// Indexes 0..4 are the single-game table and 5..9 the series table, the order the file holds them
// in; k = 7 gives series[2].
ScoreEntry& entryAt(ScoreTables& tables, int k) {
    return k < 5 ? tables.single[k] : tables.series[k - 5];
}

const ScoreEntry& entryAt(const ScoreTables& tables, int k) {
    return k < 5 ? tables.single[k] : tables.series[k - 5];
}
} // namespace

ScoreTables defaultScoreTables() {
    return {defaultTable(), defaultTable()};
}

ScoreTables placeholderScoreTables() {
    const ScoreTable table{{{QStringLiteral("Adam"), 5},
                            {QStringLiteral("Basia"), 4},
                            {QStringLiteral("Czesław"), 3},
                            {QStringLiteral("Danuta"), 2},
                            {QStringLiteral("Edward"), 1}}};
    return {table, table};
}

namespace {
// The name as the file holds it; a BEL would split the field.
QByteArray nameBytes(const QString& name, const CodePage& codePage) {
    // Each character the code page lacks becomes "?", before any BEL is replaced.
    QByteArray bytes = codePage.encode(name, '?');
    bytes.replace(Bel, '?');
    return bytes;
}
} // namespace

QByteArray encodeScores(const ScoreTables& tables, const CodePage& codePage) {
    QByteArray bytes;
    // Ten entries give 20 fields, each ended by BEL, with no separator other than the terminator.
    for (int k = 0; k < 10; ++k) {
        const ScoreEntry& entry = entryAt(tables, k);
        bytes += nameBytes(entry.name, codePage) + Bel + QByteArray::number(entry.points) + Bel;
    }
    return bytes;
}

ScoreTables decodeScores(const QByteArray& bytes, const CodePage& codePage) {
    // For "A\x075\x07" split gives "A", "5" and an empty piece; an empty input gives one empty
    // piece, which is removed too, leaving no fields and so all defaults.
    QList<QByteArray> fields = bytes.split(Bel);
    if (bytes.isEmpty() || bytes.endsWith(Bel))
        fields.removeLast(); // the empty piece after the last terminator
    ScoreTables tables = defaultScoreTables();
    // Entries past the last name field keep their defaults; a name with no points field after it
    // gets 0 points.
    for (int k = 0; k < 10 && 2 * k < fields.size(); ++k) {
        ScoreEntry& entry = entryAt(tables, k);
        entry.name = codePage.decode(fields[2 * k]).left(MaxNameLength);
        entry.points = 2 * k + 1 < fields.size()
                           ? fields[2 * k + 1].left(MaxPointsLength).toInt() // 0 if not a number
                           : 0;
    }
    return tables;
}

QString tableName(const QString& typed, bool cheatUsed, const CodePage& codePage) {
    if (cheatUsed)
        return QStringLiteral("Oszust!");
    if (typed.isEmpty())
        return QStringLiteral("Nienazwany");
    // Characters, not UTF-16 units: a character outside the basic plane is one "?" in the file.
    QString first;
    // Up to 10 code points are taken, so a surrogate pair is never split and counts as one
    // character.
    for (const uint character : typed.toUcs4().mid(0, MaxTypedName))
        first.append(QChar::fromUcs4(character));
    // Encoding and decoding again gives the name exactly as a later read of the file will return
    // it.
    return codePage.decode(nameBytes(first, codePage));
}

bool qualifies(const ScoreTable& table, int score) {
    // A tie with rank 5 qualifies; for ranks with 5, 4, 3, 2, 1 points a score of 1 enters and 0
    // never does.
    return score > 0 && score >= table.back().points;
}

void insertScore(ScoreTable& table, const ScoreEntry& entry) {
    // p becomes the first rank whose points are not greater: inserting 3 into 5, 4, 3, 2, 1 gives
    // p = 2, so the new entry goes above the old 3.
    int p = 0;
    while (p < 5 && table[p].points > entry.points)
        ++p;
    // Ranks from p down shift one place and the old rank 5 is overwritten.
    for (int i = 4; i > p; --i)
        table[i] = table[i - 1];
    // p is 5 only when every rank holds more points; the table is then left unchanged.
    if (p < 5)
        table[p] = {entry.name, qMin(entry.points, MaxPoints)};
}
