// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QCalendarWidget;

namespace nomidar {

// Lets a screen reader read each day of a calendar's grid as the text given for its date (its
// whole date and its names), where the grid would read a bare day number. The day names above
// the columns read as they are shown.
void readDaysAloud(QCalendarWidget* calendar, std::function<QString(const QDate&)> spoken);

} // namespace nomidar
