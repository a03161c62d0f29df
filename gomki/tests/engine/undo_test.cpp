// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_fixture.h"

#include <QTest>

using namespace gomki;

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void undoTakesTheLastMoveBack_data();
    void undoTakesTheLastMoveBack();
    void undoWithdrawsWhatTheMoveEarned();
    void undoIsNeverGivenBack();
    void timedBonusRunsOnWithTheSecondsItHad();
    void armedDeleteWithoutChargesIsDisarmed();
    void refusedMoveTakesNoSnapshot();
    void undoBeforeTheVanishStepKeepsTheBalls_data();
    void undoBeforeTheVanishStepKeepsTheBalls();
};

namespace {

const auto rows = EngineFixture::rows;

BonusState undoAvailable() {
    BonusState state;
    state[BonusState::Undo] = 1;
    return state;
}

} // namespace

void UndoTest::undoTakesTheLastMoveBack_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("afterTheMove");

    // The line of five goes, and comes back.
    QTest::newRow("after a clearing move") << rows({{1, "1111....."}, {5, "....1...."}}) << "55"
                                           << "51" << rows({});
    // The three balls placed after the move go, and the preview is as it was.
    QTest::newRow("after a placing") << rows({{1, "1........"}}) << "11"
                                     << "91" << rows({{1, "234.....1"}});
}

void UndoTest::undoTakesTheLastMoveBack() {
    QFETCH(QStringList, board);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, afterTheMove);
    EngineFixture f;
    f.start(board, {2, 3, 4}, undoAvailable(), 40);
    f.random.script = {1, 1, 1, 5, 6, 7};
    f.move(from, to);
    f.advance(400);
    QCOMPARE(f.board(), afterTheMove);
    f.click("99");
    f.engine.Bonus9Click();
    QCOMPARE(f.board(), board);
    for (int n = 1; n <= CellCount; ++n) {
        const CellButton& c = f.engine.cell(n);
        QCOMPARE(c.glyph, c.tag);
        QVERIFY(!c.flat);
        QVERIFY(!c.down);
    }
    QVERIFY(!f.engine.KulkaAnim().visible);
    for (int place = 1; place <= 3; ++place) {
        QCOMPARE(f.engine.KNowy(place).tag, place + 1);
    }
    QCOMPARE(f.engine.score(), 40);
    QCOMPARE(f.engine.punktyCaption(), QStringLiteral("40"));
}

// A move that earned triple points (a line of seven crossing a line of five), undone: the
// triple points stop and the next line scores plainly.
void UndoTest::undoWithdrawsWhatTheMoveEarned() {
    EngineFixture f;
    f.start(EngineFixture::cross(3, 3, 4, 0), {2, 3, 4}, undoAvailable());
    f.move("59", "55");
    QVERIFY(f.engine.bonus(BonusId::Bonus4).enabled);
    f.advance(1000);
    QCOMPARE(f.engine.bonus(BonusId::Bonus4).caption, QStringLiteral("x3 - (2:59)"));
    f.engine.Bonus9Click();
    const BonusButton& triple = f.engine.bonus(BonusId::Bonus4);
    QVERIFY(!triple.enabled);
    QVERIFY(!f.engine.timer(TimerId::Timer2).enabled);
    QCOMPARE(triple.caption, QStringLiteral("x3 - (3:00)"));
    QCOMPARE(f.engine.score(), 0);
    f.move("59", "55");
    QCOMPARE(f.engine.score(), 2 * 12);
}

// The undo available before the undone move stays spent. A second undo, granted by the super
// bonus before the next move, brings back the same position once more.
void UndoTest::undoIsNeverGivenBack() {
    EngineFixture f;
    BonusState bonuses = undoAvailable();
    bonuses[BonusState::Super] = 1;
    f.start(rows({{1, "1........"}}), {2, 3, 4}, bonuses);
    f.move("11", "91");
    f.engine.Bonus9Click();
    QVERIFY(!f.engine.bonus(BonusId::Bonus9).enabled);
    QVERIFY(f.engine.bonus(BonusId::SuperBonus).enabled);
    f.engine.Bonus9Click();
    QCOMPARE(f.board(), rows({{1, "1........"}}));
    f.engine.SuperBonusClick();
    f.random.script = {1, 1, 1};
    f.engine.Bonus1Click();
    QCOMPARE(f.board(), rows({{1, "1B.B.B..."}}));
    f.engine.Bonus9Click();
    QCOMPARE(f.board(), rows({{1, "1........"}}));
    QVERIFY(!f.engine.bonus(BonusId::Bonus9).enabled);
    QVERIFY(!f.engine.bonus(BonusId::Bonus1).enabled);
}

void UndoTest::timedBonusRunsOnWithTheSecondsItHad() {
    EngineFixture f;
    BonusState bonuses = undoAvailable();
    bonuses[BonusState::FourBalls] = 50;
    f.start(rows({{1, "1........"}}), {2, 3, 4}, bonuses);
    f.move("11", "91");
    f.advance(3000);
    QCOMPARE(f.engine.timer(TimerId::Timer3).tag, 47);
    f.engine.Bonus9Click();
    QCOMPARE(f.engine.timer(TimerId::Timer3).tag, 50);
    f.advance(1000);
    QCOMPARE(f.engine.bonus(BonusId::Bonus6).caption, QStringLiteral("OOOO - (0:49)"));
}

// The delete bonus, earned by the move and armed, taken back by the undo: a ball clicked then
// is not shot for nothing, and no charge goes below zero.
void UndoTest::armedDeleteWithoutChargesIsDisarmed() {
    EngineFixture f;
    BonusState bonuses = undoAvailable();
    bonuses[BonusState::Super] = 1;
    f.start(rows({{1, "12......."}}), {2, 3, 4}, bonuses);
    f.move("11", "91");
    f.engine.SuperBonusClick();
    f.engine.Bonus5Click();
    QVERIFY(f.engine.bonus(BonusId::Bonus5).flat);
    f.engine.Bonus9Click();
    QVERIFY(!f.engine.bonus(BonusId::Bonus5).flat);
    f.click("21");
    QCOMPARE(f.engine.cell(2).tag, 2);
    QCOMPARE(f.engine.bonus(BonusId::Bonus5).tag, 0);
}

void UndoTest::refusedMoveTakesNoSnapshot() {
    EngineFixture f;
    f.start(rows({{1, "12......."}, {2, "3........"}}), {2, 3, 4}, undoAvailable());
    const UndoSnapshot before = f.engine.undoSnapshot();
    f.click("11");
    f.click("55");
    QCOMPARE(f.sounds.played, QStringList{QStringLiteral("SoundError")});
    QCOMPARE(f.engine.undoSnapshot(), before);
    f.click("21");
    f.click("55");
    QVERIFY(!(f.engine.undoSnapshot() == before));
}

// The undo clicked after a clearing move but before its vanish step (400 ms, or the clap of a
// big clearing and then 400 ms): the balls it gives back stay when the step comes.
void UndoTest::undoBeforeTheVanishStepKeepsTheBalls_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<int>("clickedAfter"); // ms after the arrival
    QTest::addColumn<int>("vanishAfter");
    QTest::newRow("within the 400 ms") << EngineFixture::cross(4, 0, 0, 0) << 399 << 400;
    // A line of six and a line of five: raw 11, the 2910 ms clap, then the step. The undo
    // clicked during the clap waits for its end.
    QTest::newRow("during the clap") << EngineFixture::cross(4, 1, 4, 0) << 1000 << 2910 + 400;
}

void UndoTest::undoBeforeTheVanishStepKeepsTheBalls() {
    QFETCH(QStringList, board);
    QFETCH(int, clickedAfter);
    QFETCH(int, vanishAfter);
    EngineFixture f;
    f.sounds.lengths = {{QStringLiteral("soundclap"), 2910}};
    f.start(board, {2, 3, 4}, undoAvailable(), 40);
    f.move("59", "55");
    QVERIFY(f.engine.cell(f.cellOf("45")).flat);
    f.advance(clickedAfter);
    f.engine.Bonus9Click();
    f.advance(vanishAfter - clickedAfter);
    QVERIFY(!f.engine.timer(TimerId::Timer4).enabled);
    QCOMPARE(f.board(), board);
    for (int n = 1; n <= CellCount; ++n) {
        QCOMPARE(f.engine.cell(n).glyph, f.engine.cell(n).tag);
        QVERIFY(!f.engine.cell(n).flat);
    }
    QCOMPARE(f.engine.score(), 40);
}

QTEST_GUILESS_MAIN(UndoTest)
#include "undo_test.moc"
