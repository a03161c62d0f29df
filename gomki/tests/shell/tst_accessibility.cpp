// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the main window, asked through Qt's accessibility interface as
// an assistive technology asks it.

#include "tformwpis.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace gomki;

namespace {

// Asks Qt for the widget's interface through the same entry point an assistive technology uses. A
// widget without one ends the whole run through qFatal, so the helpers below never see a null
// interface and can call through it directly.
QAccessibleInterface* accessible(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (face == nullptr)
        qFatal("%s has no accessible interface", qPrintable(control->objectName()));
    return face;
}

// The Name text is what a screen reader announces first for the control.
QString nameOf(QWidget* control) {
    return accessible(control)->text(QAccessible::Name);
}

// The Description text is where these tests expect a bonus's purpose followed by its state word.
QString descriptionOf(QWidget* control) {
    return accessible(control)->text(QAccessible::Description);
}

} // namespace

// Each slot builds its own Game, so no position, score or scripted draw carries over from one test
// to the next.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Cells are numbered 1 to 81 row by row on a nine-by-nine board: cell 41 is row (41-1)/9+1 =
    // 5, column (41-1)%9+1 = 5, and cell 23 is row 3, column 5. The ball in each name is the one
    // the fixture's starting position puts there.
    void cellsReadTheirPlaceAndBall_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("name");
        QTest::newRow("red in the middle") << 41 << "wiersz 5, kolumna 5, czerwona kula";
        QTest::newRow("brown top left") << 1 << QStringLiteral("wiersz 1, kolumna 1, brązowa kula");
        QTest::newRow("cyan bottom right")
            << 81 << QStringLiteral("wiersz 9, kolumna 9, błękitna kula");
        QTest::newRow("empty") << 23 << "wiersz 3, kolumna 5, puste";
    }
    // The names are read without showing the window, so they are set when the cells are built, not
    // only when painted.
    void cellsReadTheirPlaceAndBall() {
        QFETCH(int, cell);
        QFETCH(QString, name);
        Game game;
        QCOMPARE(nameOf(game.cell(cell)), name);
    }

    // The names follow the game: a selected ball reads as pressed, a moved ball in its new cell,
    // the preview its new colours, the score panel the score.
    void namesFollowTheGame() {
        Game game;
        game.form->show();
        // Before any move, the preview names its balls in order, and the score panel at zero reads
        // only its label.
        QCOMPARE(nameOf(game.control("KNowy1")), QStringLiteral("Następna 1: żółta kula"));
        QCOMPARE(nameOf(game.control("LNext")),
                 QStringLiteral("Następne kule: żółta, purpurowa, zielona"));
        QCOMPARE(nameOf(game.control("Punkty")), QStringLiteral("Punkty"));

        // A click on the ball selects it, which the interface reports as the checked state.
        QTest::mouseClick(game.cell(41), Qt::LeftButton);
        QVERIFY(accessible(game.cell(41))->state().checked);
        // The click on empty cell 43 moves the ball. The move plays out over time, so the name is
        // polled for up to 5000 ms.
        QTest::mouseClick(game.cell(43), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(nameOf(game.cell(43)),
                                  QStringLiteral("wiersz 5, kolumna 7, czerwona kula"), 5000);
        // The cell left behind reads empty and is no longer checked.
        QCOMPARE(nameOf(game.cell(41)), QStringLiteral("wiersz 5, kolumna 5, puste"));
        QVERIFY(!accessible(game.cell(41))->state().checked);
        // After the move, the preview balls land on the board; the yellow ball the preview named
        // first shows up in cell 2.
        QTRY_COMPARE_WITH_TIMEOUT(nameOf(game.cell(2)),
                                  QStringLiteral("wiersz 1, kolumna 2, żółta kula"), 5000);

        // Once the score is set to 120, the number follows the label after a colon.
        game.changePosition([](GameRecord& p) { p.score = 120; });
        QCOMPARE(nameOf(game.control("Punkty")), QStringLiteral("Punkty: 120"));
    }

    // A bonus reads its caption and the ball its picture shows; it tells what it is and whether
    // it can be used.
    void bonusesReadTheirCaptionAndState() {
        Game game;
        auto* next = game.control<QToolButton>("Bonus1");
        QCOMPARE(nameOf(next), QStringLiteral("???"));
        QCOMPARE(descriptionOf(next), QStringLiteral("Następne, niedostępny"));
        QVERIFY(accessible(next)->state().disabled);

        // The position is given one super bonus, which is then clicked.
        game.changePosition([](GameRecord& p) { p.bonuses[BonusState::Super] = 1; });
        game.form->show();
        // The single scripted value is taken by a draw made while the super bonus is used, and the
        // expectations below depend on it. Once the script is empty, ScriptedRandom returns the
        // lowest value allowed.
        game.random.script = {3};
        QTest::mouseClick(game.control("SuperBonus"), Qt::LeftButton);
        // Each row gives a bonus's expected name and description after the super bonus. The state
        // word is "dostępny" for one that can be used, "trwa" for one running on its timer (shown
        // as 3:00 in the name), and "niedostępny" for the spent super bonus.
        const struct {
            const char* bonus;
            QString name;
            QString description;
        } expected[] = {
            {"Bonus1", QStringLiteral("Następne"), QStringLiteral("Następne, dostępny")},
            {"Bonus7", QStringLiteral("Usuń, błękitna kula"), QStringLiteral("Usuń, dostępny")},
            {"Bonus5", QStringLiteral("Skasuj x3"), QStringLiteral("Skasuj, dostępny")},
            {"Bonus4", QStringLiteral("x3 - (3:00)"), QStringLiteral("Punkty x3 !!!, trwa")},
            {"Bonus8", QStringLiteral("(3:00), czarna kula"),
             QStringLiteral("Czarna Zastępuje Każdy Kolor !!!, trwa")},
            {"SuperBonus", QStringLiteral("Super Bonus !!!"),
             QStringLiteral("Masz Wszystkie Bonusy !!!, niedostępny")},
        };
        for (const auto& [bonus, name, description] : expected) {
            QCOMPARE(nameOf(game.control(bonus)), name);
            QCOMPARE(descriptionOf(game.control(bonus)), description);
        }
        // Bonus1 was disabled at the start and is enabled now that the super bonus has granted it.
        QVERIFY(!accessible(next)->state().disabled);

        // Clicking the delete bonus arms it: only the state word in its description changes, to
        // "uzbrojony".
        QTest::mouseClick(game.control("Bonus5"), Qt::LeftButton);
        QCOMPARE(descriptionOf(game.control("Bonus5")), QStringLiteral("Skasuj, uzbrojony"));
    }

    // Before it is first earned every bonus shows "???"; its description tells the ten apart,
    // in the words of the language file where one names them: the label the bonus takes its
    // name from, or for a bonus without one its hint.
    void unearnedBonusesTellWhatTheyAre_data() {
        // Each row runs once with the built-in texts and once with the shipped English language
        // file. The last description stays Polish in both rows.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("descriptions");
        QTest::newRow("built-in texts")
            << false
            << QStringList{QStringLiteral("Następne"),
                           QStringLiteral("Inne Kolory"),
                           QStringLiteral("Dwa Ruchy"),
                           QStringLiteral("Cofnij Ruch"),
                           QStringLiteral("Usuń"),
                           QStringLiteral("Skasuj"),
                           QStringLiteral("Punkty x3 !!!"),
                           QStringLiteral("Wystarczą 4 gomki, a nie pięć !!!"),
                           QStringLiteral("Czarna Zastępuje Każdy Kolor !!!"),
                           QStringLiteral("Masz Wszystkie Bonusy !!!")};
        QTest::newRow("English language file")
            << true
            << QStringList{QStringLiteral("Next Balls"),
                           QStringLiteral("New Colours"),
                           QStringLiteral("Two Moves"),
                           QStringLiteral("Undo Move"),
                           QStringLiteral("Remove"),
                           QStringLiteral("Delete"),
                           QStringLiteral("Points x3 !!!"),
                           QStringLiteral("4 balls are enough, not five !!!"),
                           QStringLiteral("Black Replaces Every Colour !!!"),
                           QStringLiteral("Masz Wszystkie Bonusy !!!")};
    }
    void unearnedBonusesTellWhatTheyAre() {
        QFETCH(bool, english);
        QFETCH(QStringList, descriptions);
        // The second argument is a language file path, and an empty one keeps the built-in texts.
        Game game(1024, english ? QFINDTESTDATA("../../lang/english/Dudez.lng") : QString());
        // This list follows the column's top-to-bottom order, the same order
        // bonusColumnReadsTopToBottom expects.
        const QStringList column = {"Bonus1", "Bonus2", "Bonus3", "Bonus9", "Bonus7",
                                    "Bonus5", "Bonus4", "Bonus6", "Bonus8", "SuperBonus"};
        for (qsizetype i = 0; i < column.size(); ++i) {
            auto* bonus = game.control<QToolButton>(column[i]);
            // SuperBonus is left out of the caption check; only its description is compared.
            if (bonus != game.control("SuperBonus")) {
                QCOMPARE(bonus->text(), QStringLiteral("???"));
                QCOMPARE(nameOf(bonus), QStringLiteral("???"));
            }
            // The state word comes out as "niedostępny" even with the English file, so it is not
            // taken from the language file.
            QCOMPARE(descriptionOf(bonus), descriptions[i] + QStringLiteral(", niedostępny"));
        }
    }

    // A screen reader reads the bonus column from its top to its bottom, the order in which the
    // arrow keys go through it.
    void bonusColumnReadsTopToBottom() {
        Game game;
        // The order of the window's accessible children is the order a screen reader walks them.
        QAccessibleInterface* window = accessible(game.form.get());
        QStringList read;
        for (int i = 0; i < window->childCount(); ++i) {
            const QString name = window->child(i)->object()->objectName();
            // Names starting with L belong to labels and are dropped, leaving only the bonus
            // buttons.
            if (name.contains(QStringLiteral("Bonus")) && !name.startsWith(u'L'))
                read << name;
        }
        QCOMPARE(read, (QStringList{"Bonus1", "Bonus2", "Bonus3", "Bonus9", "Bonus7", "Bonus5",
                                    "Bonus4", "Bonus6", "Bonus8", "SuperBonus"}));
    }

    // A screen reader announces a window by its role and its title: the main window is a frame,
    // the score entry a dialog.
    void windowsAnnounceTheirRoleAndTitle() {
        Game game;
        // The score entry window is built with the engine and the main window as its parent,
        // without being shown.
        TFormWpis wpis(*game.engine, game.form.get());
        QAccessibleInterface* main = accessible(game.form.get());
        // QAccessible::Window is the role screen readers present as a frame.
        QCOMPARE(main->role(), QAccessible::Window);
        QCOMPARE(main->text(QAccessible::Name), game.form->windowTitle());
        QAccessibleInterface* entry = accessible(&wpis);
        QCOMPARE(entry->role(), QAccessible::Dialog);
        QCOMPARE(entry->text(QAccessible::Name), wpis.windowTitle());
    }

    // The high-score table takes the focus, reads its cells and cannot be edited.
    void listaIsAReadableTableThatTakesTheFocus() {
        Game game;
        auto* lista = game.control<QTableWidget>("Lista");
        QAccessibleInterface* table = accessible(lista);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Najlepsi"));
        QVERIFY(table->state().focusable);
        QVERIFY(!table->state().disabled);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        // The table has fifteen rows and four columns, whether or not a row holds a real entry.
        QCOMPARE(cells->rowCount(), 15);
        QCOMPARE(cells->columnCount(), 4);
        // Cell texts keep their padding, so a rank or a score reads with its leading spaces, as in
        // "      0" on the last row.
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("   1."));
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Norvik  1"));
        QCOMPARE(cells->cellAt(14, 2)->text(QAccessible::Name), QStringLiteral("      0"));
        // The interface already reports the cell as not editable; the key presses below check that
        // editing is refused in practice.
        QVERIFY(!cells->cellAt(0, 1)->state().editable);

        // The window must be exposed for key events to reach the table.
        game.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
        lista->setFocus();
        lista->setCurrentCell(0, 1);
        // Typing text, then F2, then Return are the usual ways to start or commit an edit, and the
        // cell text afterwards shows that none of them changed it.
        QTest::keyClicks(lista, QStringLiteral("Ala"));
        QTest::keyClick(lista, Qt::Key_F2);
        QTest::keyClick(lista, Qt::Key_Return);
        QCOMPARE(lista->item(0, 1)->text(), QStringLiteral("Norvik  1"));
    }
};

// QTEST_MAIN creates a QApplication here, because the widgets module is included.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
