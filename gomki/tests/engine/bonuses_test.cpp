// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_fixture.h"
#include "savedgame.h"

#include <QTest>

using namespace gomki;

class BonusesTest : public QObject {
    Q_OBJECT

private slots:
    void grantsByCount_data();
    void grantsByCount();
    void clearingEarnsItsBonuses_data();
    void clearingEarnsItsBonuses();
    void nextBallsPlaceThePreviewAtOnce();
    void nextBallsUseAPendingSkipInstead();
    void nextBallsEarnedByTheirOwnPlacingAreUsedUp();
    void newColoursRedrawThePreview();
    void twoMovesSkipTwoPlacings();
    void deleteShootsBallsUntilItsChargesRunOut();
    void deleteNeedsTwoBalls();
    void deletingTheSelectedBallDropsTheSelection();
    void removeColourScoresWithTheMultipliers_data();
    void removeColourScoresWithTheMultipliers();
    void removeColourWithNoBallOfItsColourIsUsedUp();
    void superBonusGrantsAllNine();
    void blackBallsGrantedWhileRunningOnlyStartAfresh();
    void twoMovesGrantedDropsPendingSkips();
    void restartWithdrawsEveryBonus();
    void countdownsShowTheTimeLeft_data();
    void countdownsShowTheTimeLeft();
    void aGrantStartsARunningCountdownAfresh();
    void blackBallsLeaveWhenTheirTimeEnds();
    void bonusesClickedDuringTheMoveActAsTheBallLands_data();
    void bonusesClickedDuringTheMoveActAsTheBallLands();
    void removeColourDuringTheMoveMakesRoomForItsPlacing();
    void countdownsWaitForTheMovingBall();
    void aBonusWaitingForTheBallActsBeforeARestartOrAClose_data();
    void aBonusWaitingForTheBallActsBeforeARestartOrAClose();
    void blackPreviewLargerThanTheEmptyCellsEndsTheGame();
};

namespace {

const QString open = QStringLiteral(".........");

const auto with = EngineFixture::bonuses;

QStringList enabledBonuses(const Engine& engine) {
    static const char* const names[] = {"Bonus1", "Bonus2", "Bonus3", "Bonus4", "Bonus5",
                                        "Bonus6", "Bonus7", "Bonus8", "Bonus9", "SuperBonus"};
    QStringList enabled;
    for (int i = 0; i < 10; ++i) {
        if (engine.bonus(static_cast<BonusId>(i)).enabled) {
            enabled << QLatin1String(names[i]);
        }
    }
    return enabled;
}

int ballsOf(const EngineFixture& f, QChar code) {
    return int(f.board().join(QString()).count(code));
}

} // namespace

void BonusesTest::grantsByCount_data() {
    QTest::addColumn<int>("raw");
    QTest::addColumn<QList<BonusId>>("grants");
    using enum BonusId;
    for (int raw = 0; raw <= 5; ++raw) {
        QTest::addRow("%d", raw) << raw << QList<BonusId>{};
    }
    const QList<QList<BonusId>> single = {{Bonus1}, {Bonus2}, {Bonus3}, {Bonus9}, {Bonus7},
                                          {Bonus5}, {Bonus4}, {Bonus6}, {Bonus8}};
    for (int raw = 6; raw <= 14; ++raw) {
        QTest::addRow("%d", raw) << raw << single[raw - 6];
    }
    QTest::newRow("15") << 15 << QList<BonusId>{Bonus1, Bonus2, Bonus8};
    QTest::newRow("16") << 16 << QList<BonusId>{Bonus1, Bonus2, Bonus3, Bonus9, Bonus7, Bonus8};
    QTest::newRow("17") << 17
                        << QList<BonusId>{Bonus1, Bonus2, Bonus3, Bonus9, Bonus7, Bonus5, Bonus8};
    QTest::newRow("18") << 18 << QList<BonusId>{Bonus1, Bonus2, Bonus3, Bonus9,
                                                Bonus7, Bonus5, Bonus4, Bonus8};
    QTest::newRow("19") << 19 << QList<BonusId>{SuperBonus};
    QTest::newRow("27") << 27 << QList<BonusId>{SuperBonus};
}

void BonusesTest::grantsByCount() {
    QFETCH(int, raw);
    QFETCH(QList<BonusId>, grants);
    const std::vector<BonusId> got = grantsFor(raw);
    QCOMPARE(QList<BonusId>(got.begin(), got.end()), grants);
}

void BonusesTest::clearingEarnsItsBonuses_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("sounds");

    QTest::newRow("6: next balls")
        << EngineFixture::cross(4, 1, 0, 0) << QStringList{"Bonus1"} << QStringList{"SoundZnik"};
    QTest::newRow("10: remove colour, two lines of five crossing")
        << EngineFixture::cross(2, 2, 4, 0) << QStringList{"Bonus7"} << QStringList{"SoundZnik"};
    QTest::newRow("14: black balls") << EngineFixture::cross(4, 4, 4, 0) << QStringList{"Bonus8"}
                                     << QStringList{"SoundClap", "SoundZnik"};
    QTest::newRow("19: super bonus only")
        << EngineFixture::cross(4, 4, 4, 4) << QStringList{"SuperBonus"}
        << QStringList{"SoundBonus", "SoundClap", "SoundZnik"};
}

void BonusesTest::clearingEarnsItsBonuses() {
    QFETCH(QStringList, board);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, sounds);
    EngineFixture f;
    f.start(board, {2, 3, 4});
    f.random.script = {6};
    f.move("59", "55");
    f.advance(400);
    QCOMPARE(enabledBonuses(f.engine), enabled);
    QCOMPARE(f.sounds.played, sounds);
    if (enabled.contains(QStringLiteral("Bonus1"))) {
        QCOMPARE(f.engine.bonus(BonusId::Bonus1).caption, QStringLiteral("Następne"));
    }
    if (enabled.contains(QStringLiteral("Bonus7"))) {
        QCOMPARE(f.engine.bonus(BonusId::Bonus7).caption, QStringLiteral(" Usuń   "));
        QCOMPARE(f.engine.bonus(BonusId::Bonus7).tag, 6);
        QCOMPARE(f.engine.bonus(BonusId::Bonus7).glyph, 6);
    }
    if (enabled.contains(QStringLiteral("Bonus8"))) {
        const BonusButton& b = f.engine.bonus(BonusId::Bonus8);
        QCOMPARE(b.caption, QStringLiteral("(3:00)  "));
        QCOMPARE(b.glyph, Black);
        QVERIFY(b.showHint);
        QCOMPARE(f.engine.timer(TimerId::Timer5).tag, 180);
        for (int place = 1; place <= 3; ++place) {
            QCOMPARE(f.engine.KNowy(place).tag, Black);
            QCOMPARE(f.engine.KNowy(place).glyph, Black);
        }
    }
    if (enabled.contains(QStringLiteral("SuperBonus"))) {
        QVERIFY(f.engine.bonus(BonusId::SuperBonus).showHint);
    }
}

void BonusesTest::nextBallsPlaceThePreviewAtOnce() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1........"}}), {2, 3, 4}, with({{BonusState::NextBalls, 1}}));
    // The 1st, 2nd and 3rd empty cells, then the next preview.
    f.random.script = {1, 1, 1, 5, 6, 7};
    f.engine.Bonus1Click();
    QCOMPARE(f.board(), EngineFixture::rows({{1, "1234....."}}));
    QCOMPARE(f.engine.KNowy(1).tag, 5);
    QVERIFY(!f.engine.bonus(BonusId::Bonus1).enabled);
}

void BonusesTest::nextBallsUseAPendingSkipInstead() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1........"}}), {2, 3, 4},
            with({{BonusState::NextBalls, 1}, {BonusState::TwoMoves, 1}}));
    f.engine.Bonus3Click();
    f.engine.Bonus1Click();
    QCOMPARE(f.board(), EngineFixture::rows({{1, "1........"}}));
    QCOMPARE(f.engine.KNowy(1).tag, 2);
    QCOMPARE(f.engine.bonus(BonusId::Bonus3).tag, 9);
    QVERIFY(!f.engine.bonus(BonusId::Bonus1).enabled);
}

// The red preview ball lands on (4, 1) and completes a line of six, which earns "Następne"
// again; the bonus is placed first and used up after, so it ends unavailable.
void BonusesTest::nextBallsEarnedByTheirOwnPlacingAreUsedUp() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "111.11..."}}), {1, 3, 4}, with({{BonusState::NextBalls, 1}}));
    f.random.script = {1, 1, 1, 5, 6, 7};
    f.engine.Bonus1Click();
    QCOMPARE(f.sounds.played.count(QStringLiteral("SoundError")), 1);
    QCOMPARE(f.board(), EngineFixture::rows({{1, "34......."}}));
    QCOMPARE(f.engine.bonus(BonusId::Bonus1).caption, QStringLiteral("Następne"));
    QVERIFY(!f.engine.bonus(BonusId::Bonus1).enabled);
    QCOMPARE(f.engine.score(), 0);
}

void BonusesTest::newColoursRedrawThePreview() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1........"}}), {2, 3, 4},
            with({{BonusState::NewColours, 1}}));
    f.random.script = {7, 6, 5};
    f.engine.Bonus2Click();
    QCOMPARE(f.engine.KNowy(1).tag, 7);
    QCOMPARE(f.engine.KNowy(3).glyph, 5);
    QCOMPARE(f.board(), EngineFixture::rows({{1, "1........"}}));
    QVERIFY(!f.engine.bonus(BonusId::Bonus2).enabled);
}

void BonusesTest::twoMovesSkipTwoPlacings() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1........"}}), {2, 3, 4}, with({{BonusState::TwoMoves, 1}}));
    f.engine.Bonus3Click();
    QCOMPARE(f.engine.bonus(BonusId::Bonus3).tag, 99);
    QVERIFY(!f.engine.bonus(BonusId::Bonus3).enabled);
    f.move("11", "21");
    f.move("21", "31");
    QCOMPARE(f.board(), EngineFixture::rows({{1, "..1......"}}));
    QCOMPARE(f.engine.KNowy(1).tag, 2);
    QCOMPARE(f.engine.bonus(BonusId::Bonus3).tag, 0);
    f.move("31", "41");
    QCOMPARE(ballsOf(f, u'.'), CellCount - 4);
}

void BonusesTest::deleteShootsBallsUntilItsChargesRunOut() {
    EngineFixture f;
    f.sounds.lengths = {{QStringLiteral("soundgunshot"), 400}};
    f.start(EngineFixture::rows({{1, "1234....."}}), {2, 3, 4}, with({{BonusState::Delete, 3}}));
    const BonusButton& b = f.engine.bonus(BonusId::Bonus5);
    QCOMPARE(b.caption, QStringLiteral("Skasuj x3"));
    for (int left = 2; left >= 0; --left) {
        f.engine.Bonus5Click();
        QVERIFY(b.flat);
        QVERIFY(!b.enabled);
        // An empty cell leaves the bonus armed.
        f.click("55");
        QVERIFY(b.flat);
        f.click(QString::number(3 - left) + u'1');
        QVERIFY(!b.flat);
        QCOMPARE(b.enabled, left > 0);
        QCOMPARE(b.caption, QStringLiteral("Skasuj x%1").arg(left));
        const CellButton& shot = f.engine.cell(3 - left);
        QVERIFY(shot.flat);
        QCOMPARE(shot.tag, Empty);
        QCOMPARE(shot.glyph, 3 - left);
        QCOMPARE(f.engine.score(), 0);
        // The vanish step follows the shot.
        f.advance(400 + 400);
        QVERIFY(!shot.flat);
        QCOMPARE(shot.glyph, Empty);
    }
    QCOMPARE(f.board(), EngineFixture::rows({{1, "...4....."}}));
    QCOMPARE(f.sounds.played.count(QStringLiteral("SoundGunShot")), 3);
    QCOMPARE(f.sounds.played.count(QStringLiteral("SoundZnik")), 3);
    f.engine.Bonus5Click();
    QVERIFY(!b.flat);
}

void BonusesTest::deleteNeedsTwoBalls() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1........"}}), {2, 3, 4}, with({{BonusState::Delete, 3}}));
    f.engine.Bonus5Click();
    QVERIFY(!f.engine.bonus(BonusId::Bonus5).flat);
    QVERIFY(f.engine.bonus(BonusId::Bonus5).enabled);
}

// The selected ball is shot away: the selection goes with it. Another ball shot: the selected
// one stays selected.
void BonusesTest::deletingTheSelectedBallDropsTheSelection() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "123......"}}), {2, 3, 4}, with({{BonusState::Delete, 6}}));
    f.click("11");
    f.engine.Bonus5Click();
    f.click("21");
    QVERIFY(f.engine.KulkaAnim().visible);
    QVERIFY(f.engine.cell(1).down);
    QVERIFY(!f.engine.cell(2).down);
    f.engine.Bonus5Click();
    f.click("11");
    QVERIFY(!f.engine.KulkaAnim().visible);
    QVERIFY(!f.engine.cell(1).down);
}

void BonusesTest::removeColourScoresWithTheMultipliers_data() {
    QTest::addColumn<int>("triple");
    QTest::addColumn<int>("fourBalls");
    QTest::addColumn<int>("score");
    QTest::newRow("plain") << 0 << 0 << 50 + 7;
    QTest::newRow("triple points") << 100 << 0 << 150 + 7;
    QTest::newRow("four-ball lines") << 0 << 30 << 100 + 7;
    QTest::newRow("both") << 100 << 30 << 300 + 7;
}

void BonusesTest::removeColourScoresWithTheMultipliers() {
    QFETCH(int, triple);
    QFETCH(int, fourBalls);
    QFETCH(int, score);
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1.1.1.1.2"}, {9, "1........"}}), {2, 3, 4},
            with({{BonusState::RemoveColour, 1},
                  {BonusState::TriplePoints, triple},
                  {BonusState::FourBalls, fourBalls}}),
            7);
    f.click("19");
    f.engine.Bonus7Click();
    QCOMPARE(f.engine.score(), score);
    QCOMPARE(f.engine.punktyCaption(), QString::number(score));
    QCOMPARE(f.board(), EngineFixture::rows({{1, "........2"}}));
    QVERIFY(f.engine.cell(f.cellOf("19")).flat);
    QVERIFY(!f.engine.cell(f.cellOf("19")).down);
    QVERIFY(!f.engine.KulkaAnim().visible);
    const BonusButton& b = f.engine.bonus(BonusId::Bonus7);
    QVERIFY(!b.enabled);
    QCOMPARE(b.tag, 0);
    QCOMPARE(b.glyph, 1);
    f.advance(400);
    QCOMPARE(f.engine.cell(f.cellOf("19")).glyph, Empty);
}

void BonusesTest::removeColourWithNoBallOfItsColourIsUsedUp() {
    EngineFixture f;
    const QStringList board = EngineFixture::rows({{1, "1.2.3.4.6"}});
    f.start(board, {2, 3, 4}, with({{BonusState::RemoveColour, 5}}), 7);
    f.engine.Bonus7Click();
    QVERIFY(!f.engine.bonus(BonusId::Bonus7).enabled);
    QCOMPARE(f.engine.bonus(BonusId::Bonus7).tag, 0);
    QCOMPARE(f.engine.score(), 7);
    f.advance(400);
    QCOMPARE(f.board(), board);
}

void BonusesTest::superBonusGrantsAllNine() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1........"}}), {2, 3, 4}, with({{BonusState::Super, 1}}));
    f.random.script = {5};
    f.engine.SuperBonusClick();
    QCOMPARE(enabledBonuses(f.engine),
             (QStringList{"Bonus1", "Bonus2", "Bonus3", "Bonus4", "Bonus5", "Bonus6", "Bonus7",
                          "Bonus8", "Bonus9"}));
    QCOMPARE(f.engine.bonus(BonusId::Bonus5).caption, QStringLiteral("Skasuj x3"));
    QCOMPARE(f.engine.bonus(BonusId::Bonus7).tag, 5);
    QCOMPARE(f.engine.bonus(BonusId::Bonus4).caption, QStringLiteral("x3 - (3:00)"));
    QCOMPARE(f.engine.bonus(BonusId::Bonus6).caption, QStringLiteral("OOOO - (1:00)"));
    QCOMPARE(f.engine.bonus(BonusId::Bonus9).caption, QStringLiteral("Cofnij Ruch"));
    QCOMPARE(f.engine.KNowy(2).tag, Black);
}

// Black balls running with 50 seconds left, granted again half a second before the next tick:
// the seconds and the caption start afresh; the preview stays as it is, the hint stays off, and
// the countdown ticks on in its beat.
void BonusesTest::blackBallsGrantedWhileRunningOnlyStartAfresh() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1.....B.."}}), {2, 3, 4},
            with({{BonusState::BlackBalls, 50}, {BonusState::Super, 1}}));
    f.advance(500);
    f.engine.SuperBonusClick();
    const BonusButton& b = f.engine.bonus(BonusId::Bonus8);
    QCOMPARE(f.engine.timer(TimerId::Timer5).tag, 180);
    QCOMPARE(b.caption, QStringLiteral("(3:00)  "));
    QVERIFY(!b.showHint);
    for (int place = 1; place <= 3; ++place) {
        QCOMPARE(f.engine.KNowy(place).tag, place + 1);
    }
    f.advance(500);
    QCOMPARE(b.caption, QStringLiteral("(2:59)  "));
    QCOMPARE(f.board(), EngineFixture::rows({{1, "1.....B.."}}));
}

// "Dwa Ruchy" spent, its skips pending, then granted again: the skips are dropped, and the next
// move that clears nothing places the preview.
void BonusesTest::twoMovesGrantedDropsPendingSkips() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1........"}}), {2, 3, 4},
            with({{BonusState::TwoMoves, 1}, {BonusState::Super, 1}}));
    f.engine.Bonus3Click();
    QCOMPARE(f.engine.bonus(BonusId::Bonus3).tag, 99);
    f.engine.SuperBonusClick();
    QCOMPARE(f.engine.bonus(BonusId::Bonus3).tag, 1);
    QVERIFY(f.engine.bonus(BonusId::Bonus3).enabled);
    f.random.script = {1, 1, 1};
    f.move("11", "91");
    // The super bonus has turned the preview black; black balls keep apart.
    QCOMPARE(f.board(), EngineFixture::rows({{1, "B.B.B...1"}}));
}

// After RESTART no bonus is available, no countdown runs and an armed delete is disarmed: a ball
// clicked then is selected, not shot.
void BonusesTest::restartWithdrawsEveryBonus() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "12......."}}), {2, 3, 4},
            with({{BonusState::NextBalls, 1},
                  {BonusState::NewColours, 1},
                  {BonusState::TwoMoves, 1},
                  {BonusState::Undo, 1},
                  {BonusState::RemoveColour, 3},
                  {BonusState::Delete, 3},
                  {BonusState::TriplePoints, 100},
                  {BonusState::FourBalls, 30},
                  {BonusState::BlackBalls, 50},
                  {BonusState::Super, 1}}));
    f.engine.Bonus5Click();
    QVERIFY(f.engine.bonus(BonusId::Bonus5).flat);
    f.advance(1000);
    f.random.script = {1, 2, 3, 1, 1, 1};
    f.engine.BRestartClick();
    QVERIFY(enabledBonuses(f.engine).isEmpty());
    QVERIFY(!f.engine.bonus(BonusId::Bonus5).flat);
    QCOMPARE(f.engine.bonus(BonusId::Bonus5).tag, 0);
    QCOMPARE(f.engine.bonus(BonusId::Bonus3).tag, 0);
    QCOMPARE(f.engine.bonus(BonusId::Bonus7).tag, 0);
    for (TimerId id : {TimerId::Timer2, TimerId::Timer3, TimerId::Timer5}) {
        QVERIFY(!f.engine.timer(id).enabled);
        QCOMPARE(f.engine.timer(id).tag, 0);
    }
    f.advance(5000);
    QCOMPARE(f.engine.bonus(BonusId::Bonus4).caption, QStringLiteral("x3 - (3:00)"));
    QCOMPARE(f.engine.bonus(BonusId::Bonus6).caption, QStringLiteral("OOOO - (1:00)"));
    QCOMPARE(f.engine.bonus(BonusId::Bonus8).caption, QStringLiteral("(3:00)  "));
    f.click("11");
    QCOMPARE(f.engine.cell(1).tag, 1);
    QVERIFY(f.engine.KulkaAnim().visible);
}

void BonusesTest::countdownsShowTheTimeLeft_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("captions"); // after one second, with one second left, at the end
    QTest::newRow("triple points") << int(BonusState::TriplePoints) << int(BonusId::Bonus4) << 180
                                   << QStringList{"x3 - (2:59)", "x3 - (0:01)", "x3 - (3:00)"};
    QTest::newRow("four-ball lines")
        << int(BonusState::FourBalls) << int(BonusId::Bonus6) << 60
        << QStringList{"OOOO - (0:59)", "OOOO - (0:01)", "OOOO - (1:00)"};
    QTest::newRow("black balls") << int(BonusState::BlackBalls) << int(BonusId::Bonus8) << 180
                                 << QStringList{"(2:59)  ", "(0:01)  ", "(3:00)  "};
}

void BonusesTest::countdownsShowTheTimeLeft() {
    QFETCH(int, position);
    QFETCH(int, bonus);
    QFETCH(int, seconds);
    QFETCH(QStringList, captions);
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1........"}}), {2, 3, 4},
            with({{BonusState::Position(position), seconds}}));
    const BonusButton& b = f.engine.bonus(BonusId(bonus));
    f.advance(1000);
    QCOMPARE(b.caption, captions[0]);
    f.advance((seconds - 2) * 1000);
    QCOMPARE(b.caption, captions[1]);
    QVERIFY(b.enabled);
    f.advance(1000);
    QCOMPARE(b.caption, captions[2]);
    QVERIFY(!b.enabled);
}

// Triple points with 30 seconds left, earned again by a line of seven crossing a line of five.
void BonusesTest::aGrantStartsARunningCountdownAfresh() {
    EngineFixture f;
    f.start(EngineFixture::cross(3, 3, 4, 0), {2, 3, 4}, with({{BonusState::TriplePoints, 30}}));
    f.advance(1000);
    QCOMPARE(f.engine.bonus(BonusId::Bonus4).caption, QStringLiteral("x3 - (0:29)"));
    f.move("59", "55");
    QCOMPARE(f.engine.bonus(BonusId::Bonus4).caption, QStringLiteral("x3 - (3:00)"));
    QCOMPARE(f.engine.timer(TimerId::Timer2).tag, 180);
    // The line was scored at triple points while the old grant ran.
    QCOMPARE(f.engine.score(), 2 * 12 * 3);
}

void BonusesTest::blackBallsLeaveWhenTheirTimeEnds() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "B.1.....B"}, {9, "....B...."}}), {2, 3, 4},
            with({{BonusState::BlackBalls, 1}}));
    f.click("31");
    f.advance(1000);
    QCOMPARE(f.board(), EngineFixture::rows({{1, "..1......"}}));
    QVERIFY(f.engine.cell(f.cellOf("59")).flat);
    QCOMPARE(f.engine.cell(f.cellOf("59")).glyph, Black);
    QVERIFY(!f.engine.KulkaAnim().visible);
    f.advance(399);
    QVERIFY(f.engine.cell(f.cellOf("11")).flat);
    f.advance(1);
    for (const char* cell : {"11", "91", "59"}) {
        QVERIFY(!f.engine.cell(f.cellOf(cell)).flat);
        QCOMPARE(f.engine.cell(f.cellOf(cell)).glyph, Empty);
    }
}

// A bonus clicked while a ball moves takes effect as soon as the ball has landed, in the order
// of the clicks, and before the move's line test and placing. Done at once, it would take the
// moving ball off its route or let a new ball stand in its way.
void BonusesTest::bonusesClickedDuringTheMoveActAsTheBallLands_data() {
    QTest::addColumn<QList<int>>("clicks"); // bonus positions, in click order
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("twoMoves"); // the tag of Bonus3 at the end

    using P = BonusState::Position;
    // Every red ball goes, the one that has just landed among them: 3 balls, 30 points. The
    // move has then completed no line, and the preview 2, 3, 4 lands on the first empty cells.
    QTest::newRow("remove colour")
        << QList<int>{P::RemoveColour} << EngineFixture::rows({{1, "234......"}}) << 30 << 0;
    // The bonus places 2, 3, 4, then the move, which completes no line, places 5, 6, 7.
    QTest::newRow("next balls") << QList<int>{P::NextBalls}
                                << EngineFixture::rows({{1, "23114567."}, {9, "1........"}}) << 0
                                << 0;
    // The bonus places 2, 3, 4; the two skips start, and the move's placing is the first one
    // skipped.
    QTest::newRow("next balls, then two moves")
        << QList<int>{P::NextBalls, P::TwoMoves}
        << EngineFixture::rows({{1, "23114...."}, {9, "1........"}}) << 0 << 9;
    // The other way round the bonus's placing is skipped, then the move's.
    QTest::newRow("two moves, then next balls")
        << QList<int>{P::TwoMoves, P::NextBalls}
        << EngineFixture::rows({{1, "..11....."}, {9, "1........"}}) << 0 << 0;
    // Back to the position before the move; the move places nothing after it.
    QTest::newRow("undo") << QList<int>{P::Undo}
                          << EngineFixture::rows({{1, "1..1....."}, {9, "1........"}}) << 0 << 0;
}

void BonusesTest::bonusesClickedDuringTheMoveActAsTheBallLands() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, after);
    QFETCH(int, score);
    QFETCH(int, twoMoves);
    EngineFixture f;
    BonusState available;
    for (int position : clicks) {
        available[BonusState::Position(position)] = 1;
    }
    f.start(EngineFixture::rows({{1, "1..1....."}, {9, "1........"}}), {2, 3, 4}, available);
    f.random.script = {1, 1, 1, 5, 6, 7, 1, 1, 1, 1, 1, 1};
    f.click("11");
    f.click("31");
    f.advance(60);
    for (int position : clicks) {
        switch (BonusState::Position(position)) {
        case BonusState::RemoveColour:
            f.engine.Bonus7Click();
            break;
        case BonusState::NextBalls:
            f.engine.Bonus1Click();
            break;
        case BonusState::TwoMoves:
            f.engine.Bonus3Click();
            break;
        default:
            f.engine.Bonus9Click();
            break;
        }
    }
    QCOMPARE(f.board(), EngineFixture::rows({{1, ".1.1....."}, {9, "1........"}}));
    f.advance(2 * 60);
    f.advance(400);
    QCOMPARE(f.board(), after);
    QCOMPARE(f.engine.score(), score);
    QCOMPARE(f.engine.bonus(BonusId::Bonus3).tag, twoMoves);
    QVERIFY(enabledBonuses(f.engine).isEmpty());
}

// "Usuń" clicked while a ball moves on a board with three empty cells: its balls go before the
// move's placing, which then has room, and the game goes on.
void BonusesTest::removeColourDuringTheMoveMakesRoomForItsPlacing() {
    QStringList board = EngineFixture::fullBoard();
    board[0].replace(0, 3, QStringLiteral(".1."));
    board[8][8] = u'.';
    EngineFixture f;
    f.start(board, {2, 2, 2}, with({{BonusState::RemoveColour, 5}}), 100);
    const int fives = ballsOf(f, u'5');
    f.random.script = {1, 1, 1, 3, 3, 3};
    f.click("21");
    f.click("11");
    f.advance(60);
    f.engine.Bonus7Click();
    QCOMPARE(f.engine.score(), 100);
    f.advance(60);
    QCOMPARE(f.engine.score(), 100 + 10 * fives);
    QCOMPARE(ballsOf(f, u'5'), 0);
    // The three balls of the preview have landed; the old game goes on.
    QCOMPARE(ballsOf(f, u'.'), fives);
    QVERIFY(!f.engine.bonus(BonusId::Bonus7).enabled);
    QCOMPARE(f.engine.KNowy(1).tag, 3);
}

// The countdowns wait for a moving ball: the end of the black balls comes once the ball has
// landed and its placing is done, and takes the ball that has just landed with the others.
// "Inne Kolory" clicked meanwhile waits too, and colours the placing.
void BonusesTest::countdownsWaitForTheMovingBall() {
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "B........"}}), {2, 3, 4},
            with({{BonusState::BlackBalls, 1}, {BonusState::NewColours, 1}}));
    f.random.script = {7, 7, 7};
    f.advance(880);
    f.click("11");
    f.click("51");
    f.advance(60);
    f.engine.Bonus2Click();
    QCOMPARE(f.engine.KNowy(1).tag, 2);
    f.advance(60); // the countdown comes due as the ball steps onto (3, 1)
    QVERIFY(f.engine.bonus(BonusId::Bonus8).enabled);
    QCOMPARE(f.board(), EngineFixture::rows({{1, "..B......"}}));
    f.advance(180);
    // Landed, the preview coloured and placed, and then the black ball taken off.
    QVERIFY(!f.engine.bonus(BonusId::Bonus8).enabled);
    QVERIFY(!f.engine.bonus(BonusId::Bonus2).enabled);
    QCOMPARE(f.engine.cell(f.cellOf("51")).tag, Empty);
    QVERIFY(f.engine.cell(f.cellOf("51")).flat);
    QCOMPARE(ballsOf(f, u'7'), 3);
}

// "Usuń" clicked while a ball moves, then RESTART or a close before the ball has landed: the five
// red balls go for 50 points first, and the score goes to the table or the store with them.
void BonusesTest::aBonusWaitingForTheBallActsBeforeARestartOrAClose_data() {
    QTest::addColumn<bool>("restart");
    QTest::newRow("restart") << true;
    QTest::newRow("close") << false;
}

void BonusesTest::aBonusWaitingForTheBallActsBeforeARestartOrAClose() {
    QFETCH(bool, restart);
    EngineFixture f;
    f.start(EngineFixture::rows({{1, "1.1.1.1.1"}, {9, "2........"}}), {2, 3, 4},
            with({{BonusState::RemoveColour, 1}}));
    QList<qint32> entries;
    QObject::connect(&f.engine, &Engine::scoreEntryRequested,
                     [&entries](qint32 score) { entries << score; });
    f.click("19");
    f.click("95");
    f.advance(60);
    f.engine.Bonus7Click();
    if (restart) {
        f.engine.BRestartClick();
        QCOMPARE(entries, QList<qint32>{50});
        QCOMPARE(ballsOf(f, u'.'), CellCount - 3);
    } else {
        f.engine.FormClose();
        const auto stored = savedgame::read(f.registry);
        QVERIFY(stored);
        QCOMPARE(stored->score, 50);
        QCOMPARE(stored->bonuses[BonusState::RemoveColour], 0);
        QCOMPARE(stored->board, EngineFixture::boardOf(EngineFixture::rows({{8, "2........"}})));
    }
}

// Three black preview balls and two empty cells: two land, the third finds no cell, and the
// full board ends the game.
void BonusesTest::blackPreviewLargerThanTheEmptyCellsEndsTheGame() {
    QStringList board = EngineFixture::fullBoard();
    board[0][0] = u'.';
    board[4][4] = u'.';
    EngineFixture f;
    f.start(board, {8, 8, 8});
    f.random.script = {1, 1, 1, 2, 3, 10, 20, 30};
    f.move("21", "11");
    QCOMPARE(ballsOf(f, u'.'), CellCount - 3);
    QCOMPARE(f.engine.KNowy(1).tag, 1);
}

QTEST_GUILESS_MAIN(BonusesTest)
#include "bonuses_test.moc"
