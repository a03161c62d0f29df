// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// A scores file of any bytes: what is read holds names of at most 11 characters and points of
// at most five places; written back it reads back the same, and writes the same bytes again;
// a score entered into it, however large, is there after writing and reading.

#include "Fakes.h"
#include "FuzzCheck.h"
#include "ScoresFile.h"

namespace {
void checkEntries(const ScoreTable& table) {
    for (const ScoreEntry& entry : table) {
        FUZZ_CHECK(entry.name.size() <= 11);
        FUZZ_CHECK(entry.points >= -9999 && entry.points <= 99999);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ScoreTables read = decodeScores(bytes, cp1250());
    checkEntries(read.single);
    checkEntries(read.series);

    const QByteArray written = encodeScores(read, cp1250());
    FUZZ_CHECK(decodeScores(written, cp1250()) == read);
    FUZZ_CHECK(encodeScores(decodeScores(written, cp1250()), cp1250()) == written);

    for (const int score : {read.single[4].points, 1, 123456}) {
        ScoreTables tables = read;
        if (!qualifies(tables.single, score))
            continue;
        insertScore(tables.single,
                    {tableName(QString::fromLatin1(bytes.left(12)), false, cp1250()), score});
        const ScoreTables reread = decodeScores(encodeScores(tables, cp1250()), cp1250());
        FUZZ_CHECK(reread == tables);
        FUZZ_CHECK(reread.series == read.series);
        checkEntries(reread.single);
    }
    return 0;
}
