// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "people.h"
#include "services.h"

#include <QDate>
#include <QStringList>

namespace nomidar {

// The reminders of the day the program is on, as the main window shows them, and the
// notification of a new day's reminders when the day turns while the program runs.
class DayTurn {
public:
    // people: the list as it stands whenever it is asked; the day is the clock's now.
    DayTurn(const Clock& clock, Notifier& notifier, const People& people);

    // The reminders of the current day, a line for each day they are for; empty when none.
    QStringList lines() const;

    // Looks at the clock: when the date has changed since the last look and reminders are due
    // on the new date, the notifier is told them once. True when the date has changed.
    bool look();

private:
    const Clock& clock_;
    Notifier& notifier_;
    const People& people_;
    QDate day_;
};

} // namespace nomidar
