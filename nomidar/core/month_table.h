// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace nomidar {

// A month's data file and its Polish names: the nominative ("styczeń") names the month on its
// own, the genitive ("stycznia") follows a day number.
struct Month {
    QString file;
    QString nominative;
    QString genitive;
};

// month: 1 to 12.
const Month& monthTable(int month);

} // namespace nomidar
