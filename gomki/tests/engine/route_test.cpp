// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_fixture.h"

#include <QTest>

using namespace gomki;

class RouteTest : public QObject {
    Q_OBJECT

private slots:
    void cellNamesAndBoundsFollowTheBoard();
    void ballTravelsTheWalkersRoute_data();
    void ballTravelsTheWalkersRoute();
    void refusedMoveKeepsBallSelected_data();
    void refusedMoveKeepsBallSelected();
    void clickOnAnotherBallMovesTheSelection();
    void emptyCellWithoutSelectionIsRefused();
    void clicksDuringTheMoveChangeNothing();
    void walkLongerThanThePathTableIsRefused_data();
    void walkLongerThanThePathTableIsRefused();
};

void RouteTest::cellNamesAndBoundsFollowTheBoard() {
    QCOMPARE(KtorySpeed(1, 1), QStringLiteral("SpeedButton1"));
    QCOMPARE(KtorySpeed(9, 1), QStringLiteral("SpeedButton9"));
    QCOMPARE(KtorySpeed(1, 2), QStringLiteral("SpeedButton10"));
    QCOMPARE(KtorySpeed(9, 9), QStringLiteral("SpeedButton81"));
    QCOMPARE(cellNumberOfName(QStringLiteral("SpeedButton81")), 81);
    WorkGrid grid;
    grid.set(5, 5, Black);
    for (int off : {0, 10, 255, -1}) {
        QVERIFY(!grid.Sprawdz_poz(off, 5) && !grid.Sprawdz_poz(5, off));
        QVERIFY(!grid.Jest_Czarna(off, 5) && !grid.Jest_Czarna(5, off));
    }
    QVERIFY(!grid.Sprawdz_poz(5, 5));
    QVERIFY(grid.Jest_Czarna(5, 5));
    QVERIFY(!grid.Jest_Czarna(4, 5));
}

void RouteTest::ballTravelsTheWalkersRoute_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("route");

    const QString open = QStringLiteral(".........");
    QTest::newRow("straight row") << QStringList{open, open, open, open, ".1.......",
                                                 open, open, open, open}
                                  << "25"
                                  << "75"
                                  << "25 35 45 55 65 75";
    // Stuck at the wall, the walker heads west with the wall on its right and goes over it.
    QTest::newRow("detour round a wall")
        << QStringList{open, open, open, "....1....", ".1..1....", "....1....", open, open, open}
        << "25"
        << "85"
        << "25 35 45 44 43 53 63 64 65 75 85";
    // The wall is followed the long way, over the top, although the gap below is nearer.
    QTest::newRow("long way round, not the shortest")
        << QStringList{open,        "....1....", "....1....", "....1....", "....1....",
                       "....1....", "....1....", "...11....", open}
        << "48"
        << "68"
        << "48 47 46 45 44 43 42 41 51 61 62 63 64 65 66 67 68";
    // Round the board's edge; the rows stage then cuts the way back along row 4.
    QTest::newRow("along the board's edge")
        << QStringList{open, open, open, open, "11111111.", open, open, open, "......1.."} << "79"
        << "73"
        << "79 89 99 98 97 96 95 94 84 74 73";
    // A lone ball in the way: the first two attempts circle in the open, the third (heading
    // east, the ball on its right) goes round it.
    QTest::newRow("third attempt round a lone ball")
        << QStringList{open, open, open, open, "....1....", open, "....1....", open, open} << "55"
        << "59"
        << "55 56 66 67 68 58 59";
    // Heading for a stop, the walker tries up and down before left and right.
    QTest::newRow("vertical steps first")
        << QStringList{open, "..11.....", "..1......", open, open, open, "..2......", open, open}
        << "37"
        << "62"
        << "37 36 35 34 44 43 53 52 62";
    // Cells of the straight route that hold balls are no stops.
    QTest::newRow("no stop on a ball")
        << QStringList{open, open, "......2..", open, open, open, open, "......1..", open} << "73"
        << "48"
        << "73 74 75 76 77 67 68 58 48";
    // A leg that reaches a later stop ends there; the next one heads for the stop after it.
    QTest::newRow("a leg ends at a later stop")
        << QStringList{"......2..", "......1..", open, open, open, open, open, open, open} << "71"
        << "99"
        << "71 61 62 63 64 65 66 67 68 69 79 89 99";
    // The order of the attempts (west, south, east, north) decides the way round.
    QTest::newRow("attempts in their order")
        << QStringList{open, open, open, "11.......", "..2......", "..1......", open, open, open}
        << "35"
        << "39"
        << "35 25 26 27 28 29 39";
    // The walker goes up to row 8 and along it, is stuck at the ball in 88, goes round the whole
    // board and comes back along the bottom row through the ball's own cell. Cutting from the
    // first visit of a cell to its last keeps the way it took at the end, 49 59 58; a cut at the
    // first revisit (the 49 that starts the second leg) would keep its first step, 49 48 58.
    QTest::newRow("loop cut at the last visit")
        << QStringList{open, open, open, open, open, open, "........1", ".......1.", "...2.1..."}
        << "49"
        << "98"
        << "49 59 58 68 78 79 89 99 98";
    // The columns stage straightens the walk round the ball up column 5.
    QTest::newRow("columns joined")
        << QStringList{open, open, open, open, open, open, ".....1...", open, ".....2..."} << "69"
        << "44"
        << "69 68 58 57 56 55 54 44";
    // The walker gets stuck below the wall, turns north and walks back over the ball's own
    // cell, which is free while the ball moves; the shortening drops the loop.
    QTest::newRow("back through the ball's own cell")
        << QStringList{open, "......1..", ".......1.", open, open, open, open, open, open} << "72"
        << "93"
        << "72 82 92 93";
    // The edge following that reaches the target takes all 51 runs of its attempt.
    QTest::newRow("a later attempt needs its 51st run")
        << QStringList{"..1...1..", "..11.....", ".1......1", "..1......", "..1...1.1",
                       "..1.1.21.", "...111...", ".......1.", "1.1.1.1.."}
        << "76"
        << "49"
        << "76 77 78 68 58 48 49";
    QTest::newRow("black ball next to its own former cell")
        << QStringList{"B........", open, open, open, open, open, open, open, open} << "11"
        << "12"
        << "11 12";
}

void RouteTest::ballTravelsTheWalkersRoute() {
    QFETCH(QStringList, board);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, route);
    EngineFixture f;
    f.start(board);
    const int colour = f.engine.cell(f.cellOf(from)).tag;
    f.click(from);
    f.click(to);
    QVERIFY(!f.engine.clicksAllowed());
    QCOMPARE(f.followMove(), route);
    QCOMPARE(f.engine.cell(f.cellOf(to)).tag, colour);
    QVERIFY(f.engine.clicksAllowed());
    QVERIFY(!f.engine.KulkaAnim().visible);
    QVERIFY(!f.sounds.played.contains(QStringLiteral("SoundError")));
}

void RouteTest::refusedMoveKeepsBallSelected_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    const QString open = QStringLiteral(".........");
    const QStringList ring{open,        open, open, "....1....", "...1.1...",
                           "....1....", open, open, open};
    QStringList ringWithBall = ring;
    ringWithBall[0] = QStringLiteral("2........");
    QTest::newRow("target inside a closed ring") << ringWithBall << "11"
                                                 << "55";
    QStringList enclosed = ring;
    enclosed[4] = QStringLiteral("...121...");
    QTest::newRow("ball enclosed on four sides") << enclosed << "55"
                                                 << "11";
    // A four-step route exists (east, then up the right-hand edge), but the walker never
    // finds it.
    QTest::newRow("reachable target the walker gives up on")
        << QStringList{".1...1...", "..1...1..", "...1...1.", "1.....1..", ".1.....1.",
                       ".......2.", "....1....", ".....1...", "..1...1.."}
        << "86"
        << "84";
    // The first attempt would reach the target on a 51st run; it has only 50, and the
    // others go astray.
    QTest::newRow("first attempt out of runs")
        << QStringList{"1..1.111.", open,        "1...1..1.", ".....1..1", "..111...1",
                       ".1..1...2", "1....1..1", ".1.......", "..1.11..1"}
        << "96"
        << "98";
    QTest::newRow("black ball beside another black")
        << QStringList{"B........", open, "..B......", open, open, open, open, open, open} << "11"
        << "44";
}

void RouteTest::refusedMoveKeepsBallSelected() {
    QFETCH(QStringList, board);
    QFETCH(QString, from);
    QFETCH(QString, to);
    EngineFixture f;
    f.start(board, {3, 4, 5}, {}, 40);
    f.click(from);
    f.click(to);
    QCOMPARE(f.sounds.played, QStringList{QStringLiteral("SoundError")});
    QVERIFY(!f.engine.timer(TimerId::Timer1).enabled);
    QVERIFY(f.engine.clicksAllowed());
    QCOMPARE(f.board(), board);
    QVERIFY(f.engine.KulkaAnim().visible);
    QCOMPARE(f.engine.KulkaAnim().tag, f.cellOf(from));
    QVERIFY(f.engine.cell(f.cellOf(from)).down);
    QVERIFY(!f.engine.cell(f.cellOf(to)).down);
    QCOMPARE(f.engine.KNowy(1).tag, 3);
    QCOMPARE(f.engine.score(), 40);
}

void RouteTest::clickOnAnotherBallMovesTheSelection() {
    EngineFixture f;
    f.start({"12.......", ".........", ".........", ".........", ".........", ".........",
             ".........", ".........", "........."});
    f.click("11");
    f.click("21");
    QCOMPARE(f.engine.KulkaAnim().tag, 2);
    QCOMPARE(f.engine.KulkaAnim().left, 65);
    QCOMPARE(f.engine.KulkaAnim().top, 15);
    QVERIFY(f.engine.cell(2).down);
    QVERIFY(!f.engine.cell(1).down);
    f.click("21");
    QVERIFY(f.engine.KulkaAnim().visible);
    QVERIFY(f.engine.cell(2).down);
    QVERIFY(!f.engine.timer(TimerId::Timer1).enabled);
    QVERIFY(f.sounds.played.isEmpty());
}

void RouteTest::emptyCellWithoutSelectionIsRefused() {
    EngineFixture f;
    f.start({"1........", ".........", ".........", ".........", ".........", ".........",
             ".........", ".........", "........."});
    f.click("55");
    QCOMPARE(f.sounds.played, QStringList{QStringLiteral("Sounderror")});
    QVERIFY(!f.engine.cell(f.cellOf("55")).down);
    QVERIFY(!f.engine.KulkaAnim().visible);
}

void RouteTest::clicksDuringTheMoveChangeNothing() {
    EngineFixture f;
    f.start({"1.......2", ".........", ".........", ".........", ".........", ".........",
             ".........", ".........", "........."},
            {3, 3, 3}, {}, 40);
    f.click("11");
    f.click("51");
    f.advance(60);
    f.click("91");
    f.click("99");
    QVERIFY(f.sounds.played.isEmpty());
    QVERIFY(!f.engine.KulkaAnim().visible);
    QCOMPARE(f.engine.cell(f.cellOf("91")).tag, 2);
    QCOMPARE(f.engine.score(), 40);
    QCOMPARE(f.engine.KNowy(1).tag, 3);
    f.advance(4 * 60);
    QVERIFY(f.engine.clicksAllowed());
    QCOMPARE(f.engine.cell(f.cellOf("51")).tag, 1);
    QCOMPARE(f.board().join(QString()).count(u'3'), 3);
}

void RouteTest::walkLongerThanThePathTableIsRefused_data() {
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the walk fills the table") << 9 << true;
    QTest::newRow("one entry more than the table") << 8 << false;
}

// From 11 to 51 on an empty board the walk records nine entries, 11 11 21 21 31 31 41 41 51,
// as each leg starts again on the cell where the one before ended. A table too short keeps
// what fits; it is no larger than its capacity, so a write past it would be caught by the
// address sanitizer.
void RouteTest::walkLongerThanThePathTableIsRefused() {
    QFETCH(int, capacity);
    QFETCH(bool, accepted);
    const WorkGrid grid;
    RoutePlanner planner(grid, capacity);
    planner.clearPath();
    QCOMPARE(planner.walk(1, 1, 5, 1), accepted);
    QCOMPARE(planner.pathLen(), 10);
    const Step walk[] = {{1, 1}, {1, 1}, {2, 1}, {2, 1}, {3, 1}, {3, 1}, {4, 1}, {4, 1}, {5, 1}};
    for (int i = 1; i <= capacity; ++i) {
        QCOMPARE(planner.path(i), walk[i - 1]);
    }
}

QTEST_GUILESS_MAIN(RouteTest)
#include "route_test.moc"
