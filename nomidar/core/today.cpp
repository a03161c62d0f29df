// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "today.h"

#include "month_table.h"
#include "namedays.h"
#include "texts.h"

namespace nomidar {

// Members are built in declaration order, so date_ and folder_ are ready before namesText_ uses
// them; locate() runs only here, once, and changes the current directory.
Today::Today(const Clock& clock, DataFolder& dataFolder)
    : clock_(clock), date_(clock.now().date()), folder_(dataFolder.locate()),
      namesText_(NamesForDate(folder_, date_.day(), date_.month()).joined(QStringLiteral("    "))) {
}

QString Today::dayText() const {
    return signedNumber(date_.day());
}

QString Today::monthText() const {
    return monthTable(date_.month()).nominative;
}

QString Today::yearText() const {
    return signedNumber(date_.year());
}

QString Today::clockText() const {
    // Asks the clock again on each call, unlike the date fixed at start.
    return nomidar::clockText(clock_.now().time());
}

} // namespace nomidar
