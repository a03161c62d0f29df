// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar_pick.h"

#include "namedays.h"

namespace nomidar {

CalendarPick::CalendarPick(QList<QDir> folder) : folder_(std::move(folder)) {}

void CalendarPick::pick(const QDate& date) {
    date_ = date;
    namesText_ = NamesForDate(folder_, date.day(), date.month()).joined(QStringLiteral("   "));
}

} // namespace nomidar
