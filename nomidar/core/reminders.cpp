// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reminders.h"

namespace nomidar {

// The outer loop runs over the days before in ascending order, so reminders come grouped by how
// far ahead they fall, nearest first, and in list order within a group.
QList<Reminder> remindersOn(const QDate& date, const People& people) {
    QList<Reminder> due;
    for (const int days : people.daysBefore()) {
        // The year comes from the shifted day: on 30 December 2023 with 3 days before, the day is
        // 2 January 2024 and name days are placed in 2024.
        const QDate day = date.addDays(days);
        for (const Person& person : people.persons())
            if (person.nameDay.in(day.year()) == day)
                due << Reminder{person, day, days};
    }
    return due;
}

namespace {

QString whenText(const Reminder& reminder) {
    switch (reminder.daysBefore) {
    case 0:
        return QStringLiteral("Dziś");
    case 1:
        return QStringLiteral("Jutro");
    case 2:
        return QStringLiteral("Pojutrze");
    default:
        // NameDay::text() begins with a space, as in " 28 czerwca", which trimmed() removes inside
        // the parentheses.
        return QStringLiteral("Za %1 dni (%2)")
            .arg(reminder.daysBefore)
            .arg(NameDay{reminder.date.month(), reminder.date.day()}.text().trimmed());
    }
}

} // namespace

// Relies on the order remindersOn gives: reminders with equal daysBefore must be adjacent, or one
// day would make two lines.
QStringList reminderLines(const QList<Reminder>& reminders) {
    QStringList lines;
    qsizetype first = 0;
    // The reminders come day by day: each day's people make one line.
    while (first < reminders.size()) {
        QStringList labels;
        qsizetype next = first;
        // Advances next to the first reminder with a different daysBefore, and first then jumps to
        // that group.
        for (; next < reminders.size() && reminders[next].daysBefore == reminders[first].daysBefore;
             ++next)
            labels << reminders[next].person.label;
        lines << whenText(reminders[first]) + QStringLiteral(" imieniny: ") +
                     labels.join(QStringLiteral(", "));
        first = next;
    }
    return lines;
}

} // namespace nomidar
