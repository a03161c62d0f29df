// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day_turn.h"

#include "reminders.h"

#include <algorithm>

namespace nomidar {

// The day starts at today's date, so the first look() reports only a later date, and today's
// reminders are never notified again.
DayTurn::DayTurn(const Clock& clock, Notifier& notifier, const People& people)
    : clock_(clock), notifier_(notifier), people_(people), day_(clock.now().date()) {}

QStringList DayTurn::lines() const {
    const QList<Reminder> due = remindersOn(day_, people_);
    QStringList lines = reminderLines(due);
    // A name day of 29 February kept on the 28th is said to be so.
    if (std::any_of(due.begin(), due.end(), [](const Reminder& reminder) {
            // Matches a 29 February name day that falls on the 28th, which happens in a year with
            // no 29 February.
            return reminder.person.nameDay == NameDay{2, 29} && reminder.date.day() == 28;
        }))
        lines << QStringLiteral("(imieniny 29 lutego w tym roku 28 lutego)");
    return lines;
}

bool DayTurn::look() {
    const QDate today = clock_.now().date();
    // On the same day nothing is notified and day_ stays as it is.
    if (today == day_)
        return false;
    // day_ is set first because lines() reads the reminders for day_.
    day_ = today;
    const QStringList due = lines();
    if (!due.isEmpty())
        notifier_.notify(QStringLiteral("Imieniny bliskich"), due.join(QLatin1Char('\n')));
    return true;
}

} // namespace nomidar
