// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window shows: the start-up date as texts, today's names from the right month
// file, and a clock that follows the time while the date stays.

#include "fixtures.h"
#include "texts.h"
#include "today.h"

#include <QTest>

using namespace nomidar;

class TodayTest : public QObject {
    Q_OBJECT

private slots:
    void numbersKeepThePlaceOfTheSign_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Non-negative numbers get a leading space where a minus sign would stand; -3 fills that
        // place with its sign.
        QTest::newRow("one digit") << 5 << " 5";
        QTest::newRow("two digits") << 20 << " 20";
        QTest::newRow("year") << 2026 << " 2026";
        QTest::newRow("negative") << -3 << "-3";
    }
    void numbersKeepThePlaceOfTheSign() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(signedNumber(value), text);
    }

    void clockShowsTwoDigitsEach_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // Hours, minutes and seconds are each padded to two digits.
        QTest::newRow("morning") << QTime(8, 5, 9) << "08:05:09";
        QTest::newRow("afternoon") << QTime(23, 59, 59) << "23:59:59";
        QTest::newRow("midnight") << QTime(0, 0, 0) << "00:00:00";
    }
    void clockShowsTwoDigitsEach() {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(clockText(time), text);
    }

    void showsTheStartDateAndItsNames_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("names");
        QTest::newRow("1 January")
            << QDate(2026, 1, 1) << " 1" << u"styczeń"_qs << "Mieczysława    Mieszka";
        QTest::newRow("20 October")
            << QDate(2026, 10, 20) << " 20" << u"październik"_qs << "Ireny    Kleopatry";
        // An empty second name keeps the four-space separator at the end.
        QTest::newRow("December, one name")
            << QDate(2026, 12, 1) << " 1" << u"grudzień"_qs << "Natalii    ";
    }
    void showsTheStartDateAndItsNames() {
        QFETCH(QDate, date);
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, names);
        MonthFolder folder;
        folder.write("sty.dat", "1,MIECZYS\xa3\x41WA,mieszka\r\n");
        QByteArray october;
        // Nineteen filler records put Ireny and Kleopatry at place 20.
        for (int d = 1; d <= 19; ++d)
            october += QByteArray::number(d) + ",Kogo,Czego\r\n";
        folder.write("paz.dat", october + "20,Ireny,Kleopatry\r\n");
        folder.write("gru.dat", "1,Natalii,\r\n");
        // The clock is fixed at the start date and 08:05:09, so every text is known in advance.
        const FixedClock clock(QDateTime(date, QTime(8, 5, 9)));

        const Today today(clock, folder);
        QCOMPARE(today.dayText(), day);
        QCOMPARE(today.monthText(), month);
        // The year uses the same sign place as the day.
        QCOMPARE(today.yearText(), QString(" 2026"));
        QCOMPARE(today.namesText(), names);
        QCOMPARE(today.clockText(), QString("08:05:09"));
    }

    void overMidnightOnlyTheClockMoves() {
        MonthFolder folder;
        folder.write("sty.dat", "1,Adama,Ewy\r\n2,Jana,Anny\r\n");
        FixedClock clock(QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59)));
        const Today today(clock, folder);
        // The clock passes midnight after Today is built: the clock text follows it, while the day
        // and the names stay those of the start date.
        clock.time = QDateTime(QDate(2026, 1, 2), QTime(0, 0, 1));
        QCOMPARE(today.clockText(), QString("00:00:01"));
        QCOMPARE(today.dayText(), QString(" 1"));
        QCOMPARE(today.namesText(), QString("Adama    Ewy"));
    }
};

QTEST_GUILESS_MAIN(TodayTest)
#include "today_test.moc"
