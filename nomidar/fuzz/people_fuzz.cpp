// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// A people's file of any bytes: reading it ends; what it gives is only valid people and days
// before from 0 to 7, in order, each once; and written again, it reads back the same.

#include "people_store.h"

#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const std::optional<nomidar::People> people = nomidar::readPeopleFile(bytes);
    if (!people)
        return 0;
    for (const nomidar::Person& person : people->persons())
        FUZZ_CHECK(person.isValid());
    const nomidar::DaysBefore& days = people->daysBefore();
    for (qsizetype i = 0; i < days.size(); ++i) {
        FUZZ_CHECK(days[i] >= 0 && days[i] <= nomidar::MostDaysBefore);
        FUZZ_CHECK(i == 0 || days[i - 1] < days[i]);
    }
    FUZZ_CHECK(nomidar::readPeopleFile(nomidar::peopleFileBytes(*people)) == people);
    return 0;
}
