// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing the main window from the window manager (Alt+F4, the window's menu), and the warning
// of a store that cannot be written.

#include "savedgame.h"
#include "window_fixture.h"

#include <QTest>

using namespace gomki;

class TestClosing : public QObject {
    Q_OBJECT

private slots:
    // "Usuń" clicked while its click sound holds the game, then the window closed as Alt+F4
    // closes it: the close waits its turn, and the stored game holds what the bonus did.
    void closeWaitsForInputHeldBehindASound() {
        ManualClock clock;
        Game game(clock);
        game.changePosition([](GameRecord& p) { p.bonuses[BonusState::RemoveColour] = 1; });
        game.sounds.lengths = {{QStringLiteral("soundclickbonus"), 300}};
        game.form->show();
        QTest::mouseClick(game.control("Bonus7"), Qt::LeftButton);
        QVERIFY(!game.form->close());
        QVERIFY(game.form->isVisible());
        clock.now += 300;
        QTRY_VERIFY(!game.form->isVisible());
        const auto stored = savedgame::read(game.registry);
        QVERIFY(stored);
        QCOMPARE(stored->score, 10);
        QCOMPARE(stored->board[41 - 1], Empty);
        QCOMPARE(stored->bonuses[BonusState::RemoveColour], 0);
    }

    // With nothing waiting, the close stores the game at once.
    void closeWithNothingWaitingStoresAtOnce() {
        Game game;
        game.form->show();
        QVERIFY(game.form->close());
        QVERIFY(!game.form->isVisible());
        const auto stored = savedgame::read(game.registry);
        QVERIFY(stored);
        QCOMPARE(stored->board[41 - 1], 1);
    }

    // A move comes to rest and the store cannot be written: the warning shows once the engine's
    // handler has ended (the window has been told of the change), never inside it.
    void storeFailureIsToldAfterTheEnginesHandler() {
        Game game;
        game.registry.writable = false;
        game.form->show();
        int changes = 0;
        int changesAtFailure = -1;
        int changesAtWarning = -1;
        connect(game.engine.get(), &Engine::changed, [&changes] { ++changes; });
        connect(game.engine.get(), &Engine::storeFailed,
                [&changes, &changesAtFailure] { changesAtFailure = changes; });
        const MessageBoxAnswerer boxes([&] { changesAtWarning = changes; });
        QTest::mouseClick(game.cell(41), Qt::LeftButton);
        QTest::mouseClick(game.cell(42), Qt::LeftButton);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts[0].startsWith(QStringLiteral("Nie można zapisać")));
        QVERIFY(changesAtFailure >= 0);
        QVERIFY(changesAtWarning > changesAtFailure);
        QCOMPARE(game.engine->cell(42).tag, 1);
    }
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
