// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box: its texts and layout, closing by keyboard, and the home page button.

#include "about.h"
#include "frmabout.h"
#include "messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace okuvis;
using namespace okuvis::test;

// Each test gives FrmAbout an opener lambda instead of the desktop browser, so no real page opens;
// the lambda's return value decides whether the box reports a failure.
class FrmAboutTest : public QObject {
    Q_OBJECT

private slots:
    void showsTitleVersionAndButtonsWhereDesigned() {
        FrmAbout about([](const QUrl&) { return true; });
        QCOMPARE(about.windowTitle(), QStringLiteral("Okuvis"));
        // At 15 twips per pixel, the box's 5730 by 3555 twips come to 382 by 237 pixels, and OK's
        // 4245, 2625, 1260 and 345 twips come to 283, 175, 84 and 23.
        QCOMPARE(about.size(), QSize(382, 237));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
                 QStringLiteral("Okuvis"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Wersja 1.0.0"));
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("lblDescription"))
                    ->text()
                    .endsWith(QStringLiteral("źrenice \"patrzą\" się na kursor myszy :-)")));
        QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->geometry(),
                 QRect(283, 175, 84, 23));
        QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(),
                 QStringLiteral("WWW"));
    }

    void opensInTheMiddleOfTheScreen() {
        FrmAbout about([](const QUrl&) { return true; });
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QPoint offCentre =
            about.frameGeometry().center() - about.screen()->geometry().center();
        // Halving an odd leftover rounds down, so the two centres may differ by one pixel; if they
        // differ by more, the message shows both offsets.
        QVERIFY2(offCentre.manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void enterAndEscapeCloseItAtOnce_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscapeCloseItAtOnce() {
        QFETCH(int, key);
        FrmAbout about([](const QUrl&) { return true; });
        about.show();
        // The box must be active before its focus widget can be read; cmdOK gets the focus in the
        // constructor.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(),
                 about.findChild<QPushButton*>(QStringLiteral("cmdOK")));
        // Enter presses the default button, OK, which accepts the dialog, and Escape rejects it;
        // either one hides the box before keyClick returns.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!about.isVisible());
    }

    void wwwOpensTheHomePageEachTimeAndStaysOpen() {
        QList<QUrl> opened;
        FrmAbout about([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        auto* www = about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        QTest::mouseClick(www, Qt::LeftButton);
        QTest::mouseClick(www, Qt::LeftButton);
        // Enter presses the button that has the focus; OK only while no other button has it.
        www->setFocus();
        QTest::keyClick(www, Qt::Key_Return);
        // Two clicks and one Enter on the focused WWW button open the same address three times,
        // and none of them closes the box.
        QCOMPARE(opened, (QList<QUrl>{QUrl(HomePage), QUrl(HomePage), QUrl(HomePage)}));
        QVERIFY(about.isVisible());
    }

    void aBrowserThatCannotStartIsReportedAndTheBoxStays() {
        FrmAbout about([](const QUrl&) { return false; });
        about.show();
        QString text;
        // A failed opening shows a modal warning; its words reach text through
        // answerNextMessageBox, and the box must still be visible afterwards.
        answerNextMessageBox(&text);
        QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo")),
                          Qt::LeftButton);
        QVERIFY2(text.contains(QString::fromLatin1(HomePage)), qPrintable(text));
        QVERIFY(about.isVisible());
    }
};

QTEST_MAIN(FrmAboutTest)
#include "tst_frmabout.moc"
