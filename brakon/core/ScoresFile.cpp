#include "ScoresFile.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr char Bel = '\x07';
constexpr int MaxNameLength = 11;
constexpr int MaxPointsLength = 5;
constexpr int MaxTypedName = 10;

ScoreTable defaultTable() {
    return {{{QStringLiteral("Rudoro"), 5},
             {QStringLiteral("Raver"), 4},
             {QStringLiteral("Veviv"), 3},
             {QStringLiteral("Zuvid"), 2},
             {QStringLiteral("Vezuve "), 1}}};
}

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

QByteArray toWindows1250(const QString& text) {
    QByteArray bytes;
    for (const char32_t codePoint : text.toUcs4()) {
        QStringEncoder encoder("windows-1250");
        const QByteArray one = encoder.encode(QString::fromUcs4(&codePoint, 1));
        // The encoder marks what it cannot hold with SUB; a BEL would split the field.
        const bool held = one.size() == 1 && (one[0] != '\x1a' || codePoint == 0x1a);
        bytes.append(held && one[0] != Bel ? one[0] : '?');
    }
    return bytes;
}

QByteArray encodeScores(const ScoreTables& tables) {
    QByteArray bytes;
    for (int k = 0; k < 10; ++k) {
        const ScoreEntry& entry = entryAt(tables, k);
        bytes += toWindows1250(entry.name) + Bel + QByteArray::number(entry.points) + Bel;
    }
    return bytes;
}

ScoreTables decodeScores(const QByteArray& bytes) {
    QList<QByteArray> fields = bytes.split(Bel);
    if (bytes.isEmpty() || bytes.endsWith(Bel))
        fields.removeLast(); // the empty piece after the last terminator
    ScoreTables tables = defaultScoreTables();
    QStringDecoder decoder("windows-1250");
    for (int k = 0; k < 10 && 2 * k < fields.size(); ++k) {
        ScoreEntry& entry = entryAt(tables, k);
        entry.name = QString(decoder.decode(fields[2 * k])).left(MaxNameLength);
        entry.points = 2 * k + 1 < fields.size()
                           ? fields[2 * k + 1].left(MaxPointsLength).toInt() // 0 if not a number
                           : 0;
    }
    return tables;
}

QString tableName(const QString& typed, bool cheatUsed) {
    if (cheatUsed)
        return QStringLiteral("Oszust!");
    if (typed.isEmpty())
        return QStringLiteral("Nienazwany");
    // Characters, not UTF-16 units: a character outside the basic plane is one "?" in the file.
    QString first;
    for (const uint character : typed.toUcs4().mid(0, MaxTypedName))
        first.append(QChar::fromUcs4(character));
    QStringDecoder decoder("windows-1250");
    return decoder.decode(toWindows1250(first));
}

bool qualifies(const ScoreTable& table, int score) {
    return score > 0 && score >= table.back().points;
}

void insertScore(ScoreTable& table, const ScoreEntry& entry) {
    int p = 0;
    while (p < 5 && table[p].points > entry.points)
        ++p;
    for (int i = 4; i > p; --i)
        table[i] = table[i - 1];
    if (p < 5)
        table[p] = entry;
}
