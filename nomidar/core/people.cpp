// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "people.h"

#include "month_table.h"
#include "texts.h"

#include <algorithm>

namespace nomidar {

namespace {
// Any leap year holds every day a name day can fall on.
constexpr int LeapYear = 2000;
} // namespace

// Checking against a leap year accepts 29 February, while 30 February, month 13 or day 0 fail.
bool NameDay::isValid() const {
    return QDate::isValid(LeapYear, month, day);
}

// Both remindersOn and peopleEvents rely on this: {2, 29}.in(2023) gives 28 February 2023, and
// in(2024) gives 29 February 2024.
QDate NameDay::in(int year) const {
    if (month == 2 && day == 29 && !QDate::isLeapYear(year))
        return {year, 2, 28};
    return {year, month, day};
}

QString NameDay::text() const {
    return signedNumber(day) + QLatin1Char(' ') + monthTable(month).genitive;
}

// Only the check trims: a label of spaces alone is refused, while an accepted label keeps its
// spaces.
bool Person::isValid() const {
    return !label.trimmed().isEmpty() && nameDay.isValid();
}

// Already ascending and distinct, the same form setDaysBefore produces.
DaysBefore defaultDaysBefore() {
    return {0, 1};
}

// Duplicates are not looked for: the same person may be added twice.
bool People::add(const Person& person) {
    if (!person.isValid())
        return false;
    persons_ << person;
    return true;
}

bool People::change(qsizetype index, const Person& person) {
    if (index < 0 || index >= persons_.size() || !person.isValid())
        return false;
    persons_[index] = person;
    return true;
}

void People::remove(qsizetype index) {
    if (index >= 0 && index < persons_.size())
        persons_.removeAt(index);
}

// Each value is filtered, repeats dropped, then the rest sorted: {3, 9, 1, 3, -1} gives {1, 3}.
void People::setDaysBefore(const DaysBefore& days) {
    daysBefore_.clear();
    for (const int day : days)
        if (day >= 0 && day <= MostDaysBefore && !daysBefore_.contains(day))
            daysBefore_ << day;
    std::sort(daysBefore_.begin(), daysBefore_.end());
}

} // namespace nomidar
