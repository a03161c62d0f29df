// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Brakon.h"
#include "DialogUnits.h"
#include "Fakes.h"
#include "Imie.h"
#include "Najlepsze.h"
#include "Nastepna.h"
#include "WindowDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
QColor pixel(QWidget* widget, int x, int y) {
    return widget->grab().toImage().pixelColor(x, y);
}

const QColor Yellow(255, 255, 0), Green(0, 255, 0), Red(255, 0, 0), Blue(0, 0, 255);
const QColor PanelGrey(192, 192, 192);
} // namespace

// The real main window over a game whose outside services are faked.
struct WindowRig {
    FakeClock clock;
    ScriptedRandom random;
    FakeSound sound;
    FakeStorage storage;
    FakeDialogs dialogs;
    Brakon window;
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
    QAbstractButton* control(int id) {
        return window.findChild<QAbstractButton*>(QString::number(id));
    }
    bool shown(int id) { return control(id)->isVisible(); }
    void click(int id, Qt::MouseButton button = Qt::LeftButton) {
        QAbstractButton* target = control(id);
        QVERIFY2(target && target->isVisible(), qPrintable(QString::number(id)));
        QTest::mouseClick(target, button, {}, QPoint(20, 15));
    }
    QAction* action(int id) { return window.findChild<QAction*>(QString::number(id)); }
};

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void playsAGameWithClicks() {
        WindowRig rig;
        rig.click(2);
        rig.click(2);
        rig.click(3);
        QCOMPARE(rig.game.state().guess[0], (Row{1, 3, 2, 1}));
        QCOMPARE(pixel(rig.control(2), 20, 20), Blue);
        rig.click(33);
        QCOMPARE(rig.game.state().row, 1);
        QVERIFY(!rig.shown(33));
        QVERIFY(rig.shown(34) && rig.shown(8) && !rig.shown(9));

        QWidget* board = rig.board();
        QCOMPARE(pixel(board, 445, 60), Yellow); // yellow marks come first
        QCOMPARE(pixel(board, 430, 46), QColor(Qt::black));
        QCOMPARE(pixel(board, 480, 60), Yellow);
        QCOMPARE(pixel(board, 515, 60), Green);
        QCOMPARE(pixel(board, 550, 60), PanelGrey);
        QCOMPARE(pixel(board, 99, 100), QColor(Qt::black)); // the frame reaches the open row

        rig.click(2); // a past row no longer reacts
        QCOMPARE(rig.game.state().guess[0][1], 3);

        QTest::keyClick(&rig.window, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(rig.game.state().guess[1], (Row{1, 2, 3, 4}));
        QCOMPARE(rig.sound.beeps, 1);
        rig.click(34);
        QCOMPARE(rig.dialogs.messages.size(), 1);
        QCOMPARE(rig.dialogs.messages[0].caption, "BRAWO");
        QCOMPARE(rig.dialogs.shownTables.size(), 1);
        QCOMPARE(rig.game.state().row, 0);
        QVERIFY(rig.shown(33) && !rig.shown(5));
    }

    void popupOffersTheColoursInPlay_data() {
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("colour");
        QTest::newRow("released over the square")
            << QPoint(20, 15) << QStringList{"&Czerwony", "&Zielony", "&Niebieski",
                                             "Żół&ty",    "&Brązowy", "&Pomarańczowy"}
            << 3;
        QTest::newRow("released away from it") << QPoint(60, 15) << QStringList{} << 1;
    }
    void popupOffersTheColoursInPlay() {
        QFETCH(QPoint, releaseAt);
        QFETCH(QStringList, entries);
        QFETCH(int, colour);
        WindowRig rig;
        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            for (QAction* a : popup->actions())
                offered << a->text();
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
        QVERIFY(rig.action(40018)->isChecked());
        QVERIFY(rig.action(40048)->isChecked());
        rig.action(40046)->trigger();
        QVERIFY(rig.action(40046)->isChecked() && !rig.action(40048)->isChecked());
        rig.action(40020)->trigger();
        QVERIFY(rig.action(40020)->isChecked() && !rig.action(40018)->isChecked());
        QVERIFY(rig.action(40048)->isEnabled() && rig.action(40022)->isEnabled());
        rig.action(40055)->trigger();
        QVERIFY(rig.action(40055)->isChecked() && !rig.action(40054)->isChecked());
        QCOMPARE(pixel(rig.board(), 25, 372), PanelGrey); // the series panel
    }

    void readOnlyMediumGreysScoresAndSavingSettings() {
        WindowRig rig(true);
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
        QTest::newRow("rectangle") << 40046 << PanelGrey << Red;
        QTest::newRow("ellipse") << 40047 << PanelGrey << PanelGrey;
        QTest::newRow("circle") << 40048 << Red << Red;
    }
    void squaresDrawTheChosenShapeInEveryRow() {
        QFETCH(int, shape);
        QFETCH(QColor, circleEdge);
        QFETCH(QColor, rectangleCorner);
        WindowRig rig;
        rig.click(33); // row 0 becomes a past row
        rig.action(shape)->trigger();
        QCOMPARE(rig.game.state().row, 1);
        for (int id : {1, 5}) {
            QWidget* square = rig.control(id);
            QCOMPARE(pixel(square, 10, 20), circleEdge);
            QCOMPARE(pixel(square, 14, 12), rectangleCorner);
            QCOMPARE(pixel(square, 20, 20), Red);
            QCOMPARE(pixel(square, 20, 35), PanelGrey);
            QCOMPARE(pixel(square, 0, 0), QColor(Qt::black));
            QCOMPARE(pixel(square, 39, 20), QColor(Qt::black));
            QCOMPARE(pixel(square, 1, 20), QColor(Qt::white));
            QCOMPARE(pixel(square, 38, 20), QColor(128, 128, 128));
        }
    }

    void closingAsksFirst() {
        WindowRig rig;
        rig.dialogs.answer = false;
        rig.window.close();
        QVERIFY(rig.window.isVisible());
        rig.dialogs.answer = true;
        QTest::keyClick(&rig.window, Qt::Key_K, Qt::AltModifier);
        QVERIFY(!rig.window.isVisible());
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
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        written = true;
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void nameDialogClosesOnlyByOk() {
        Imie dialog(nullptr);
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit*>("1016"), QStringLiteral("Zbigniew"));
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
        QCOMPARE(typed->text(), "<b>Ala</b>");
        QVERIFY(typed->sizeHint().width() >=
                typed->fontMetrics().horizontalAdvance(QStringLiteral("<b>Ala</b>")));
        QCOMPARE(dialog.findChild<QLabel*>("1004")->text(), "Rudoro");
        QCOMPARE(dialog.findChild<QLabel*>("1019")->text(), "1");
        QCOMPARE(dialog.findChild<QLabel*>("1013")->text(), "Oszust!");
        QCOMPARE(dialog.findChild<QLabel*>("1024")->text(), "2060");
        QTest::keyClick(&dialog, Qt::Key_Escape);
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
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            filter = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
            dialog->setDirectory(dir.path());
            const auto* view = dialog->findChild<QListView*>("listView");
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
            listed << view->model()->index(0, 0, view->rootIndex()).data().toString();
            dialog->reject();
        });
        QVERIFY(dialogs.askOpenSeriesName().isEmpty());
        QCOMPARE(filter, QStringLiteral("Save'y Brakon (*.BRS)"));
        QCOMPARE(listed, QStringList{"seria.brs"});
    }

    void seriesNamesStandOnTheirOwnRows() {
        Najlepsze dialog(defaultScoreTables(), nullptr);
        // Names at 61 and 75 dialog units, the points beside them at 60 and 74.
        for (const auto& [name, points, y] :
             {std::tuple{"1010", "1021", 61}, std::tuple{"1011", "1022", 75}}) {
            QCOMPARE(dialog.findChild<QLabel*>(name)->y(), dialogUnits(0, y, 1, 1).y());
            QCOMPARE(dialog.findChild<QLabel*>(points)->y(), dialogUnits(0, y - 1, 1, 1).y());
        }
        QCOMPARE(dialog.findChild<QLabel*>("1005")->y(), dialogUnits(0, 61, 1, 1).y());
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
