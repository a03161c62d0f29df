// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "people.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace nomidar {

// A name day the program reminds of on some date: whose, when it falls, and how many days
// after the date that is (0: that very day).
struct Reminder {
    Person person;
    QDate date;
    int daysBefore = 0;

    friend bool operator==(const Reminder&, const Reminder&) = default;
};

// The reminders due on a date: for each of the chosen days before, the people whose name day
// falls that many days after the date (29 February on 28 February in a common year). Nearest
// name days first, then in the order of the list.
QList<Reminder> remindersOn(const QDate& date, const People& people);

// What the program tells the user of the reminders, a line for each day with the people on it:
// "Dziś imieniny: Mama, Tata", "Jutro imieniny: Kasia z pracy", "Pojutrze imieniny: ...",
// "Za 5 dni (28 czerwca) imieniny: ...". Empty when none is due.
QStringList reminderLines(const QList<Reminder>& reminders);

} // namespace nomidar
