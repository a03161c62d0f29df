// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Who is due on a date: the people whose name day falls on one of the chosen days after it,
// 29 February kept on 28 February in a common year, across the turn of the year; and what the
// program says of them.

#include "reminders.h"

#include <QTest>

using namespace nomidar;

namespace {

// The person's name is left empty; only the label and the date matter in these tests.
Person person(const QString& label, int month, int day) {
    return {label, {}, {month, day}};
}

// Mama on 24 June, Tata on 1 January, Leszek on 29 February, Roman on 28 February.
People family(const DaysBefore& days) {
    People people;
    people.add(person(QStringLiteral("Mama"), 6, 24));
    people.add(person(QStringLiteral("Tata"), 1, 1));
    people.add(person(QStringLiteral("Leszek"), 2, 29));
    people.add(person(QStringLiteral("Roman"), 2, 28));
    people.setDaysBefore(days);
    return people;
}

} // namespace

class RemindersTest : public QObject {
    Q_OBJECT

private slots:
    // in(year) gives the date in that year, with 29 February falling on 28 February when the year
    // is common.
    void nameDayOfAYear_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("date");
        QTest::newRow("24 June") << 6 << 24 << 2027 << QDate(2027, 6, 24);
        QTest::newRow("29 February, leap year") << 2 << 29 << 2028 << QDate(2028, 2, 29);
        QTest::newRow("29 February, common year") << 2 << 29 << 2027 << QDate(2027, 2, 28);
        // The century rule: 2100 is not a leap year, 2000 is.
        QTest::newRow("29 February, 2100 is common") << 2 << 29 << 2100 << QDate(2100, 2, 28);
        QTest::newRow("29 February, 2000 is leap") << 2 << 29 << 2000 << QDate(2000, 2, 29);
    }
    void nameDayOfAYear() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(QDate, date);
        QCOMPARE((NameDay{month, day}.in(year)), date);
    }

    void onlyRealDaysAreNameDays_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("valid");
        QTest::newRow("1 January") << 1 << 1 << true;
        // Validity takes no year, so 29 February counts as real.
        QTest::newRow("29 February") << 2 << 29 << true;
        QTest::newRow("31 December") << 12 << 31 << true;
        QTest::newRow("30 February") << 2 << 30 << false;
        QTest::newRow("31 April") << 4 << 31 << false;
        QTest::newRow("day 0") << 5 << 0 << false;
        QTest::newRow("month 13") << 13 << 1 << false;
        QTest::newRow("month 0") << 0 << 1 << false;
    }
    void onlyRealDaysAreNameDays() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, valid);
        QCOMPARE((NameDay{month, day}.isValid()), valid);
        People people;
        // add refuses an invalid date and adds nothing, so the list stays empty.
        QCOMPARE(people.add(person(QStringLiteral("Ktoś"), month, day)), valid);
        QCOMPARE(people.persons().size(), valid ? 1 : 0);
    }

    void aPersonNeedsALabelAndAChangeKeepsTheList() {
        People people;
        // A label of only spaces is refused.
        QVERIFY(!people.add(person(QStringLiteral("  "), 6, 24)));
        QVERIFY(people.add(person(QStringLiteral("Mama"), 6, 24)));
        QVERIFY(people.add(person(QStringLiteral("Kasia z pracy"), 11, 25)));
        // change refuses an empty label and leaves the list as it was.
        QVERIFY(!people.change(1, person(QString(), 11, 25)));
        // With two people, index 2 is past the end and is refused too.
        QVERIFY(!people.change(2, person(QStringLiteral("Ktoś"), 1, 1)));
        QVERIFY(people.change(1, {QStringLiteral("Kasia"), QStringLiteral("Katarzyny"), {11, 25}}));
        // Removing past the end changes nothing.
        people.remove(5);
        QCOMPARE(people.persons().size(), 2);
        people.remove(0);
        // The change at index 1 took effect, and removing index 0 left only Kasia.
        QCOMPARE(people.persons(), (QList<Person>{{u"Kasia"_qs, u"Katarzyny"_qs, {11, 25}}}));
    }

    void daysBeforeAreZeroToSevenEachOnce() {
        People people;
        // A new list reminds on the day itself and one day before.
        QCOMPARE(people.daysBefore(), (DaysBefore{0, 1}));
        // Values outside 0 to 7 are dropped, the duplicate 3 is kept once and the rest sorted: {7,
        // 3, -1, 8, 3, 0} gives {0, 3, 7}.
        people.setDaysBefore({7, 3, -1, 8, 3, 0});
        QCOMPARE(people.daysBefore(), (DaysBefore{0, 3, 7}));
        // An empty choice is kept as it is, so nothing is ever due.
        people.setDaysBefore({});
        QCOMPARE(people.daysBefore(), DaysBefore{});
    }

    void dueOnADate_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<DaysBefore>("days");
        QTest::addColumn<QStringList>("lines");
        // As the rows show, the usual days remind on the day itself and the day before, but not
        // two days ahead.
        const DaysBefore usual = defaultDaysBefore();
        QTest::newRow("the day itself")
            << QDate(2027, 6, 24) << usual << QStringList{u"Dziś imieniny: Mama"_qs};
        QTest::newRow("the day before")
            << QDate(2027, 6, 23) << usual << QStringList{u"Jutro imieniny: Mama"_qs};
        QTest::newRow("two days before, not chosen")
            << QDate(2027, 6, 22) << usual << QStringList{};
        QTest::newRow("the day after") << QDate(2027, 6, 25) << usual << QStringList{};
        QTest::newRow("nothing chosen") << QDate(2027, 6, 24) << DaysBefore{} << QStringList{};
        // Only chosen distances count: with just 1 chosen, the day itself says nothing.
        QTest::newRow("only the day before chosen")
            << QDate(2027, 6, 24) << DaysBefore{1} << QStringList{};
        // Distance 2 has its own word; 7 is said as a count together with the date.
        QTest::newRow("two days before")
            << QDate(2027, 6, 22) << DaysBefore{2} << QStringList{u"Pojutrze imieniny: Mama"_qs};
        QTest::newRow("a week before") << QDate(2027, 6, 17) << DaysBefore{7}
                                       << QStringList{u"Za 7 dni (24 czerwca) imieniny: Mama"_qs};
        // 31 December 2026 plus one day is 1 January 2027, Tata's day, so the search crosses the
        // year.
        QTest::newRow("over the turn of the year")
            << QDate(2026, 12, 31) << usual << QStringList{u"Jutro imieniny: Tata"_qs};
        QTest::newRow("leap year: 29 February on its day")
            << QDate(2028, 2, 29) << usual << QStringList{u"Dziś imieniny: Leszek"_qs};
        // In a leap year the two February dates stay apart.
        QTest::newRow("leap year: 28 February is Roman's alone")
            << QDate(2028, 2, 28) << usual
            << QStringList{u"Dziś imieniny: Roman"_qs, u"Jutro imieniny: Leszek"_qs};
        // In 2027 Leszek's 29 February falls on 28 February, and both names share one line.
        QTest::newRow("common year: 29 February on 28 February")
            << QDate(2027, 2, 28) << usual << QStringList{u"Dziś imieniny: Leszek, Roman"_qs};
        QTest::newRow("common year: the day before 28 February")
            << QDate(2027, 2, 27) << usual << QStringList{u"Jutro imieniny: Leszek, Roman"_qs};
        // The moved date is not also kept on 1 March.
        QTest::newRow("common year: nothing on 1 March")
            << QDate(2027, 3, 1) << usual << QStringList{};
        // 23 February plus five days is 28 February, and the line gives that date rather than 29
        // February.
        QTest::newRow("common year: five days before, the day it falls on")
            << QDate(2027, 2, 23) << DaysBefore{5}
            << QStringList{u"Za 5 dni (28 lutego) imieniny: Leszek, Roman"_qs};
    }
    void dueOnADate() {
        QFETCH(QDate, date);
        QFETCH(DaysBefore, days);
        QFETCH(QStringList, lines);
        QCOMPARE(reminderLines(remindersOn(date, family(days))), lines);
    }

    void remindersTellWhoAndWhen() {
        // On 27 February 2027 with 0, 1 and 2: nobody today, both people tomorrow on their 28
        // February, and nobody on 1 March; each reminder holds the person, the date it falls on
        // and the distance in days.
        const QList<Reminder> due = remindersOn(QDate(2027, 2, 27), family({0, 1, 2}));
        const QList<Reminder> expected{
            {person(QStringLiteral("Leszek"), 2, 29), QDate(2027, 2, 28), 1},
            {person(QStringLiteral("Roman"), 2, 28), QDate(2027, 2, 28), 1}};
        QCOMPARE(due, expected);
    }
};

QTEST_GUILESS_MAIN(RemindersTest)
#include "reminders_test.moc"
