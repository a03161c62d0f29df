// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the main window, asked through Qt's accessibility interface as
// an assistive technology asks it.

#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace gomki;

namespace {

QAccessibleInterface* accessible(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (face == nullptr)
        qFatal("%s has no accessible interface", qPrintable(control->objectName()));
    return face;
}

QString nameOf(QWidget* control) {
    return accessible(control)->text(QAccessible::Name);
}

QString descriptionOf(QWidget* control) {
    return accessible(control)->text(QAccessible::Description);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void cellsReadTheirPlaceAndBall_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("name");
        QTest::newRow("red in the middle") << 41 << "wiersz 5, kolumna 5, czerwona kula";
        QTest::newRow("brown top left") << 1 << QStringLiteral("wiersz 1, kolumna 1, brązowa kula");
        QTest::newRow("cyan bottom right")
            << 81 << QStringLiteral("wiersz 9, kolumna 9, błękitna kula");
        QTest::newRow("empty") << 23 << "wiersz 3, kolumna 5, puste";
    }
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
        QCOMPARE(nameOf(game.control("KNowy1")), QStringLiteral("Następna 1: żółta kula"));
        QCOMPARE(nameOf(game.control("LNext")),
                 QStringLiteral("Następne kule: żółta, purpurowa, zielona"));
        QCOMPARE(nameOf(game.control("Punkty")), QStringLiteral("Punkty"));

        QTest::mouseClick(game.cell(41), Qt::LeftButton);
        QVERIFY(accessible(game.cell(41))->state().checked);
        QTest::mouseClick(game.cell(43), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(nameOf(game.cell(43)),
                                  QStringLiteral("wiersz 5, kolumna 7, czerwona kula"), 5000);
        QCOMPARE(nameOf(game.cell(41)), QStringLiteral("wiersz 5, kolumna 5, puste"));
        QVERIFY(!accessible(game.cell(41))->state().checked);
        QTRY_COMPARE_WITH_TIMEOUT(nameOf(game.cell(2)),
                                  QStringLiteral("wiersz 1, kolumna 2, żółta kula"), 5000);

        game.changePosition([](GameRecord& p) { p.score = 120; });
        QCOMPARE(nameOf(game.control("Punkty")), QStringLiteral("Punkty: 120"));
    }

    // A bonus reads its caption, the ball its picture shows, and whether it can be used.
    void bonusesReadTheirCaptionAndState() {
        Game game;
        auto* next = game.control<QToolButton>("Bonus1");
        QCOMPARE(nameOf(next), QStringLiteral("???"));
        QCOMPARE(descriptionOf(next), QStringLiteral("niedostępny"));
        QVERIFY(accessible(next)->state().disabled);

        game.changePosition([](GameRecord& p) { p.bonuses[BonusState::Super] = 1; });
        game.form->show();
        game.random.script = {3};
        QTest::mouseClick(game.control("SuperBonus"), Qt::LeftButton);
        const struct {
            const char* bonus;
            QString name;
            QString description;
        } expected[] = {
            {"Bonus1", QStringLiteral("Następne"), QStringLiteral("dostępny")},
            {"Bonus7", QStringLiteral("Usuń, błękitna kula"), QStringLiteral("dostępny")},
            {"Bonus5", QStringLiteral("Skasuj x3"), QStringLiteral("dostępny")},
            {"Bonus4", QStringLiteral("x3 - (3:00)"), QStringLiteral("trwa")},
            {"Bonus8", QStringLiteral("(3:00), czarna kula"), QStringLiteral("trwa")},
            {"SuperBonus", QStringLiteral("Super Bonus !!!"), QStringLiteral("niedostępny")},
        };
        for (const auto& [bonus, name, description] : expected) {
            QCOMPARE(nameOf(game.control(bonus)), name);
            QCOMPARE(descriptionOf(game.control(bonus)), description);
        }
        QVERIFY(!accessible(next)->state().disabled);

        QTest::mouseClick(game.control("Bonus5"), Qt::LeftButton);
        QCOMPARE(descriptionOf(game.control("Bonus5")), QStringLiteral("uzbrojony"));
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
        QCOMPARE(cells->rowCount(), 15);
        QCOMPARE(cells->columnCount(), 4);
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("   1."));
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Norvik  1"));
        QCOMPARE(cells->cellAt(14, 2)->text(QAccessible::Name), QStringLiteral("      0"));
        QVERIFY(!cells->cellAt(0, 1)->state().editable);

        game.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
        lista->setFocus();
        lista->setCurrentCell(0, 1);
        QTest::keyClicks(lista, QStringLiteral("Ala"));
        QTest::keyClick(lista, Qt::Key_F2);
        QTest::keyClick(lista, Qt::Key_Return);
        QCOMPARE(lista->item(0, 1)->text(), QStringLiteral("Norvik  1"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
