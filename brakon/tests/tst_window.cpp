// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Brakon.h"
#include "Fakes.h"
#include "FocusStyle.h"
#include "Imie.h"
#include "Modal.h"
#include "Najlepsze.h"
#include "Nastepna.h"
#include "Texts.h"
#include "WindowDialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {
// Grabs the widget as it is painted now and reads one pixel of that image, so the checks below
// test drawing rather than widget state.
QColor pixel(QWidget* widget, int x, int y) {
    return widget->grab().toImage().pixelColor(x, y);
}

// Exact colours: QColor comparison has no tolerance, so a blended or antialiased pixel at a probe
// point fails the check.
const QColor Yellow(255, 255, 0), Green(0, 255, 0), Red(255, 0, 0), Blue(0, 0, 255);
// PanelGrey is what the tests expect wherever nothing is drawn over the background.
const QColor PanelGrey(192, 192, 192), Black(Qt::black);

// Controls carry their numeric id as object name, so this yields that id as text, or an empty
// string when no widget has focus, as once every try is used.
QString focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void press(Qt::Key key) {
    // Each key goes to whatever holds focus at that moment, so a sequence of presses follows the
    // focus as the game moves it.
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Sets the open row from its first square by the keyboard, "1243" being its four colours, and
// sends it.
void typeRow(const char* row) {
    // For "1243" this sends 1, Right, 2, Right, 4, Right, 3, Return; the string needs at least
    // Columns digits, and each digit key picks that colour on the focused square.
    for (int c = 0; c < Columns; ++c) {
        // Qt's digit keys are consecutive, so Key_0 plus the digit's value gives Key_1 for '1' and
        // so on.
        press(Qt::Key(Qt::Key_0 + row[c] - '0'));
        press(c < Columns - 1 ? Qt::Key_Right : Qt::Key_Return);
    }
}

// What a screen reader finds on the board besides the controls: the name and the value of each
// panel shown.
QStringList readouts(QWidget* board) {
    QStringList found;
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(board);
    // Only the board's direct children are walked; a hidden panel reports the invisible state and
    // drops out, which the series checks in screenReaderReadsTheBoard rely on.
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        // The StaticText role separates readout panels from the squares and OK buttons, which
        // report as buttons.
        if (child->role() == QAccessible::StaticText && !child->state().invisible)
            found << child->text(QAccessible::Name) + " | " + child->text(QAccessible::Value);
    }
    return found;
}
} // namespace

// The real main window over a game whose outside services are faked.
struct WindowRig {
    FakeClock clock;
    ScriptedRandom random;
    FakeSound sound;
    FakeStorage storage;
    FakeDialogs dialogs;
    Brakon window;
    // Members are built in declaration order, so the fakes and the window exist before the game
    // that is handed them, and the game is destroyed before them.
    Game game;

    explicit WindowRig(bool readOnlyMedium = false)
        : game({clock, random, sound, storage, dialogs, window},
               {QStringLiteral("/prog"), readOnlyMedium}, {QStringLiteral("brakon")}) {
        window.attach(game);
        game.create();
        window.show();
        // Shortcuts reach only the active window.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QWidget* board() { return window.centralWidget(); }
    // Looks the control up by its id as object name; an unknown id gives nullptr, which click
    // reports with the id, while shown dereferences it directly and so needs an id that exists.
    QAbstractButton* control(int id) {
        return window.findChild<QAbstractButton*>(QString::number(id));
    }
    bool shown(int id) { return control(id)->isVisible(); }
    void click(int id, Qt::MouseButton button = Qt::LeftButton) {
        QAbstractButton* target = control(id);
        QVERIFY2(target && target->isVisible(), qPrintable(QString::number(id)));
        // (20, 15) lies well inside a square, whose bevel runs from x 0 to 39, so the click lands
        // on the square itself.
        QTest::mouseClick(target, button, {}, QPoint(20, 15));
    }
    QAction* action(int id) { return window.findChild<QAction*>(QString::number(id)); }
};

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    // The program's style, which has seen no key yet.
    void init() { QApplication::setStyle(new FocusStyle); }

    void playsARowFromTheKeyboard() {
        WindowRig rig;
        QCOMPARE(focused(), "1");
        // Up, Down and Space step the colour as a click does, a digit picks one as the pop-up
        // does; Left and Right stop at the row's ends.
        press(Qt::Key_Up);
        // Up steps square 1 from colour 1 to 2; Right then moves to square 2.
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        // Down and then Space step square 2 twice, from 1 to 3.
        press(Qt::Key_Space);
        press(Qt::Key_Right);
        press(Qt::Key_4);
        press(Qt::Key_Right);
        // Square 4 is the row's end, so this Right and the next leave the focus there.
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(focused(), "4");
        press(Qt::Key_8); // six colours in play: no eighth
        // The 8 left square 4 unchanged, so Space steps it from 1 to 2.
        press(Qt::Key_Space);
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Left);
        QCOMPARE(focused(), "1");
        QCOMPARE(rig.game.state().guess[0], (Row{2, 3, 4, 2}));
        QCOMPARE(rig.game.state().row, 0); // Space never sends the row

        press(Qt::Key_Return);
        QCOMPARE(rig.game.state().row, 1);
        // Against the code 1, 2, 3, 4, the guess 2, 3, 4, 2 has no exact square; 2, 3 and 4 each
        // meet an unused code position and the second 2 finds none, so there are three yellows.
        QCOMPARE(rig.game.state().yellows[0], 3);
        // Squares are numbered in rows of four from 1, so row 1 holds 5 to 8 and row 2 begins at
        // 9; each row's OK button is 33 plus the row index.
        QCOMPARE(focused(), "5"); // the next row takes the focus
        // Squares of a sent row stop taking focus.
        QCOMPARE(rig.control(1)->focusPolicy(), Qt::NoFocus);
        // Tab goes round the open row and its OK button.
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            press(Qt::Key_Tab);
            order << focused();
        }
        QCOMPARE(order, (QStringList{"6", "7", "8", "34", "5"}));
        // Space on the OK button sends the row as it stands; the focus goes on to the next row.
        press(Qt::Key_Backtab);
        // Backtab from square 5 wraps to the OK button 34, which Space then presses.
        press(Qt::Key_Space);
        QCOMPARE(rig.game.state().row, 2);
        QCOMPARE(focused(), "9");
        // So does Enter.
        press(Qt::Key_Backtab);
        // From square 9, Backtab wraps to row 2's OK button.
        QCOMPARE(focused(), "35");
        press(Qt::Key_Return);
        QCOMPARE(rig.game.state().row, 3);
        QCOMPARE(focused(), "13");

        // Ctrl+K fills the open row with the code, as playsAGameWithClicks shows; the keypad Enter
        // then sends it, solving the game on row 3.
        QTest::keyClick(&rig.window, Qt::Key_K, Qt::ControlModifier);
        press(Qt::Key_Enter);
        QCOMPARE(rig.dialogs.messages.size(), 1);
        QCOMPARE(rig.dialogs.messages[0].caption, "BRAWO");
        QCOMPARE(rig.game.state().row, 0);
        QCOMPARE(focused(), "1"); // the new game's first row
    }

    void aNewGameFromTheMenuByKeysGoesOnOnTheFirstRow() {
        WindowRig rig;
        typeRow("5555");
        QCOMPARE(focused(), "5");
        // Alt+G opens a menu from the bar by its mnemonic and N picks the entry with that
        // mnemonic; the pop-up opens and closes through events, hence the QTRY waits.
        QTest::keyClick(&rig.window, Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(rig.game.state().row, 0);
        // Focus reaches the new first row only after the pop-up has gone, so it too is awaited.
        QTRY_COMPARE(focused(), "1");
        press(Qt::Key_Up);
        // Up now steps the first square from 1 to 2, showing that the new row takes keys.
        QCOMPARE(rig.game.state().guess[0][0], 2);
    }

    void noSquareTakesKeysOnceEveryTryIsUsed() {
        WindowRig rig;
        rig.action(40010)->trigger(); // five tries
        for (int t = 0; t < 5; ++t)
            typeRow("5555");
        // With five tries, rows 0 to 4 are all sent, so row equals the number of tries and no row
        // is left open.
        QCOMPARE(rig.game.state().row, 5);
        QCOMPARE(focused(), QString());
        // The key goes to the window because nothing has focus; the last sent row keeps 5, 5, 5,
        // 5.
        QTest::keyClick(&rig.window, Qt::Key_Up);
        QCOMPARE(rig.game.state().guess[4], (Row{5, 5, 5, 5}));
        // F2 starts a new game, and the focus returns to its first square.
        QTest::keyClick(&rig.window, Qt::Key_F2);
        QCOMPARE(rig.game.state().row, 0);
        QCOMPARE(focused(), "1");
    }

    // A player who only clicks sees the squares as they always were; once a key is used, a
    // frame between the bevel and the colour shows the focused square, and the focused button
    // shows a frame as plain.
    void focusShowsOnceTheKeyboardIsUsed() {
        WindowRig rig;
        // Square 3 is clicked twice and square 2 twice, both ending on colour 3, and the last
        // click leaves square 2 focused.
        for (int id : {3, 3, 2, 2})
            rig.click(id);
        QCOMPARE(focused(), "2");
        QAbstractButton* second = rig.control(2);
        // Equal images show that the focused square is painted just like an unfocused one of the
        // same colour while no key has been used.
        QCOMPARE(second->grab().toImage(), rig.control(3)->grab().toImage());
        QCOMPARE(pixel(second, 4, 20), PanelGrey);

        // The first key switches the frames on; focus moves to square 3.
        press(Qt::Key_Right);
        QAbstractButton* third = rig.control(3);
        // The frame lies at x 3 and 4 on the left, x 36 on the right, and y 3 and 36; x 5 and 2
        // stay grey, so it sits between bevel and colour, and square 2, now unfocused, shows none.
        for (const QPoint& frame :
             {QPoint(3, 20), QPoint(4, 20), QPoint(36, 20), QPoint(20, 3), QPoint(20, 36)})
            QCOMPARE(pixel(third, frame.x(), frame.y()), Black);
        QCOMPARE(pixel(third, 5, 20), PanelGrey);
        QCOMPARE(pixel(third, 2, 20), PanelGrey);
        QCOMPARE(pixel(second, 4, 20), PanelGrey);

        // From square 3, the first Tab reaches square 4 and the second reaches the row's OK
        // button, 33.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QAbstractButton* ok = rig.control(33);
        QCOMPARE(focused(), "33");
        QStyleOptionButton option;
        option.initFrom(ok);
        // The frame is located by asking the button's own style for its focus rectangle, so the
        // check follows the style's geometry; its left edge is two black pixels wide.
        const QRect frame =
            ok->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, ok);
        QCOMPARE(pixel(ok, frame.left(), frame.center().y()), Black);
        QCOMPARE(pixel(ok, frame.left() + 1, frame.center().y()), Black);

        // So does the focused button of a dialog opened afterwards.
        Nastepna dialog(
            {230, 1500, 7, 6, 8, 0}, [] { return false; }, &rig.window);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Button 1018 goes on to the next game; the style has already seen keys in this test, so
        // its focus frame shows at once.
        auto* next = dialog.findChild<QPushButton*>("1018");
        next->setFocus();
        option.initFrom(next);
        const QRect nextFrame =
            next->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, next);
        QCOMPARE(pixel(next, nextFrame.left(), nextFrame.center().y()), Black);
    }

    void screenReaderReadsTheBoard() {
        WindowRig rig;
        // Square 2 now holds colour 2, which its accessible name reads as zielony.
        rig.click(2);
        // The window is announced as a frame with its title.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&rig.window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), rig.window.windowTitle());
        QAccessibleInterface* square = QAccessible::queryAccessibleInterface(rig.control(2));
        QCOMPARE(square->role(), QAccessible::Button);
        QCOMPARE(square->text(QAccessible::Name), "wiersz 1, pole 2, zielony");
        // Before any row is scored the points stand at 140 and the clock at 2:00.
        QCOMPARE(readouts(rig.board()),
                 (QStringList{"Punkty: 140 | 140", "Czas: 2:00 | 2:00",
                              "Wynik: brak ocenionych wierszy | brak ocenionych wierszy"}));

        // The code is 1, 2, 3, 4.
        press(Qt::Key_Left);
        // Left has moved focus from square 2, where the click left it, to square 1, where typeRow
        // must start.
        for (const char* row : {"1243", "5555", "2155", "2555", "1555"})
            typeRow(row);
        // Each tick takes one second off: 55 ticks bring 2:00 to 1:05.
        for (int i = 0; i < 55; ++i)
            rig.game.clockTick();
        const QString marks = "wiersz 1: 2 żółte znaki, 2 zielone znaki; wiersz 2: brak znaków; "
                              "wiersz 3: 2 żółte znaki; wiersz 4: 1 żółty znak; "
                              "wiersz 5: 1 zielony znak";
        // Each row changes the points by three a green plus one a yellow, minus twelve: −4, −12,
        // −10, −11 and −9, so 140 − 46 = 94.
        QCOMPARE(readouts(rig.board()), (QStringList{"Punkty: 94 | 94", "Czas: 1:05 | 1:05",
                                                     "Wynik: " + marks + " | " + marks}));
        // Square 5 is row 2's first square, set to colour 5; square 23 lies in row 6, not yet
        // played, and keeps the starting colour 1, read as czerwony.
        QCOMPARE(QAccessible::queryAccessibleInterface(rig.control(5))->text(QAccessible::Name),
                 "wiersz 2, pole 1, brązowy");
        QCOMPARE(QAccessible::queryAccessibleInterface(rig.control(23))->text(QAccessible::Name),
                 "wiersz 6, pole 3, czerwony");

        // Triggering 40055 adds the series readout, last in the list, for game 1 with no points
        // yet.
        rig.action(40055)->trigger();
        QCOMPARE(readouts(rig.board()).last(),
                 "Seria: gra nr 1, suma punktów: 0 | gra nr 1, suma punktów: 0");
        rig.action(40053)->trigger();
        // After 40053 the time and series readouts are gone, and the points and result show a
        // fresh game's values.
        QCOMPARE(readouts(rig.board()),
                 (QStringList{"Punkty: 140 | 140",
                              "Wynik: brak ocenionych wierszy | brak ocenionych wierszy"}));
    }

    void playsAGameWithClicks() {
        WindowRig rig;
        rig.click(2);
        rig.click(2);
        rig.click(3);
        // Each click steps a square by one colour: square 2 goes 1 to 2 to 3 and square 3 goes 1
        // to 2.
        QCOMPARE(rig.game.state().guess[0], (Row{1, 3, 2, 1}));
        // Colour 3 is painted blue.
        QCOMPARE(pixel(rig.control(2), 20, 20), Blue);
        rig.click(33);
        QCOMPARE(rig.game.state().row, 1);
        // Sending hides row 0's OK button and shows row 1's squares and button, while row 2's
        // square 9 stays hidden.
        QVERIFY(!rig.shown(33));
        QVERIFY(rig.shown(34) && rig.shown(8) && !rig.shown(9));

        QWidget* board = rig.board();
        // Against 1, 2, 3, 4, the guess 1, 3, 2, 1 scores one green and two yellows, as its last 1
        // finds code position 0 used; marks are probed 15 pixels into squares starting at x 430,
        // 465, 500 and 535, so the fourth at 550 stays empty.
        QCOMPARE(pixel(board, 445, 60), Yellow); // yellow marks come first
        QCOMPARE(pixel(board, 430, 46), QColor(Qt::black));
        QCOMPARE(pixel(board, 480, 60), Yellow);
        QCOMPARE(pixel(board, 515, 60), Green);
        QCOMPARE(pixel(board, 550, 60), PanelGrey);
        QCOMPARE(pixel(board, 99, 100), QColor(Qt::black)); // the frame reaches the open row

        rig.click(2); // a past row no longer reacts
        QCOMPARE(rig.game.state().guess[0][1], 3);

        // Ctrl+K fills row 1 with the code and beeps once.
        QTest::keyClick(&rig.window, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(rig.game.state().guess[1], (Row{1, 2, 3, 4}));
        QCOMPARE(rig.sound.beeps, 1);
        rig.click(34);
        QCOMPARE(rig.dialogs.messages.size(), 1);
        QCOMPARE(rig.dialogs.messages[0].caption, "BRAWO");
        // The win shows one message and one best-scores table, then a new game reopens row 0 and
        // hides row 1.
        QCOMPARE(rig.dialogs.shownTables.size(), 1);
        QCOMPARE(rig.game.state().row, 0);
        QVERIFY(rig.shown(33) && !rig.shown(5));
    }

    // On a screen scaled by a fraction every mark's black square lies on whole device pixels:
    // its edges are sharp, with no grey columns of a square that straddles a pixel, and the
    // squares are all as wide as one another.
    void marksLieOnWholeDevicePixels_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void marksLieOnWholeDevicePixels() {
        QFETCH(qreal, scale);
        WindowRig rig;
        // The code is 1, 2, 3, 4: two yellow and two green marks, at x = 430, 465, 500, 535.
        typeRow("1243");
        // The image holds scale device pixels per window pixel, so render paints as it would onto
        // a screen scaled by that fraction.
        QImage image((QSizeF(rig.window.size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        rig.window.render(&image);
        // Board coordinates are offset by the board's place in the window before scaling.
        const QPoint board = rig.board()->mapTo(&rig.window, QPoint(0, 0));
        // One design pixel below the squares' top edge, above the marks' ellipses.
        const int y = static_cast<int>((board.y() + 46) * scale);
        QList<int> squares;
        // The scan runs from design x 426, just left of the first mark square, to 568, past the
        // fourth.
        for (int x = static_cast<int>((board.x() + 426) * scale);
             x < static_cast<int>((board.x() + 568) * scale); ++x) {
            const QColor seen = image.pixelColor(x, y);
            QVERIFY2(seen == Black || seen == PanelGrey,
                     qPrintable(QStringLiteral("%1 at %2").arg(seen.name()).arg(x)));
            if (seen != Black)
                continue;
            // A black pixel whose left neighbour is black widens the current run; any other black
            // pixel starts a new run of width 1.
            if (x > 0 && image.pixelColor(x - 1, y) == Black)
                ++squares.last();
            else
                squares << 1;
        }
        QCOMPARE(squares.size(), 4);
        // At 1.25 a square is 37.5 device pixels wide, so 37 or 38 pass; at 2 it is exactly 60.
        for (int width : squares)
            QVERIFY2(width == std::floor(30 * scale) || width == std::ceil(30 * scale),
                     qPrintable(QString::number(width)));
    }

    void popupOffersTheColoursInPlay_data() {
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("colour");
        QTest::newRow("released over the square")
            << QPoint(20, 15) << QStringList{"&Czerwony", "&Zielony", "&Niebieski",
                                             "Żół&ty",    "&Brązowy", "&Pomarańczowy"}
            << 3;
        // x 60 lies beyond the square's right edge at 39, so releasing there opens no pop-up and
        // square 4 keeps colour 1.
        QTest::newRow("released away from it") << QPoint(60, 15) << QStringList{} << 1;
    }
    void popupOffersTheColoursInPlay() {
        QFETCH(QPoint, releaseAt);
        QFETCH(QStringList, entries);
        QFETCH(int, colour);
        WindowRig rig;
        QStringList offered;
        // The timer fires once events are processed, which is inside the pop-up's own event loop
        // when one opens.
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            for (QAction* a : popup->actions())
                offered << a->text();
            // Three Downs reach the third entry, Niebieski, which Return picks as colour 3.
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QTest::mousePress(rig.control(4), Qt::RightButton, {}, QPoint(20, 15));
        QTest::mouseRelease(rig.control(4), Qt::RightButton, {}, releaseAt);
        QCoreApplication::processEvents(); // the timer's turn when no pop-up ran it
        QCOMPARE(offered, entries);
        QCOMPARE(rig.game.state().guess[0][3], colour);
    }

    void menuCommandsMoveChecksAndRedraw() {
        WindowRig rig;
        // 40048 is the circle among the shapes tested in squaresDrawTheChosenShapeInEveryRow, so
        // circles are drawn at the start.
        QVERIFY(rig.action(40018)->isChecked());
        QVERIFY(rig.action(40048)->isChecked());
        rig.action(40046)->trigger();
        // Triggering another entry of a group moves the check, as 40046 takes it from 40048.
        QVERIFY(rig.action(40046)->isChecked() && !rig.action(40048)->isChecked());
        rig.action(40020)->trigger();
        QVERIFY(rig.action(40020)->isChecked() && !rig.action(40018)->isChecked());
        QVERIFY(rig.action(40048)->isEnabled() && rig.action(40022)->isEnabled());
        rig.action(40055)->trigger();
        QVERIFY(rig.action(40055)->isChecked() && !rig.action(40054)->isChecked());
        // With 40055 checked, the series panel is painted at this point.
        QCOMPARE(pixel(rig.board(), 25, 372), PanelGrey); // the series panel
    }

    void readOnlyMediumGreysScoresAndSavingSettings() {
        WindowRig rig(true);
        // 40022, enabled on a writable medium in menuCommandsMoveChecksAndRedraw, is greyed here
        // along with 40015, while 40056 and 40001 stay enabled.
        QVERIFY(!rig.action(40022)->isEnabled());
        QVERIFY(!rig.action(40015)->isEnabled());
        QVERIFY(rig.action(40056)->isEnabled() && rig.action(40001)->isEnabled());
    }

    // Inside the bevelled frame the colour fills only the shape: points just inside a
    // rectangle's corner, an ellipse's flank and a circle's left edge tell them apart.
    void squaresDrawTheChosenShapeInEveryRow_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QColor>("circleEdge");
        QTest::addColumn<QColor>("rectangleCorner");
        // Only the rectangle fills the corner probe but not the edge probe; the ellipse leaves
        // both grey and the circle fills both.
        QTest::newRow("rectangle") << 40046 << PanelGrey << Red;
        QTest::newRow("ellipse") << 40047 << PanelGrey << PanelGrey;
        QTest::newRow("circle") << 40048 << Red << Red;
    }
    void squaresDrawTheChosenShapeInEveryRow() {
        QFETCH(int, shape);
        QFETCH(QColor, circleEdge);
        QFETCH(QColor, rectangleCorner);
        WindowRig rig;
        // Sending row 0 first means the shape change must redraw a past row, square 1, as well as
        // the open row, square 5; both hold colour 1, red.
        rig.click(33); // row 0 becomes a past row
        rig.action(shape)->trigger();
        QCOMPARE(rig.game.state().row, 1);
        for (int id : {1, 5}) {
            QWidget* square = rig.control(id);
            QCOMPARE(pixel(square, 10, 20), circleEdge);
            QCOMPARE(pixel(square, 14, 9), rectangleCorner);
            QCOMPARE(pixel(square, 20, 20), Red);
            QCOMPARE(pixel(square, 20, 35), PanelGrey);
            // The bevel has a black outer edge, white just inside on the left and mid-grey just
            // inside on the right.
            QCOMPARE(pixel(square, 0, 0), QColor(Qt::black));
            QCOMPARE(pixel(square, 39, 20), QColor(Qt::black));
            QCOMPARE(pixel(square, 1, 20), QColor(Qt::white));
            QCOMPARE(pixel(square, 38, 20), QColor(128, 128, 128));
        }
    }

    // The window's close and Alt+K both ask; a refusal leaves the game running.
    void closingAsksFirst() {
        WindowRig rig;
        rig.dialogs.answer = false;
        // With the answer false the close is refused: the window stays and the clock keeps
        // running.
        rig.window.close();
        QVERIFY(rig.window.isVisible());
        QVERIFY(rig.clock.running);
        rig.dialogs.answer = true;
        // Alt+K asks as well and, answered yes, closes the window and stops the clock.
        QTest::keyClick(&rig.window, Qt::Key_K, Qt::AltModifier);
        QVERIFY(!rig.window.isVisible());
        QVERIFY(!rig.clock.running);
    }

    void betweenGamesClosesOnlyOnASavedFileOrTheNextGame() {
        bool written = false;
        Nastepna dialog(
            {230, 1500, 7, 6, 8, 0}, [&] { return written; }, nullptr);
        dialog.show();
        QCOMPARE(dialog.findChild<QLabel*>("1019")->text(),
                 "Ukończyłeś grę nr 7 z wynikiem 230 punktów. Suma Twoich punktów wynosi 1500.");
        auto* save = dialog.findChild<QPushButton*>("1017");
        QTest::mouseClick(save, Qt::LeftButton);
        // Neither a failed save nor Escape closes the dialog.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        written = true;
        // Once the callback reports a written file, the same button closes the dialog with
        // Accepted.
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A series game won where nothing can be written: "Zapisz grę" tells so in a box over the
    // between-games dialog, which stays open for another file or the next game.
    void failedSaveIsToldOverTheDialogThatStays() {
        // The file the player picks, without the file dialog.
        struct SavesTo : WindowDialogs {
            using WindowDialogs::WindowDialogs;
            QString askSaveSeriesName() override { return QStringLiteral("/home/seria.brs"); }
        };
        FakeClock clock;
        ScriptedRandom random;
        FakeSound sound;
        FakeStorage storage;
        storage.files[SettingsPath] = QByteArray::fromHex("06080003");
        // A settings file is present before create, and storage is marked full, so the series file
        // cannot be written.
        storage.full = true;
        Brakon window;
        SavesTo dialogs(&window);
        Game game({clock, random, sound, storage, dialogs, window}, {QStringLiteral("/prog")},
                  {QStringLiteral("brakon")});
        window.attach(game);
        game.create();
        window.show();
        // A series is started, so winning the game brings up the between-games dialog.
        game.command(Command::Series);

        QString caption, text;
        bool stayed = false;
        // Runs once the between-games dialog is shown modally: the save attempt raises a message
        // box, which answerNextMessageBox records and answers, the dialog must still be open
        // afterwards, and 1018 then moves on to the next game.
        whenModal<Nastepna>([&](Nastepna* between) {
            answerNextMessageBox(&caption, &text);
            QTest::mouseClick(between->findChild<QPushButton*>("1017"), Qt::LeftButton);
            stayed = between->isVisible();
            QTest::mouseClick(between->findChild<QPushButton*>("1018"), Qt::LeftButton);
        });
        for (int c = 0; c < Columns; ++c)
            game.popupCommand(c + 1, Command::FirstPopupColour - 1 + Code[c], game.gamesStarted());
        // Sending the code wins game 1, which opens the dialog handled above.
        game.command(Command::FirstOk);
        QCOMPARE(caption, "Zapisz grę");
        QCOMPARE(text, Texts::CannotSaveSeries);
        QVERIFY(stayed);
        QCOMPARE(game.state().gameNumber, 2);
        QVERIFY(clock.running);
        // Only the settings file exists afterwards: the failed save left nothing behind.
        QCOMPARE(storage.files.keys(), QStringList{SettingsPath});
    }

    void nameDialogClosesOnlyByOk() {
        Imie dialog(nullptr);
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit*>("1016"), QStringLiteral("Zbigniew"));
        // Escape is ignored; only Return closes the dialog.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.typed(), "Zbigniew");
    }

    void bestScoresShowBothTables() {
        ScoreTables tables = defaultScoreTables();
        tables.series[4] = {QStringLiteral("Oszust!"), 2060};
        tables.single[1] = {QStringLiteral("<b>Ala</b>"), 4};
        Najlepsze dialog(tables, nullptr);
        dialog.show();
        // A name is shown as typed, markup included.
        const auto* typed = dialog.findChild<QLabel*>("1005");
        // The label shows the markup as plain characters, and its size hint is wide enough for the
        // whole raw string.
        QCOMPARE(typed->text(), "<b>Ala</b>");
        QVERIFY(typed->sizeHint().width() >=
                typed->fontMetrics().horizontalAdvance(QStringLiteral("<b>Ala</b>")));
        // Default entries that were not replaced still show beside the replaced ones.
        QCOMPARE(dialog.findChild<QLabel*>("1004")->text(), "Rudoro");
        QCOMPARE(dialog.findChild<QLabel*>("1019")->text(), "1");
        QCOMPARE(dialog.findChild<QLabel*>("1013")->text(), "Oszust!");
        QCOMPARE(dialog.findChild<QLabel*>("1024")->text(), "2060");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // As with the name dialog, Escape leaves it open.
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
    }

    void seriesDialogsListTheSavesTheProgramWrites() {
        QTemporaryDir dir;
        for (const char* name : {"seria.brs", "inny.txt"})
            QVERIFY(QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly));
        QWidget owner;
        WindowDialogs dialogs(&owner);
        QString filter;
        QStringList listed;
        // whenModal hands over the file dialog once it is modal; the view's model fills
        // asynchronously, hence the QTRY before reading the row count.
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            filter = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
            dialog->setDirectory(dir.path());
            const auto* view = dialog->findChild<QListView*>("listView");
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
            listed << view->model()->index(0, 0, view->rootIndex()).data().toString();
            dialog->reject();
        });
        // Rejecting the dialog yields an empty name.
        QVERIFY(dialogs.askOpenSeriesName().isEmpty());
        QCOMPARE(filter, QStringLiteral("Save'y Brakon (*.BRS)"));
        // The upper-case pattern still lists the lower-case seria.brs, while inny.txt is left out.
        QCOMPARE(listed, QStringList{"seria.brs"});
    }

    void seriesNamesStandOnTheirOwnRows() {
        Najlepsze dialog(defaultScoreTables(), nullptr);
        // Names at 61 and 75 dialog units, the points beside them at 60 and 74: 1.625 pixels
        // a unit down.
        for (const auto& [name, points, nameY, pointsY] :
             {std::tuple{"1010", "1021", 99, 98}, std::tuple{"1011", "1022", 122, 120}}) {
            // Dialog units times 1.625, rounded: 61 gives 99.125, so 99; 60 gives 97.5, so 98; 75
            // gives 121.875, so 122; 74 gives 120.25, so 120.
            QCOMPARE(dialog.findChild<QLabel*>(name)->y(), nameY);
            QCOMPARE(dialog.findChild<QLabel*>(points)->y(), pointsY);
        }
        // 1005 also stands at 99, level with 1010.
        QCOMPARE(dialog.findChild<QLabel*>("1005")->y(), 99);
    }
};

// QTEST_MAIN builds a full QApplication, which the windows, styles and pop-ups need.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
