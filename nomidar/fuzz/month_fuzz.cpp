// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// A month file of any bytes: reading it ends; the names of a date are those of the record at
// the day's place, each with one capital letter first and small ones after it; a day past the
// last record has no names.

#include "cp1250.h"
#include "namedays.h"
#include "records.h"

namespace {
void checkProper(const QString& stored, const QString& shown) {
    FUZZ_CHECK(shown.size() == stored.size());
    FUZZ_CHECK(nomidar::upperCp1250(shown) == nomidar::upperCp1250(stored));
    FUZZ_CHECK(nomidar::ProperName(shown) == shown);
    FUZZ_CHECK(shown.isEmpty() || nomidar::upperCp1250(shown.left(1)) == shown.left(1));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<nomidar::Record> records = allRecords(bytes);
    // The first day, the last day the file holds, the day after it and the 31st.
    const int held = static_cast<int>(records.size());
    for (const int day : {1, held, held + 1, 31}) {
        if (day < 1 || day > 31)
            continue;
        const nomidar::Names names = nomidar::namesOfDay(bytes, day);
        if (day > held) {
            FUZZ_CHECK(names.first.isEmpty() && names.second.isEmpty());
            continue;
        }
        const nomidar::Record& record = records[day - 1];
        checkProper(record.first, names.first);
        checkProper(record.second, names.second);
    }
    return 0;
}
