// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// A month file of any bytes, searched for the names it holds: each search lists one line for
// every field of a record that holds the name in any letter case, and no other line.

#include "cp1250.h"
#include "month_table.h"
#include "name_search.h"
#include "records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<nomidar::Record> records = allRecords(bytes);
    QStringList keys;
    for (qsizetype i = 0; i < records.size() && keys.size() < 6; ++i)
        keys << nomidar::upperCp1250(records[i].first) << nomidar::upperCp1250(records[i].second);
    const nomidar::Month& month = nomidar::monthTable(1);
    for (const QString& key : keys) {
        qsizetype expected = 0;
        for (const nomidar::Record& record : records)
            expected += (nomidar::upperCp1250(record.first) == key) +
                        (nomidar::upperCp1250(record.second) == key);
        const QList<nomidar::Match> matches = nomidar::monthMatches(bytes, key, month);
        FUZZ_CHECK(matches.size() == expected);
        for (const nomidar::Match& match : matches)
            FUZZ_CHECK(match.line.startsWith(QLatin1Char(' ')) ||
                       match.line.startsWith(QLatin1Char('-')));
        for (const nomidar::Match& match : matches)
            FUZZ_CHECK(match.line.endsWith(QStringLiteral(" stycznia")));
    }
    return 0;
}
