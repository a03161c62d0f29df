// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_fixture.h"

#include <QTest>

using namespace gomki;

class TimingTest : public QObject {
    Q_OBJECT

private slots:
    void vanishStepFollowsTheApplause_data();
    void vanishStepFollowsTheApplause();
    void inputWaitsForSynchronousSoundInOrder();
    void clickSoundHoldsNothingBack();
    void soundSwitchWaitsItsTurn();
    void placingThatCountsMoreThanTenApplaudsThenErrs();
    void hideAndCloseWaitTheirTurn();
};

namespace {

const QString open = QStringLiteral(".........");

// A ball at (5, 9) that completes a line of six and a line of five at (5, 5): raw 11.
const QStringList applause{"....1....", "....1....", "....1....", "....1....", "1111.1...",
                           open,        open,        open,        "....1...."};

} // namespace

void TimingTest::vanishStepFollowsTheApplause_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("vanishAfterArrival");
    QTest::addColumn<QStringList>("sounds");

    QTest::newRow("sounds on") << true << 2910 + 400
                               << QStringList{QStringLiteral("SoundClap"),
                                              QStringLiteral("SoundZnik")};
    QTest::newRow("sounds off") << false << 400 << QStringList{};
}

void TimingTest::vanishStepFollowsTheApplause() {
    QFETCH(bool, soundOn);
    QFETCH(int, vanishAfterArrival);
    QFETCH(QStringList, sounds);
    EngineFixture f;
    f.sounds.lengths = {{QStringLiteral("soundclap"), 2910}, {QStringLiteral("soundznik"), 170}};
    f.start(applause);
    f.engine.setBSoundChecked(soundOn);
    f.click("59");
    f.click("55");
    // Four steps and the arrival tick.
    f.advance(5 * 60 + vanishAfterArrival - 1);
    QCOMPARE(f.engine.score(), 22);
    QVERIFY(f.engine.cell(f.cellOf("55")).flat);
    QCOMPARE(f.engine.cell(f.cellOf("55")).glyph, 1);
    f.advance(1);
    QVERIFY(!f.engine.cell(f.cellOf("55")).flat);
    QCOMPARE(f.engine.cell(f.cellOf("55")).glyph, Empty);
    QCOMPARE(f.sounds.played, sounds);
}

// A refused move sounds the error for 450 ms; the clicks that come meanwhile are handled when
// it has ended, in the order they came, and the move they start runs from then on.
void TimingTest::inputWaitsForSynchronousSoundInOrder() {
    EngineFixture f;
    f.sounds.lengths = {{QStringLiteral("sounderror"), 450}};
    f.start({"1........", open, open, "....1....", "...1.1...", "....1....", open, open, open});
    f.click("11");
    f.click("55");
    f.clock.now += 100;
    f.click("45");
    f.click("35");
    QCOMPARE(f.engine.KulkaAnim().tag, 1);
    QCOMPARE(f.engine.msUntilNextEvent(), 350);
    f.advance(349);
    QVERIFY(f.engine.clicksAllowed());
    f.advance(1);
    QCOMPARE(f.engine.KulkaAnim().tag, f.cellOf("45"));
    QVERIFY(!f.engine.clicksAllowed());
    QCOMPARE(f.engine.msUntilNextEvent(), 60);
    QCOMPARE(f.followMove(), QStringLiteral("45 35"));
}

void TimingTest::clickSoundHoldsNothingBack() {
    EngineFixture f;
    f.sounds.lengths = {{QStringLiteral("soundclick"), 60}};
    f.start({"1........", open, open, open, open, open, open, open, open});
    f.engine.SpeedButtonMouseDown();
    f.click("11");
    QCOMPARE(f.sounds.played, QStringList{QStringLiteral("SoundClick (async)")});
    QVERIFY(f.engine.KulkaAnim().visible);
    QCOMPARE(f.engine.msUntilNextEvent(), -1);
}

// Switching the sounds off while a sound holds the game: a click that came before the switch
// still sounds, one after it does not.
void TimingTest::soundSwitchWaitsItsTurn() {
    EngineFixture f;
    f.sounds.lengths = {{QStringLiteral("sounderror"), 450}};
    f.start({open, open, open, open, open, open, open, open, open});
    f.click("55");
    f.clock.now += 100;
    f.click("66");
    f.engine.setBSoundChecked(false);
    f.click("77");
    f.advance(350);
    f.advance(450);
    QCOMPARE(f.sounds.played, QStringList(2, QStringLiteral("Sounderror")));
    QCOMPARE(f.engine.msUntilNextEvent(), -1);
}

// A placed ball completes a line of six and a line of five (raw 11): the applause, then the
// error as its points are taken back; the vanish step comes 400 ms after the applause, held
// until the error has sounded.
void TimingTest::placingThatCountsMoreThanTenApplaudsThenErrs() {
    EngineFixture f;
    f.sounds.lengths = {{QStringLiteral("soundclap"), 2910}, {QStringLiteral("sounderror"), 450}};
    QStringList board = applause;
    board[8] = QStringLiteral("1........");
    f.start(board, {1, 0, 0}, {}, 30);
    // After the move 19 -> 29 cell (5, 5) is the 33rd empty cell.
    f.random.script = {33};
    f.click("19");
    f.click("29");
    f.advance(120);
    QCOMPARE(f.sounds.played,
             (QStringList{QStringLiteral("SoundClap"), QStringLiteral("SoundError")}));
    QCOMPARE(f.engine.score(), 30);
    QCOMPARE(f.engine.bonus(BonusId::Bonus5).enabled, true);
    f.advance(2910 + 450 - 1);
    QVERIFY(f.engine.cell(f.cellOf("55")).flat);
    f.advance(1);
    QVERIFY(!f.engine.cell(f.cellOf("55")).flat);
    QCOMPARE(f.sounds.played.last(), QStringLiteral("SoundZnik"));
}

// The boss key and the close button wait behind a sound like any other input.
void TimingTest::hideAndCloseWaitTheirTurn() {
    EngineFixture f;
    f.sounds.lengths = {{QStringLiteral("sounderror"), 450}};
    f.start({open, open, open, open, open, open, open, open, open});
    QStringList asked;
    QObject::connect(&f.engine, &Engine::hideRequested, [&asked] { asked << "hide"; });
    QObject::connect(&f.engine, &Engine::closeRequested, [&asked] { asked << "close"; });
    f.click("55");
    f.engine.BHideClick();
    f.engine.BCloseClick();
    f.advance(449);
    QVERIFY(asked.isEmpty());
    f.advance(1);
    QCOMPARE(asked, (QStringList{"hide", "close"}));
}

QTEST_GUILESS_MAIN(TimingTest)
#include "timing_test.moc"
