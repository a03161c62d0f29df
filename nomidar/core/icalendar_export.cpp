// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icalendar_export.h"

#include "month_file.h"
#include "month_table.h"
#include "namedays.h"

#include <QCryptographicHash>
#include <QHash>

namespace nomidar {

namespace {

// The events begin in a leap year, so that 29 February has a first day too.
constexpr int FirstYear = 2000;
// Appended to every event identifier, so day events and people events share one suffix and differ
// only by their "imieniny-" or "bliscy-" prefix.
const QString UidDomain = QStringLiteral("@nomidar.norvik.example.org");
const QString Yearly = QStringLiteral("FREQ=YEARLY");

} // namespace

// Each month file is read once through readMonthFile, and its days are taken by position: day d
// gets the d-th record through namesOfDay, so the record's own day field plays no part.
DayNameEvents dayNameEvents(const QList<QDir>& folders) {
    DayNameEvents result;
    for (int month = 1; month <= 12; ++month) {
        const std::optional<QByteArray> file = readMonthFile(folders, monthTable(month).file);
        if (!file) {
            result.unreadable << monthTable(month).file;
            continue;
        }
        // FirstYear is a leap year, so daysInMonth gives 29 for February and the loop reaches 29
        // February; month 4 gives days 1 to 30.
        const QDate first(FirstYear, month, 1);
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            const Names names = namesOfDay(*file, day);
            QStringList shown;
            // Each name is kept or dropped on its own: an empty first name with a second name
            // "Adama" gives "Imieniny Adama", with no leading comma.
            for (const QString& name : {names.first, names.second})
                if (!name.isEmpty())
                    shown << name;
            if (shown.isEmpty())
                continue;
            // The identifier comes from the date alone as MM-dd, so 29 February gives
            // "imieniny-02-29" followed by UidDomain, and each day keeps one identifier from
            // export to export.
            const QDate date(FirstYear, month, day);
            // A yearly rule skips 29 February in the years that have none.
            result.events << YearlyEvent{
                QStringLiteral("imieniny-") + date.toString(QStringLiteral("MM-dd")) + UidDomain,
                date, Yearly, QStringLiteral("Imieniny ") + shown.join(QStringLiteral(", "))};
        }
    }
    return result;
}

// One event per person, in list order; the identifier comes from the person's label, name and day,
// not their place in the list, so adding or removing others leaves it unchanged.
QList<YearlyEvent> peopleEvents(const People& people) {
    QList<YearlyEvent> events;
    // Counts how many people so far gave each hash key, so that identical people still get
    // distinct identifiers.
    QHash<QByteArray, int> seen;
    for (const Person& person : people.persons()) {
        const NameDay& day = person.nameDay;
        // The same person keeps the same identifier from export to export; two people alike
        // in everything are told apart by their count.
        const QByteArray key = QCryptographicHash::hash(QStringLiteral("%1\n%2\n%3-%4")
                                                            .arg(person.label, person.name)
                                                            .arg(day.month)
                                                            .arg(day.day)
                                                            .toUtf8(),
                                                        QCryptographicHash::Sha1)
                                   .toHex()
                                   .left(16);
        // The first person with a key gets count 1 and the bare identifier "bliscy-" plus 16 hex
        // digits; a second identical person gets count 2 and "-2" appended.
        const int count = ++seen[key];
        const QString uid = QStringLiteral("bliscy-") + QString::fromLatin1(key) +
                            (count > 1 ? QLatin1Char('-') + QString::number(count) : QString()) +
                            UidDomain;
        // A 29 February name day gets BYMONTHDAY=-1, the last day of February, so it recurs on 28
        // February in common years instead of being skipped as the plain yearly rule would.
        const bool leapDay = day.month == 2 && day.day == 29;
        const QString rule = leapDay ? Yearly + QStringLiteral(";BYMONTH=2;BYMONTHDAY=-1") : Yearly;
        const QString summary =
            QStringLiteral("Imieniny: ") + person.label +
            (person.name.isEmpty() ? QString()
                                   : QStringLiteral(" (") + person.name + QLatin1Char(')'));
        // Because FirstYear is a leap year, in() returns the day unchanged, so a 29 February name
        // day starts on 29 February 2000.
        events << YearlyEvent{uid, day.in(FirstYear), rule, summary};
    }
    return events;
}

} // namespace nomidar
