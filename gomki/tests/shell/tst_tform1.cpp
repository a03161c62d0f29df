// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the player meets it: real clicks on the real window, checked by what the
// controls show.

#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <deque>
#include <memory>

using namespace gomki;

namespace {

// The colour in the middle of a button as it is painted: a ball's colour, or the grey of an
// empty place.
QColor middleColour(QWidget* button) {
    // The grabbed image is in device pixels, so halving its own width and height finds the centre
    // at any screen scale.
    const QImage image = button->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// A ball is either a strongly coloured pixel or a dark one. For example, grey (192,192,192) has a
// spread of 0 and a value of 192, so it counts as empty, while red (200,30,30) has a spread of 170
// and counts as a ball.
bool showsBall(QWidget* button) {
    const QColor c = middleColour(button);
    const int spread =
        qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue()));
    return spread > 60 || c.value() < 100;
}

// Two buttons that a player cannot tell apart: no pixel differs by more than a few levels.
bool looksAlike(QWidget* a, QWidget* b) {
    const QImage one = a->grab().toImage();
    const QImage other = b->grab().toImage();
    // Images of different sizes never match, and this check also keeps pixelColor on the second
    // image from reading outside it.
    if (one.size() != other.size())
        return false;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QColor p = one.pixelColor(x, y);
            const QColor q = other.pixelColor(x, y);
            // Each channel may differ by at most 8 levels, so 100 against 108 passes and 100
            // against 109 fails. The first pixel outside that tolerance ends the comparison.
            if (qAbs(p.red() - q.red()) > 8 || qAbs(p.green() - q.green()) > 8 ||
                qAbs(p.blue() - q.blue()) > 8)
                return false;
        }
    return true;
}

// Cells are numbered 1 to 81 and the loop walks them in order, so the list is ascending, which the
// exact comparisons against sorted lists rely on.
QList<int> cellsWithBalls(const Game& game) {
    QList<int> cells;
    for (int n = 1; n <= 81; ++n)
        if (showsBall(game.cell(n)))
            cells << n;
    return cells;
}

} // namespace

class TestTForm1 : public QObject {
    Q_OBJECT

private slots:
    // Geometries are taken relative to each widget's parent, so the cell rows give positions
    // inside the board, not in the window. Cell n stands at column (n-1)%9 and row (n-1)/9, each
    // 50 pixels; for example, 81 gives (8×50, 8×50) = (400,400).
    void controlsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // A control is enabled unless its row says otherwise, and an empty text means its text is
        // not compared.
        const auto row = [](const char* name, QRect r, const QString& text, bool enabled = true) {
            QTest::newRow(name) << QString::fromLatin1(name) << r << text << enabled;
        };
        row("LNext", {7, 8, 177, 19}, QStringLiteral("Następne:"));
        row("Bevel2", {6, 32, 177, 65}, {});
        row("KNowy1", {14, 40, 50, 50}, {});
        row("KNowy2", {70, 40, 50, 50}, {});
        row("KNowy3", {126, 40, 50, 50}, {});
        row("Punkty", {6, 112, 177, 33}, QStringLiteral("Punkty"));
        row("LBest", {7, 155, 178, 16}, QStringLiteral("Najlepsi:"));
        row("Lista", {6, 176, 177, 275}, {});
        row("BSend", {6, 456, 177, 17}, QStringLiteral("Wyślij wynik w Świat !!!"), false);
        row("ProBorder1", {6, 480, 177, 57}, {});
        row("Panel1", {16, 488, 161, 41}, {});
        row("ProImage1", {2, 8, 157, 31}, {});
        row("Bevel1", {192, 16, 467, 465}, {});
        row("Plansza", {200, 24, 450, 450}, {});
        row("SpeedButton1", {0, 0, 50, 50}, {});
        row("SpeedButton9", {400, 0, 50, 50}, {});
        row("SpeedButton10", {0, 50, 50, 50}, {});
        row("SpeedButton81", {400, 400, 50, 50}, {});
        row("Bevel3", {208, 504, 89, 25}, {});
        row("BSound", {216, 508, 73, 17}, QStringLiteral("Dźwięki"));
        row("BHide", {320, 504, 89, 25}, QStringLiteral("Schowaj"));
        row("BRestart", {432, 504, 99, 25}, QStringLiteral("RESTART"));
        row("BClose", {552, 504, 89, 25}, QStringLiteral("Zamknij"));
        row("LBonus", {667, 5, 121, 18}, QStringLiteral("BONUSY:"));
        row("Bonus1", {680, 24, 95, 35}, QStringLiteral("???"), false);
        row("Bonus2", {680, 71, 95, 35}, QStringLiteral("???"), false);
        row("Bonus3", {680, 118, 95, 35}, QStringLiteral("???"), false);
        row("Bonus9", {680, 165, 95, 35}, QStringLiteral("???"), false);
        row("Bonus7", {680, 214, 95, 50}, QStringLiteral("???"), false);
        row("Bonus5", {680, 277, 95, 35}, QStringLiteral("???"), false);
        row("Bonus4", {680, 325, 95, 35}, QStringLiteral("???"), false);
        row("Bonus6", {680, 373, 95, 35}, QStringLiteral("???"), false);
        row("Bonus8", {680, 424, 95, 49}, QStringLiteral("???"), false);
        row("SuperBonus", {672, 488, 110, 49}, QStringLiteral("Super Bonus !!!"), false);
    }
    void controlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        Game game;
        QWidget* w = game.control(name);
        // Checked before any use, so an unknown name fails this row instead of crashing on a null
        // widget.
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        QCOMPARE(w->isEnabled(), enabled);
        // Only labels and buttons have their text compared; for any other widget the text column
        // is ignored.
        if (auto* label = qobject_cast<QLabel*>(w); label && !text.isEmpty())
            QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !text.isEmpty())
            QCOMPARE(button->text(), text);
    }

    void textCarriersAreHiddenAndDisabled_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("LGameName") << "LGameName"
                                   << "Gomki";
        QTest::newRow("LTitleWpis") << "LTitleWpis"
                                    << "Gratulacje - Masz \"Wpis\"";
        QTest::newRow("LCountry") << "LCountry"
                                  << "Kraj:";
        QTest::newRow("LInsName") << "LInsName" << QStringLiteral("Wprowadź Imię:");
        QTest::newRow("LBonus1") << "LBonus1" << QStringLiteral("Następne");
        QTest::newRow("LBonus2") << "LBonus2"
                                 << "Inne Kolory";
        QTest::newRow("LBonus3") << "LBonus3"
                                 << "Dwa Ruchy";
        QTest::newRow("LBonus5") << "LBonus5"
                                 << "Skasuj";
        QTest::newRow("LBonus7") << "LBonus7" << QStringLiteral(" Usuń   ");
        QTest::newRow("LBonus9") << "LBonus9"
                                 << "Cofnij Ruch";
    }
    // Each carrier label has a fixed text, and the window is shown before the checks.
    void textCarriersAreHiddenAndDisabled() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Game game;
        game.form->show();
        auto* carrier = game.control<QLabel>(name);
        QVERIFY(carrier);
        QCOMPARE(carrier->text(), text);
        // The window is visible by now, so a false result here means the label itself is hidden.
        QVERIFY(!carrier->isVisible());
        QVERIFY(!carrier->isEnabled());
    }

    void windowHasItsTitleSizeHintsAndTabOrder() {
        Game game;
        game.form->show();
        const QString title = QStringLiteral("\"Norvik\" - Super Gomki V1.4");
        QCOMPARE(game.form->windowTitle(), title);
        QCOMPARE(game.form->size(), QSize(792, 545));
        // Equal minimum and maximum sizes keep the window at one fixed size.
        QCOMPARE(game.form->minimumSize(), game.form->maximumSize());
        QVERIFY(!(game.form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(game.form->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(game.control("BSound")->toolTip(), QStringLiteral("Włącza i wyłącza dźwięki."));
        QCOMPARE(game.control("BHide")->toolTip(),
                 QStringLiteral("Kliknij Mnie, gdy Nadejdzie Szef !"));
        QCOMPARE(game.control("BRestart")->toolTip(), QStringLiteral("Zacznij od nowa"));
        QCOMPARE(game.control("Bonus4")->toolTip(), QString());
        QCOMPARE(game.control("Punkty")->font().pixelSize(), 29);
        QCOMPARE(game.control("BHide")->font().family(), QStringLiteral("Times New Roman"));
        QVERIFY(!game.control("BHide")->font().bold());
        // MS Sans Serif where it exists, else its Arial-like stand-in, not a wider sans-serif.
        const QString sans = QFontInfo(game.control("LBest")->font()).family();
        // The font actually resolved is queried through QFontInfo rather than the requested
        // family, so a substituted family is caught.
        QVERIFY2(sans == QStringLiteral("MS Sans Serif") ||
                     sans == QStringLiteral("Liberation Sans"),
                 qPrintable(sans));

        // The keyboard focus starts on the board's middle cell and goes from there round the
        // shell's own controls in the designed order; the disabled ones are passed over until
        // they are enabled.
        QStringList order;
        QWidget* w = game.form->focusWidget();
        QCOMPARE(w, game.cell(41));
        // A do-while loop is used so that the starting cell 41 is recorded before the walk, which
        // goes round the focus chain until it returns there.
        do {
            // Qt's internal child widgets have object names beginning with "qt_" and are skipped.
            // The expected order names only one cell, so the other 80 cells must lack Tab focus.
            if (w->focusPolicy() & Qt::TabFocus && !w->objectName().startsWith("qt_"))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != game.cell(41));
        QCOMPARE(order, QStringList({"SpeedButton41", "BHide", "BClose", "BRestart", "Lista",
                                     "BSound", "BSend"}));
    }

    void openingShowsThreeBallsAndAPreviewOfThree() {
        Game game;
        game.form->show();
        // A fresh game starts with balls on exactly cells 1, 41 and 81.
        QCOMPARE(cellsWithBalls(game), QList<int>({1, 41, 81}));
        for (int place = 1; place <= 3; ++place)
            QVERIFY(showsBall(game.control(QStringLiteral("KNowy%1").arg(place))));
        // Red on cell 41, a picture 45 pixels wide, drawn from a picture of twice the size.
        const QColor red = middleColour(game.cell(41));
        QVERIFY(red.red() > 120 && red.green() < 60 && red.blue() < 60);
        QCOMPARE(game.cell(41)->iconSize(), QSize(45, 45));
        // An icon that reports no sizes falls back to 90×90 and passes this comparison as well.
        QCOMPARE(game.cell(41)->icon().availableSizes().value(0, QSize(90, 90)), QSize(90, 90));
        QCOMPARE(game.control<QLabel>("Punkty")->text(), QStringLiteral("Punkty"));
        QCOMPARE(game.control<QTableWidget>("Lista")->horizontalHeaderItem(1)->text(),
                 QStringLiteral("Imię"));
        // Row index 14 is the fifteenth and last entry, whose rank reads " 15.".
        QCOMPARE(game.control<QTableWidget>("Lista")->item(14, 0)->text(), QStringLiteral(" 15."));
        QVERIFY(game.control<QLabel>("ProImage1")->pixmap().width() > 0);
    }

    void aBallSelectedAndSentArrivesAndNewBallsLand() {
        Game game;
        game.form->show();
        // Waiting until the window is on screen makes the clicks land on painted, mapped widgets.
        QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
        QTest::mouseClick(game.cell(41), Qt::LeftButton);
        QVERIFY(game.cell(41)->isChecked());
        QVERIFY(game.control("KulkaAnim")->isVisibleTo(game.form.get()));
        // This position, scaled by 0.8, gives the (172,172) expected on the small screen.
        QCOMPARE(game.control("KulkaAnim")->pos(), QPoint(215, 215));

        QTest::mouseClick(game.cell(43), Qt::LeftButton);
        QVERIFY(!game.cell(43)->isChecked());
        // The window's timer carries the ball along and places the preview after it arrives.
        QTRY_COMPARE_WITH_TIMEOUT(cellsWithBalls(game), QList<int>({1, 2, 3, 4, 43, 81}), 5000);
        const QColor red = middleColour(game.cell(43));
        QVERIFY(red.red() > 120 && red.green() < 60);
        QVERIFY(!game.cell(41)->isChecked());
        QVERIFY(!game.control("KulkaAnim")->isVisibleTo(game.form.get()));
        // Each of the two cell clicks records one asynchronous click sound, and nothing else
        // plays.
        QCOMPARE(game.sounds.played, QStringList({"SoundClick (async)", "SoundClick (async)"}));
    }

    void aCompletedLineShowsFlatThenVanishesAndScores() {
        Game game;
        // The board array starts at index 0 while cells start at 1, hence n - 1. Cells 37 to 41
        // form one row of the 9-wide board, and cell 49 lies directly below cell 40.
        game.changePosition([](GameRecord& p) {
            for (int n : {37, 38, 39, 49})
                p.board[n - 1] = 1; // red, with the red ball of cell 41
        });
        // What the line's cells show after each change the window has drawn.
        QList<QList<bool>> flatWithBall;
        // Connected after changePosition, so the position set above is not recorded. The form is
        // the connection's context, and the lambda captures by reference locals that outlive the
        // connection.
        connect(game.engine.get(), &Engine::changed, game.form.get(), [&] {
            QList<bool> cells;
            for (int n = 37; n <= 41; ++n)
                cells << (game.cell(n)->autoRaise() && showsBall(game.cell(n)));
            flatWithBall << cells;
        });
        game.form->show();
        QTest::mouseClick(game.cell(49), Qt::LeftButton);
        // Moving the ball from 49 to 40 completes the five-ball row 37 to 41.
        QTest::mouseClick(game.cell(40), Qt::LeftButton);
        // Only the starting balls 1 and 81 remain, so no new balls land after a move that clears a
        // line.
        QTRY_COMPARE_WITH_TIMEOUT(cellsWithBalls(game), QList<int>({1, 81}), 5000);
        // Cleared cells kept their balls on flat buttons until the vanish step emptied them.
        QVERIFY(flatWithBall.contains(QList<bool>(5, true)));
        // Emptied cells show the grey tile, which looks like a cell that never held a ball.
        for (int n = 37; n <= 41; ++n) {
            QVERIFY(!game.cell(n)->autoRaise());
            QVERIFY(looksAlike(game.cell(n), game.cell(5)));
        }
        // Five cleared balls are expected to score 10.
        QCOMPARE(game.control<QLabel>("Punkty")->text(), QStringLiteral("10"));
        QVERIFY(game.sounds.played.contains(QStringLiteral("SoundZnik")));
    }

    void clicksPlayTheirSoundsOnlyWhileSoundsAreOn_data() {
        QTest::addColumn<bool>("soundsOn");
        QTest::addColumn<QStringList>("played");
        QTest::newRow("on") << true
                            << QStringList(
                                   {"SoundClick (async)", "Sounderror", "SoundClick (async)"});
        QTest::newRow("off") << false << QStringList();
    }
    // The recorded sound names must match in order: a refused click on an empty cell, then a press
    // on ProImage1. With sounds off, nothing at all is recorded.
    void clicksPlayTheirSoundsOnlyWhileSoundsAreOn() {
        QFETCH(bool, soundsOn);
        QFETCH(QStringList, played);
        Game game;
        game.form->show();
        auto* bSound = game.control<QCheckBox>("BSound");
        // Sounds start switched on, so a single click turns them off for the "off" row.
        QVERIFY(bSound->isChecked());
        if (!soundsOn)
            QTest::mouseClick(bSound, Qt::LeftButton);
        QCOMPARE(bSound->isChecked(), soundsOn);
        QTest::mouseClick(game.cell(5), Qt::LeftButton); // empty, nothing selected: refused
        QVERIFY(!game.cell(5)->isChecked());
        QTest::mousePress(game.control("ProImage1"), Qt::LeftButton);
        QCOMPARE(game.sounds.played, played);
    }

    void restartStartsANewGame() {
        Game game;
        game.form->show();
        QTest::mouseClick(game.cell(41), Qt::LeftButton);
        // The script is set only after cell 41 is selected, so it feeds just the restart's new
        // balls.
        game.random.script = {7, 7, 7, 5, 5, 5};
        QTest::mouseClick(game.control("BRestart"), Qt::LeftButton);
        QCOMPARE(cellsWithBalls(game), QList<int>({5, 6, 7}));
        // Restart also drops the selection and resets the score to 0.
        QVERIFY(!game.cell(41)->isChecked());
        QCOMPARE(game.control<QLabel>("Punkty")->text(), QStringLiteral("0"));
    }

    void bossKeyMinimisesAndCloseCloses() {
        Game game;
        game.form->show();
        QTest::mouseClick(game.control("BHide"), Qt::LeftButton);
        QVERIFY(game.form->windowState() & Qt::WindowMinimized);
        // The window is restored first so the Close click reaches a visible, unminimised window.
        game.form->showNormal();
        QTest::mouseClick(game.control("BClose"), Qt::LeftButton);
        // Polled, because the window may be hidden only after queued events are processed.
        QTRY_VERIFY(!game.form->isVisible());
        // Closing stored the game.
        QVERIFY(game.registry.keyExists(QStringLiteral("SAVE")));
    }

    // The bonus column shows the engine's bonuses: names, the armed delete bonus flat, hints
    // once a grant has switched them on; a click spends a bonus.
    void bonusColumnShowsAndSpendsTheBonuses() {
        Game game;
        // One Super bonus is granted in the starting position, which enables the SuperBonus
        // button.
        game.changePosition([](GameRecord& p) { p.bonuses[BonusState::Super] = 1; });
        game.form->show();
        auto* triple = game.control<QToolButton>("Bonus4");
        QVERIFY(!triple->isEnabled());
        QCOMPARE(triple->toolTip(), QString());
        QCOMPARE(triple->cursor().shape(), Qt::ForbiddenCursor);
        // One scripted number is supplied for the grant.
        game.random.script = {3};
        QTest::mouseClick(game.control("SuperBonus"), Qt::LeftButton);
        // The single Super bonus is spent, so its button turns off once used.
        QVERIFY(!game.control("SuperBonus")->isEnabled());
        QVERIFY(triple->isEnabled());
        QCOMPARE(triple->text(), QStringLiteral("x3 - (3:00)"));
        QCOMPARE(triple->toolTip(), QStringLiteral("Punkty x3 !!!"));
        QCOMPARE(game.control<QToolButton>("Bonus1")->text(), QStringLiteral("Następne"));
        QCOMPARE(game.control<QToolButton>("Bonus5")->text(), QStringLiteral("Skasuj x3"));
        QCOMPARE(game.control<QToolButton>("Bonus1")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(game.sounds.played, QStringList{QStringLiteral("SoundBonus")});

        auto* del = game.control<QToolButton>("Bonus5");
        // Clicking the delete bonus arms it: the button turns flat and is disabled until a cell is
        // chosen.
        QTest::mouseClick(del, Qt::LeftButton);
        QVERIFY(del->autoRaise());
        QVERIFY(!del->isEnabled());
        // Choosing a cell spends the armed delete bonus, leaving two of its three uses.
        QTest::mouseClick(game.cell(41), Qt::LeftButton);
        QVERIFY(!del->autoRaise());
        QCOMPARE(del->text(), QStringLiteral("Skasuj x2"));
        // The SoundBonus entry from the grant is skipped, and the remaining three sounds must
        // follow in order.
        QCOMPARE(game.sounds.played.mid(1),
                 (QStringList{"SoundClickBonus", "SoundClick (async)", "SoundGunShot"}));
    }

    void screenWidthChoosesTheLayout_data() {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("warned");
        // At width 640 the window uses the reduced layout, is maximised, and shows the resolution
        // warning. At 800 it keeps full size and is maximised without a warning. At 1024 it is
        // neither maximised nor warned.
        QTest::newRow("640") << 640 << QSize(634, 436) << true << true;
        QTest::newRow("800") << 800 << QSize(792, 545) << true << false;
        QTest::newRow("1024") << 1024 << QSize(792, 545) << false << false;
    }
    void screenWidthChoosesTheLayout() {
        QFETCH(int, screenWidth);
        QFETCH(QSize, windowSize);
        QFETCH(bool, maximised);
        QFETCH(bool, warned);
        // Created before the Game, so it answers and records the message box raised while the
        // window is built.
        const MessageBoxAnswerer boxes;
        Game game(screenWidth);
        QCOMPARE(boxes.texts,
                 warned ? QStringList{QStringLiteral("Najlepsza Rozdzielczość - To Większa "
                                                     "Rozdzielczość (min.800x600) !!!")}
                        : QStringList());
        QCOMPARE(game.form->size(), windowSize);
        QCOMPARE(bool(game.form->windowState() & Qt::WindowMaximized), maximised);
        if (!maximised)
            QCOMPARE(game.form->geometry().center(), QRect(0, 0, 1024, 768).center());
    }

    void smallScreenScalesEverythingByEightTenths() {
        const MessageBoxAnswerer boxes;
        Game game(640);
        // Scaling by 0.8 rounds to the nearest pixel: 200→160, 24×0.8 = 19.2→19, and 450→360.
        QCOMPARE(game.control("Plansza")->geometry(), QRect(160, 19, 360, 360));
        QCOMPARE(game.cell(81)->geometry(), QRect(320, 320, 40, 40));
        QCOMPARE(game.cell(41)->iconSize(), QSize(35, 34));
        // Scaled from (552,504,89,25): 441.6→442, 403.2→403, 71.2→71, and 25×0.8 = 20.
        QCOMPARE(game.control("BClose")->geometry(), QRect(442, 403, 71, 20));
        // The 29-pixel font scales to 29×0.8 = 23.2, which rounds to 23.
        QCOMPARE(game.control("Punkty")->font().pixelSize(), 23);
        auto* lista = game.control<QTableWidget>("Lista");
        QCOMPARE(lista->font().pointSize(), 7);
        // Each column and row also holds its one-pixel grid line.
        QCOMPARE(lista->columnWidth(0), 18 + 1);
        QCOMPARE(lista->columnWidth(1), 70 + 1);
        QCOMPARE(lista->columnWidth(2), 38 + 1);
        QCOMPARE(lista->columnWidth(3), 7 + 1);
        QCOMPARE(lista->rowHeight(0), 13 + 1);
        game.form->show();
        QTest::mouseClick(game.cell(41), Qt::LeftButton);
        // The animated ball's position 215 scales to 215×0.8 = 172.
        QCOMPARE(game.control("KulkaAnim")->pos(), QPoint(172, 172));
        QVERIFY(showsBall(game.cell(1)));
    }
};

// QTEST_MAIN supplies main and builds the application object that the widget tests need before the
// slots run.
QTEST_MAIN(TestTForm1)
#include "tst_tform1.moc"
