// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "icalendar.h"
#include "people.h"

#include <QDir>
#include <QList>
#include <QStringList>

namespace nomidar {

// Every day's names as yearly events, one a day of the year in calendar order, with the summary
// "Imieniny NAME, NAME": the names the main window shows that day, the empty ones left out (a
// day without names has no event). 29 February's names come only in leap years, as the main
// window shows them only then.
struct DayNameEvents {
    QList<YearlyEvent> events;
    // The month files that could not be read; their days have no events.
    QStringList unreadable;
};
DayNameEvents dayNameEvents(const QList<QDir>& folders);

// The people's name days as yearly events, "Imieniny: Mama" or, with the name the day was
// chosen for, "Imieniny: Mama (Jana)". A name day on 29 February comes on the last day of
// February every year, 28 February in a common year, as the program's reminders keep it.
QList<YearlyEvent> peopleEvents(const People& people);

} // namespace nomidar
