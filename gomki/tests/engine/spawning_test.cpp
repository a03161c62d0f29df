// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_fixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace gomki;

class SpawningTest : public QObject {
    Q_OBJECT

private slots:
    void newGameShowsThreeBallsAndThreeNext();
    void blackBallsLandApart_data();
    void blackBallsLandApart();
    void blackBallKeepsItsCellWhenNoneQualifies();
    void previewShrinksAndFullBoardStartsNewGame();
    void restartLeavesNothingOfTheOldGameRunning_data();
    void restartLeavesNothingOfTheOldGameRunning();
};

namespace {

const QString open = QStringLiteral(".........");

const auto fullBoard = EngineFixture::fullBoard;

int ballsOnBoard(const EngineFixture& f) {
    return int(f.board().join(QString()).count(QRegularExpression(QStringLiteral("[^.]"))));
}

} // namespace

void SpawningTest::newGameShowsThreeBallsAndThreeNext() {
    EngineFixture f;
    f.random.script = {4, 5, 6, 10, 20, 30, 1, 2, 3};
    f.engine.setUpBoard();
    // The 10th, 20th and 30th empty cell: cells 10, 21 and 32.
    QCOMPARE(f.board(), (QStringList{open, "4........", "..5......", "....6....", open, open, open,
                                     open, open}));
    for (int place = 1; place <= 3; ++place) {
        QCOMPARE(f.engine.KNowy(place).tag, place);
        QCOMPARE(f.engine.KNowy(place).glyph, place);
    }
    QCOMPARE(f.engine.punktyCaption(), QStringLiteral("Punkty"));
    QVERIFY(f.engine.clicksAllowed());
}

void SpawningTest::blackBallsLandApart_data() {
    QTest::addColumn<QString>("lastRow");
    QTest::addColumn<QList<int>>("preview");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("after");

    // After the move 19 -> 29, empty cell 79 is (8, 9), beside the black ball at (9, 9): the
    // search goes on past the end of the board and takes (1, 1).
    QTest::newRow("wraps round to the first cell")
        << "2.......B" << QList<int>{8, 0, 0} << QList<int>{79}
        << QStringList{"B........", open, open, open, open, open, open, open, ".2......B"};
    // Empty cell 78 is (7, 9), beside the black ball at (8, 9); so is the next empty cell,
    // (9, 9).
    QTest::newRow("passes over empty cells beside a black ball")
        << "2......B." << QList<int>{8, 0, 0} << QList<int>{78}
        << QStringList{"B........", open, open, open, open, open, open, open, ".2.....B."};
    // The second black ball sees the first one: (2, 1) touches it, (3, 1) does not.
    QTest::newRow("second black keeps from the first")
        << "2.......B" << QList<int>{8, 8, 0} << QList<int>{79, 1}
        << QStringList{"B.B......", open, open, open, open, open, open, open, ".2......B"};
    QTest::newRow("free cell chosen at once")
        << "2.......B" << QList<int>{8, 0, 0} << QList<int>{5}
        << QStringList{"....B....", open, open, open, open, open, open, open, ".2......B"};
}

void SpawningTest::blackBallsLandApart() {
    QFETCH(QString, lastRow);
    QFETCH(QList<int>, preview);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, after);
    EngineFixture f;
    f.start({open, open, open, open, open, open, open, open, lastRow}, preview);
    f.random.script.assign(draws.begin(), draws.end());
    f.click("19");
    f.click("29");
    f.advance(120);
    QCOMPARE(f.board(), after);
}

// After the move 19 -> 29 the two empty cells, (5, 5) and (1, 9), both touch a black ball: the
// black ball lands on the cell drawn.
void SpawningTest::blackBallKeepsItsCellWhenNoneQualifies() {
    EngineFixture f;
    QStringList board = fullBoard();
    board[8][1] = u'.';
    board[4][4] = u'.';
    board[3][4] = u'B';
    board[7][1] = u'B';
    f.start(board, {8, 0, 0});
    f.random.script = {1};
    f.click("19");
    f.click("29");
    f.advance(120);
    QCOMPARE(f.engine.cell(f.cellOf("55")).tag, Black);
    QCOMPARE(f.engine.cell(f.cellOf("19")).tag, Empty);
}

void SpawningTest::previewShrinksAndFullBoardStartsNewGame() {
    EngineFixture f;
    QStringList board = fullBoard();
    for (const char* cell : {"11", "51", "91", "55"}) {
        board[cell[1] - '1'][cell[0] - '1'] = u'.';
    }
    f.start(board, {1, 1, 1});
    f.click("21");
    f.click("11");
    f.advance(120);
    QCOMPARE(ballsOnBoard(f), CellCount - 1);
    QVERIFY(f.engine.KNowy(1).tag > 0);
    for (int place : {2, 3}) {
        QCOMPARE(f.engine.KNowy(place).tag, 0);
        QCOMPARE(f.engine.KNowy(place).glyph, NoPicture);
    }
    f.click("54");
    f.click("55");
    f.advance(120);
    QCOMPARE(ballsOnBoard(f), 3);
    for (int place = 1; place <= 3; ++place) {
        QVERIFY(f.engine.KNowy(place).tag > 0);
    }
    QCOMPARE(f.engine.punktyCaption(), QStringLiteral("0"));
    QVERIFY(f.engine.clicksAllowed());
}

// A new game started while a ball still moves or cleared cells still wait for the vanish step:
// neither touches the new game's balls.
void SpawningTest::restartLeavesNothingOfTheOldGameRunning_data() {
    QTest::addColumn<int>("restartAfter");
    QTest::newRow("during the move") << 60;
    QTest::newRow("before the vanish step") << 5 * 60;
}

void SpawningTest::restartLeavesNothingOfTheOldGameRunning() {
    QFETCH(int, restartAfter);
    EngineFixture f;
    f.start({"1111.....", open, open, open, "....1....", open, open, open, open}, {7, 7, 7});
    f.click("55");
    f.click("51");
    f.advance(restartAfter);
    f.random.script = {1, 2, 3, 1, 1, 1};
    f.engine.BRestartClick();
    f.advance(2000);
    QCOMPARE(f.board(), (QStringList{"123......", open, open, open, open, open, open, open, open}));
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(f.engine.cell(n).glyph, n);
    }
    QCOMPARE(f.engine.score(), 0);
    QVERIFY(f.engine.clicksAllowed());
}

QTEST_GUILESS_MAIN(SpawningTest)
#include "spawning_test.moc"
