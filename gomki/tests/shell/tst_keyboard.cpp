// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window played from the keyboard: real key presses on the real window, checked by what
// the window shows and what the engine did, against the same game played with the mouse.

#include "window_fixture.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

using namespace gomki;

namespace {

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

void showActive(Game& game) {
    game.form->show();
    QApplication::setActiveWindow(game.form.get());
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
}

void press(QWidget* window, const QList<Qt::Key>& keys) {
    for (Qt::Key key : keys)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, key);
}

// True when the window looks the same whether a control has the focus or none has: the focus
// draws nothing.
bool focusDrawsNothing(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    const QImage withFocus = window->grab().toImage();
    focus->clearFocus();
    const QImage withoutFocus = window->grab().toImage();
    focus->setFocus();
    return withFocus == withoutFocus;
}

// The position with the delete bonus (three charges) available and nothing else.
void giveDeleteBonus(Game& game) {
    game.changePosition([](GameRecord& p) { p.bonuses[BonusState::Delete] = 3; });
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // The board has the focus first; Tab goes round the shell's controls as before and reaches
    // the bonus column last, once a bonus is available; Shift+Tab goes the other way.
    void tabGoesFromTheBoardRoundTheWindow() {
        Game game;
        game.changePosition([](GameRecord& p) { p.bonuses[BonusState::NextBalls] = 1; });
        showActive(game);
        QCOMPARE(focusName(), QStringLiteral("SpeedButton41"));
        QStringList order;
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << focusName();
        }
        QCOMPARE(order, QStringList({"BHide", "BClose", "BRestart", "Lista", "BSound", "Bonus1",
                                     "SpeedButton41"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("Bonus1"));
    }

    void arrowsMoveTheCursorAndStopAtTheEdges_data() {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("cell");
        using K = QList<Qt::Key>;
        QTest::newRow("right") << K{Qt::Key_Right} << 42;
        QTest::newRow("left") << K{Qt::Key_Left} << 40;
        QTest::newRow("up") << K{Qt::Key_Up} << 32;
        QTest::newRow("down") << K{Qt::Key_Down} << 50;
        QTest::newRow("up past the top edge") << K(6, Qt::Key_Up) << 5;
        QTest::newRow("left past the left edge") << K(6, Qt::Key_Left) << 37;
        QTest::newRow("to the bottom right corner and on")
            << (K(6, Qt::Key_Down) + K(6, Qt::Key_Right)) << 81;
        QTest::newRow("home") << K{Qt::Key_Up, Qt::Key_Home} << 28;
        QTest::newRow("end") << K{Qt::Key_Down, Qt::Key_End} << 54;
    }
    void arrowsMoveTheCursorAndStopAtTheEdges() {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, cell);
        Game game;
        showActive(game);
        press(game.form.get(), keys);
        QCOMPARE(focusName(), QStringLiteral("SpeedButton%1").arg(cell));
        // The Tab key still takes one step off the board, from wherever the cursor is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("BHide"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("SpeedButton%1").arg(cell));
    }

    // Space and Enter on the cursor are clicks on its cell: a refused click, a selection and a
    // move by keys leave the same game, with the same sounds, as the same clicks of the mouse.
    void keysOnTheCursorPlayAsClicksDo_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("keys") << true;
    }
    void keysOnTheCursorPlayAsClicksDo() {
        QFETCH(bool, byKeys);
        Game game;
        showActive(game);
        if (byKeys) {
            // 41 holds the red ball; 42 is empty; then 41 again, and on to 43.
            press(game.form.get(), {Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Return,
                                    Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter});
        } else {
            for (int n : {42, 41, 43})
                QTest::mouseClick(game.cell(n), Qt::LeftButton);
        }
        QTRY_COMPARE_WITH_TIMEOUT(game.engine->cell(43).tag, 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(
            game.engine->clicksAllowed() && !game.engine->timer(TimerId::Timer1).enabled, 5000);
        QCOMPARE(game.sounds.played, QStringList({"SoundClick (async)", "Sounderror",
                                                  "SoundClick (async)", "SoundClick (async)"}));
        QCOMPARE(game.engine->record().board[42], 1);
        QCOMPARE(game.engine->record().board[40], 0);
        for (int n : {1, 2, 3, 4})
            QVERIFY(game.engine->cell(n).tag > 0); // the preview landed after the move
    }

    // Space on the delete bonus arms it as its click does; the focus goes back to the board,
    // where the next Space shoots the ball under the cursor.
    void theDeleteBonusIsArmedAndShotByKeys() {
        Game game;
        giveDeleteBonus(game);
        showActive(game);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("Bonus5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(game.engine->bonus(BonusId::Bonus5).flat);
        QCOMPARE(focusName(), QStringLiteral("SpeedButton41"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!game.engine->bonus(BonusId::Bonus5).flat);
        QCOMPARE(game.engine->cell(41).tag, 0);
        QCOMPARE(game.engine->bonus(BonusId::Bonus5).caption, QStringLiteral("Skasuj x2"));
        QCOMPARE(game.sounds.played,
                 QStringList({"SoundClickBonus", "SoundClick (async)", "SoundGunShot"}));
        // The bonus is available again and keeps its place in the Tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("Bonus5"));
    }

    // Within the column the arrow keys go to the available bonus above or below, stopping at
    // the ends, and Home and End go to the first and the last.
    void arrowsGoThroughTheAvailableBonuses() {
        Game game;
        game.changePosition([](GameRecord& p) {
            p.bonuses[BonusState::NewColours] = 1;
            p.bonuses[BonusState::Undo] = 1;
            p.bonuses[BonusState::Delete] = 3;
            p.bonuses[BonusState::Super] = 1;
        });
        showActive(game);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("Bonus2"));
        QStringList visited;
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,
                            Qt::Key_Home, Qt::Key_Up, Qt::Key_End}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << focusName();
        }
        QCOMPARE(visited, QStringList({"Bonus9", "Bonus5", "SuperBonus", "SuperBonus", "Bonus5",
                                       "Bonus2", "Bonus2", "SuperBonus"}));
        // Shift+Tab from the board comes back to the bonus the column was left on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("SpeedButton41"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("SuperBonus"));
    }

    // A player who only uses the mouse sees no cursor and no focus mark: with the focus on the
    // board the window looks as with no focus at all, also after clicks. The first key shows the
    // cursor as a ring over the cell, which leaves the cell's own picture as it was.
    void theCursorShowsOnlyOnceAKeyIsPressed() {
        Game game;
        showActive(game);
        QVERIFY(focusDrawsNothing(game.form.get()));
        QTest::mouseClick(game.cell(41), Qt::LeftButton);
        QTest::mouseClick(game.cell(42), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(game.engine->cell(42).tag, 1, 5000);
        QTest::mouseClick(game.control("BRestart"), Qt::LeftButton);
        QVERIFY(focusDrawsNothing(game.form.get()));

        Game keyed;
        showActive(keyed);
        const QImage cellBefore = keyed.cell(42)->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(!focusDrawsNothing(keyed.form.get()));
        QCOMPARE(keyed.cell(42)->grab().toImage(), cellBefore);
        // The ring lies on the cell's edge, dark blue at its outside.
        const QImage window = keyed.form->grab().toImage();
        const QPoint edge = keyed.cell(42)->mapTo(keyed.form.get(), QPoint(1, 25));
        QCOMPARE(window.pixelColor(edge), QColor(0, 0, 160));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
