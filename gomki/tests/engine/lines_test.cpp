// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_fixture.h"

#include <QTest>

using namespace gomki;

// Qt Test cases for how the engine clears lines and scores them when a ball arrives, and for what
// happens to the cells a line leaves behind. Each case builds an EngineFixture and starts it from
// board strings, a three-ball preview and optional running bonuses. It clicks two cell names
// (column digit, then row digit), advances the fixture's time, and compares the board strings, the
// score, the caption and the sounds played. A cleared cell stays flat, still showing its glyph,
// until the vanish step empties it.
class LinesTest : public QObject {
    Q_OBJECT

private slots:
    void arrivalClearsLinesAndScores_data();
    void arrivalClearsLinesAndScores();
    void placedBallEarnsNothingForItsLine();
    void ballMovedOntoAClearedCellOutlivesTheVanishStep();
};

namespace {

const QString open = QStringLiteral(".........");

// Builds a nine-row board from (row, content) pairs; rows not given are empty, so rows({}) is an
// empty board.
const auto rows = EngineFixture::rows;

} // namespace

void LinesTest::arrivalClearsLinesAndScores_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("triple");   // Timer2 running
    QTest::addColumn<bool>("fourBall"); // Timer3 running
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QStringList>("sounds");

    const QStringList znik{QStringLiteral("SoundZnik")};
    // Moving the ball from 55 to 51 completes row 1 as five in a row and scores 10 raw.
    const QStringList five = rows({{1, "1111....."}, {5, "....1...."}});
    QTest::newRow("line of five") << five << "55"
                                  << "51" << false << false << rows({}) << "10" << znik;
    QTest::newRow("line of five, triple points")
        << five << "55"
        << "51" << true << false << rows({}) << "30" << znik;
    QTest::newRow("line of five, triple points and four-ball lines")
        << five << "55"
        << "51" << true << true << rows({}) << "60" << znik;
    // Nothing cleared: the preview (7, 7, 7) lands on the first empty cells.
    const QStringList four = rows({{1, "111......"}, {5, "....1...."}});
    // Three plus the arriving ball is only four, so nothing clears and the preview drops. Once
    // four-ball lines run, the same four clear and score 16.
    QTest::newRow("line of four") << four << "55"
                                  << "41" << false << false << rows({{1, "1111777.."}}) << "0"
                                  << QStringList{};
    QTest::newRow("line of four, four-ball lines")
        << four << "55"
        << "41" << false << true << rows({}) << "16" << znik;
    // The arriving ball counts in both lines: 9 cells, raw 10.
    QTest::newRow("row and diagonal crossing")
        << rows({{3, "..1......"},
                 {4, "...1....."},
                 {5, "..11.11.."},
                 {6, ".....1..."},
                 {7, "......1.."},
                 {9, "....1...."}})
        << "59"
        << "55" << false << false << rows({}) << "20" << znik;
    // Column 5 gets five and row 5 gets six, ten cells for 22 points; the clap plays before the
    // usual sound.
    QTest::newRow("line of six and line of five: applause")
        << rows({{1, "....1...."},
                 {2, "....1...."},
                 {3, "....1...."},
                 {4, "....1...."},
                 {5, "1111.1..."},
                 {9, "....1...."}})
        << "59"
        << "55" << false << false << rows({}) << "22"
        << QStringList{QStringLiteral("SoundClap"), QStringLiteral("SoundZnik")};
    // The black ball counts as a cell of the line, so the line scores like five, but it stays on
    // the board.
    QTest::newRow("black ball inside a line stays")
        << rows({{1, "11B1....."}, {5, "....1...."}}) << "55"
        << "51" << false << false << rows({{1, "..B......"}}) << "10" << znik;
    QTest::newRow("black ball joins red and green runs")
        << rows({{5, "1111.6666"}, {9, "....B...."}}) << "59"
        << "55" << false << false << rows({{5, "....B...."}}) << "20" << znik;
    // Each colour reaches only four even with the black ball counted, so nothing clears and the
    // preview drops on 11, 21 and 31.
    QTest::newRow("black ball between three red and three green")
        << rows({{5, ".111.666."}, {9, "....B...."}}) << "59"
        << "55" << false << false << rows({{1, "777......"}, {5, ".111B666."}}) << "0"
        << QStringList{};
}

void LinesTest::arrivalClearsLinesAndScores() {
    QFETCH(QStringList, board);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, triple);
    QFETCH(bool, fourBall);
    QFETCH(QStringList, after);
    QFETCH(QString, score);
    QFETCH(QStringList, sounds);
    EngineFixture f;
    BonusState running;
    running[BonusState::TriplePoints] = triple ? 180 : 0;
    running[BonusState::FourBalls] = fourBall ? 60 : 0;
    f.start(board, {7, 7, 7}, running);
    f.click(from);
    f.click(to);
    // Long enough for the move, the clear and the vanish step, so the loop below finds no cell
    // still flat.
    f.advance(3000);
    QCOMPARE(f.board(), after);
    QCOMPARE(f.engine.punktyCaption(), score);
    QCOMPARE(f.engine.score(), score.toInt());
    QCOMPARE(f.sounds.played, sounds);
    for (int n = 1; n <= CellCount; ++n) {
        QVERIFY(!f.engine.cell(n).flat);
    }
}

// The placed ball's line vanishes, its points are taken back; the next ball of the same
// placing may land on a cell of that line and stays there.
void LinesTest::placedBallEarnsNothingForItsLine() {
    EngineFixture f;
    // After 19 to 29 the preview's first ball, 1, lands on the first empty cell, 51, and completes
    // row 1. The 7 then takes cleared cell 11, and the preview's 0 places nothing.
    f.start(rows({{1, "1111....."}, {9, "2........"}}), {1, 7, 0}, {}, 40);
    f.click("19");
    f.click("29");
    f.advance(120);
    QCOMPARE(f.board(), rows({{1, "7........"}, {9, ".2......."}}));
    QCOMPARE(f.engine.cell(f.cellOf("51")).glyph, 1);
    QVERIFY(f.engine.cell(f.cellOf("51")).flat);
    QCOMPARE(f.engine.punktyCaption(), QStringLiteral("40"));
    // The only sound is the error one; no clearing sound plays for a placed line.
    QCOMPARE(f.sounds.played, QStringList{QStringLiteral("SoundError")});
    f.advance(400);
    QCOMPARE(f.board(), rows({{1, "7........"}, {9, ".2......."}}));
    QCOMPARE(f.engine.cell(f.cellOf("11")).glyph, 7);
    QCOMPARE(f.engine.cell(f.cellOf("51")).glyph, Empty);
    QCOMPARE(f.engine.score(), 40);
}

// A cleared cell already counts as empty, so a ball may go there before the vanish step; the
// step then leaves it alone.
void LinesTest::ballMovedOntoAClearedCellOutlivesTheVanishStep() {
    EngineFixture f;
    f.start(rows({{1, "1111....."}, {2, "2........"}, {5, "....1...."}}), {7, 0, 0});
    // Draw 20 picks the 20th empty cell with the flat cells counted as empty: cells 2 to 18 give
    // 17, and the 20th is cell 21, (3, 3).
    f.random.script = {20};
    f.click("55");
    f.click("51");
    f.advance(5 * 60);
    // Row 1 is cleared but still shown, so 12 to 11 is a move onto a flat cell.
    QVERIFY(f.engine.cell(f.cellOf("11")).flat);
    f.click("12");
    f.click("11");
    f.advance(2 * 60);
    f.advance(400);
    QCOMPARE(f.board(), rows({{1, "2........"}, {3, "..7......"}}));
    QCOMPARE(f.engine.cell(f.cellOf("11")).glyph, 2);
    // The vanish step still empties the other flat cells of the old line.
    QCOMPARE(f.engine.cell(f.cellOf("21")).glyph, Empty);
}

QTEST_GUILESS_MAIN(LinesTest)
#include "lines_test.moc"
