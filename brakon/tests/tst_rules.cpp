// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockText.h"
#include "Evaluation.h"

#include <QTest>

// Registers Row with Qt's meta-type system, so the data-driven test below can keep it in QTest
// columns and read it back with QFETCH.
Q_DECLARE_METATYPE(Row)

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    void evaluationMarksEachPositionOnce_data() {
        QTest::addColumn<Row>("code");
        QTest::addColumn<Row>("guess");
        QTest::addColumn<int>("greens");
        QTest::addColumn<int>("yellows");
        QTest::addColumn<int>("pointsChange");
        // The expected point changes in every row fit three points a green mark plus one a yellow,
        // minus twelve: here 3 + 2 − 12 = −7.
        QTest::newRow("mixed") << Row{1, 2, 3, 4} << Row{1, 3, 2, 5} << 1 << 2 << -7;
        // Code 1122 against guess 1211: position 0 is green, the leftover code 1, 2, 2 then serves
        // the guess's 2 and one of its 1s, and the last 1 finds no unused code position, so there
        // are two yellows.
        QTest::newRow("repeats use each code position once")
            << Row{1, 1, 2, 2} << Row{1, 2, 1, 1} << 1 << 2 << -7;
        QTest::newRow("no colour in common") << Row{1, 2, 3, 4} << Row{5, 5, 5, 5} << 0 << 0 << -12;
        QTest::newRow("permutation") << Row{1, 2, 3, 4} << Row{4, 3, 2, 1} << 0 << 4 << -8;
        QTest::newRow("three exact") << Row{1, 2, 3, 4} << Row{1, 2, 3, 6} << 3 << 0 << -3;
        // Code 2113 against guess 1144: position 1 is green first, so only code position 2's 1 is
        // left for the guess's leading 1, giving one yellow.
        QTest::newRow("exact pass takes the code position first")
            << Row{2, 1, 1, 3} << Row{1, 1, 4, 4} << 1 << 1 << -8;
        // Only position 1 is green; the other three 2s find no unused 2 in the code, so there is
        // no yellow.
        QTest::newRow("repeated guess against single colour")
            << Row{1, 2, 3, 4} << Row{2, 2, 2, 2} << 1 << 0 << -9;
    }
    void evaluationMarksEachPositionOnce() {
        QFETCH(Row, code);
        QFETCH(Row, guess);
        QFETCH(int, greens);
        QFETCH(int, yellows);
        QFETCH(int, pointsChange);
        const Marks marks = evaluate(code, guess);
        QCOMPARE(marks, (Marks{greens, yellows}));
        QCOMPARE(pointsFor(marks), pointsChange);
    }

    void clockText_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("overtime");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 2 << 0 << 0 << "2:00";
        QTest::newRow("one digit seconds") << 1 << 5 << 0 << "1:05";
        QTest::newRow("last second") << 0 << 1 << 0 << "0:01";
        QTest::newRow("overtime begins") << 0 << 0 << 1 << "-0:00";
        QTest::newRow("overtime first minute") << 0 << 7 << 1 << "-0:07";
        // Past a minute of overtime the minutes arrive negative, yet the text carries a single
        // minus, taken from the overtime flag.
        QTest::newRow("overtime later minute") << -1 << 5 << 1 << "-1:05";
        QTest::newRow("overtime two digits") << -1 << 30 << 1 << "-1:30";
    }
    void clockText() {
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(int, overtime);
        QFETCH(QString, text);
        // The leading :: reaches the free function, which the slot of the same name would
        // otherwise hide.
        QCOMPARE(::clockText(minutes, seconds, overtime), text);
    }
};

QTEST_GUILESS_MAIN(RulesTest)
#include "tst_rules.moc"
