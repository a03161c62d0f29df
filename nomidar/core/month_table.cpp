// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "month_table.h"

#include <QtGlobal>

#include <array>

namespace nomidar {

// Returns a reference into a function-local static table that is built on the first call and kept
// for the program's life, so callers may hold on to the reference.
const Month& monthTable(int month) {
    // Q_ASSERT is compiled out of release builds, so the caller must keep month within 1 to 12.
    Q_ASSERT(month >= 1 && month <= 12);
    static const std::array<Month, 12> table{{
        {QStringLiteral("sty.dat"), QStringLiteral("styczeń"), QStringLiteral("stycznia")},
        {QStringLiteral("lut.dat"), QStringLiteral("luty"), QStringLiteral("lutego")},
        {QStringLiteral("mar.dat"), QStringLiteral("marzec"), QStringLiteral("marca")},
        {QStringLiteral("kwi.dat"), QStringLiteral("kwiecień"), QStringLiteral("kwietnia")},
        {QStringLiteral("maj.dat"), QStringLiteral("maj"), QStringLiteral("maja")},
        {QStringLiteral("cze.dat"), QStringLiteral("czerwiec"), QStringLiteral("czerwca")},
        {QStringLiteral("lip.dat"), QStringLiteral("lipiec"), QStringLiteral("lipca")},
        {QStringLiteral("sie.dat"), QStringLiteral("sierpień"), QStringLiteral("sierpnia")},
        {QStringLiteral("wrz.dat"), QStringLiteral("wrzesień"), QStringLiteral("września")},
        {QStringLiteral("paz.dat"), QStringLiteral("październik"), QStringLiteral("października")},
        {QStringLiteral("lis.dat"), QStringLiteral("listopad"), QStringLiteral("listopada")},
        {QStringLiteral("gru.dat"), QStringLiteral("grudzień"), QStringLiteral("grudnia")},
    }};
    // Months count from 1 and the table from 0: month 1 gives entry 0, "sty.dat", and month 12
    // gives entry 11, "gru.dat".
    return table[month - 1];
}

} // namespace nomidar
