// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace nomidar {

// A day of the year on which a name day falls, year after year: 29 February included.
struct NameDay {
    int month = 1; // 1 to 12
    int day = 1;   // 1 to the month's length in a leap year

    bool isValid() const;
    // The date of the name day in the given year. 29 February is kept on 28 February in a
    // common year.
    QDate in(int year) const;
    // " 24 czerwca", as the name search shows a day.
    QString text() const;

    friend bool operator==(const NameDay&, const NameDay&) = default;
};

// One of the people the user cares about: what the user calls them ("Mama", "Kasia z pracy"),
// and their name day. name is the name (in the genitive, "Jana") whose day was chosen from the
// name search, or empty when the day was typed as a date.
struct Person {
    QString label;
    QString name;
    NameDay nameDay;

    // A label that is not blank and a valid day.
    bool isValid() const;

    friend bool operator==(const Person&, const Person&) = default;
};

// The days before a name day on which the program reminds of it: each 0 (the day itself) to 7.
using DaysBefore = QList<int>;
constexpr int MostDaysBefore = 7;
// The day before and the day itself.
DaysBefore defaultDaysBefore();

// The people the user cares about, in the order the user added them, and the days on which the
// program reminds of their name days.
class People {
public:
    const QList<Person>& persons() const { return persons_; }

    // Invalid people are refused (false), and nothing changes.
    bool add(const Person& person);
    bool change(qsizetype index, const Person& person);
    void remove(qsizetype index);

    // In increasing order, each day once.
    const DaysBefore& daysBefore() const { return daysBefore_; }
    // Days outside 0 to 7 are passed over; duplicates count once.
    void setDaysBefore(const DaysBefore& days);

    friend bool operator==(const People&, const People&) = default;

private:
    QList<Person> persons_;
    DaysBefore daysBefore_ = defaultDaysBefore();
};

} // namespace nomidar
