// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The score-entry window on the real main window: opened by a game that ends with a score for
// the table, confirmed by Enter or OK, dismissed any other way.

#include "tformwpis.h"
#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace gomki;

class TestTFormWpis : public QObject {
    Q_OBJECT

private:
    // A game with a score of 800 ends by RESTART: the entry opens over the new game.
    struct Entry {
        Game game;
        TFormWpis wpis{*game.engine, game.form.get()};

        Entry() {
            game.changePosition([](GameRecord& p) { p.score = 800; });
            game.form->show();
        }
        void endTheGame() { QTest::mouseClick(game.control("BRestart"), Qt::LeftButton); }
        QLineEdit* edit(const char* name) const {
            return wpis.findChild<QLineEdit*>(QLatin1String(name));
        }
        QString listed(int row, int column) const {
            return game.control<QTableWidget>("Lista")->item(row - 1, column)->text();
        }
    };

private slots:
    void entryOpensOverTheNewGameWithItsTexts() {
        Entry e;
        QVERIFY(!e.wpis.isVisible());
        e.endTheGame();
        QVERIFY(e.wpis.isVisible());
        QCOMPARE(e.wpis.windowModality(), Qt::ApplicationModal);
        QVERIFY(e.wpis.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(e.wpis.size(), QSize(258, 89));
        QCOMPARE(e.wpis.windowTitle(), QStringLiteral("Gratulacje - Masz \"Wpis\""));
        QCOMPARE(e.wpis.findChild<QLabel*>(QStringLiteral("LCountry"))->text(),
                 QStringLiteral("Kraj:"));
        QCOMPARE(e.wpis.findChild<QLabel*>(QStringLiteral("LInsName"))->text(),
                 QStringLiteral("Wprowadź Imię:"));
        QCOMPARE(e.edit("ECountry")->text(), QStringLiteral("POLAND"));
        QCOMPARE(e.edit("Edit1")->maxLength(), 15);
        QCOMPARE(e.game.control<QLabel>("Punkty")->text(), QStringLiteral("800"));
        QCOMPARE(e.game.engine->score(), 0);
    }

    // A language file's texts for the entry window reach it: the window copies them from the
    // main window's hidden labels after the file has been read.
    void translatedTextsShowOnTheEntryWindow() {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("Dudez.lng")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("CLTitleWpis=Well done!\r\nCLCountry=Country:\r\nCLInsName=Your name:\r\n");
        file.close();
        Game game(1024, file.fileName());
        TFormWpis wpis{*game.engine, game.form.get()};
        QCOMPARE(wpis.windowTitle(), QStringLiteral("Well done!"));
        QCOMPARE(wpis.findChild<QLabel*>(QStringLiteral("LCountry"))->text(),
                 QStringLiteral("Country:"));
        QCOMPARE(wpis.findChild<QLabel*>(QStringLiteral("LInsName"))->text(),
                 QStringLiteral("Your name:"));
    }

    void enterAndOkConfirm_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("OK") << false;
    }
    void enterAndOkConfirm() {
        QFETCH(bool, byEnter);
        Entry e;
        e.endTheGame();
        QTest::keyClicks(e.edit("Edit1"), QStringLiteral("Ala"));
        if (byEnter)
            QTest::keyClick(e.edit("Edit1"), Qt::Key_Return);
        else
            QTest::mouseClick(e.wpis.findChild<QPushButton*>(QStringLiteral("Button1")),
                              Qt::LeftButton);
        QVERIFY(!e.wpis.isVisible());
        QCOMPARE(e.listed(1, 1), QStringLiteral("Ala"));
        QCOMPARE(e.listed(1, 2), QStringLiteral("    800"));
        QCOMPARE(e.game.control<QLabel>("Punkty")->text(), QStringLiteral("0"));
        QVERIFY(e.game.control("BSend")->isEnabled());
        QVERIFY(e.game.registry.value(QString(), QStringLiteral("WWWScore")));
    }

    // The boxes take what the score server reads back as typed: the letters and signs of
    // Windows-1250, not those of another script, nor a format character.
    void theBoxesTakeWhatARecordCarries() {
        Entry e;
        e.endTheGame();
        QLineEdit* name = e.edit("Edit1");
        for (const QString& typed : {QStringLiteral("Ż"), QStringLiteral("Ж"), QStringLiteral("ó"),
                                     QStringLiteral("\u202E"), QStringLiteral("€"),
                                     QStringLiteral("ӏ"), QStringLiteral("ł")}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(name, &press);
        }
        QCOMPARE(name->text(), QStringLiteral("Żó€ł"));
        name->insert(QStringLiteral("Иван"));
        QCOMPARE(name->text(), QStringLiteral("Żó€ł"));
        e.edit("ECountry")->insert(QStringLiteral("\u200B"));
        QCOMPARE(e.edit("ECountry")->text(), QStringLiteral("POLAND"));
    }

    // Closed without confirming: nothing goes into the table; the texts typed stay for the next
    // entry.
    void closedOtherwiseEntersNothingAndKeepsTheTexts() {
        Entry e;
        e.endTheGame();
        QTest::keyClicks(e.edit("Edit1"), QStringLiteral("Ola"));
        e.wpis.close();
        QVERIFY(!e.wpis.isVisible());
        QCOMPARE(e.listed(1, 1), QStringLiteral("Norvik  1"));
        QVERIFY(!e.game.registry.keyExists(QString()));
        QCOMPARE(e.game.control<QLabel>("Punkty")->text(), QStringLiteral("800"));

        GameRecord position = e.game.engine->record();
        position.score = 900;
        e.game.engine->restore(position);
        e.endTheGame();
        QVERIFY(e.wpis.isVisible());
        QCOMPARE(e.edit("Edit1")->text(), QStringLiteral("Ola"));
    }
};

QTEST_MAIN(TestTFormWpis)
#include "tst_tformwpis.moc"
