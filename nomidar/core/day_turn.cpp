// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day_turn.h"

#include "reminders.h"

namespace nomidar {

DayTurn::DayTurn(const Clock& clock, Notifier& notifier, const People& people)
    : clock_(clock), notifier_(notifier), people_(people), day_(clock.now().date()) {}

QStringList DayTurn::lines() const {
    return reminderLines(remindersOn(day_, people_));
}

bool DayTurn::look() {
    const QDate today = clock_.now().date();
    if (today == day_)
        return false;
    day_ = today;
    const QStringList due = lines();
    if (!due.isEmpty())
        notifier_.notify(QStringLiteral("Imieniny bliskich"), due.join(QLatin1Char('\n')));
    return true;
}

} // namespace nomidar
