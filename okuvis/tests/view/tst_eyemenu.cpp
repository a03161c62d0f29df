// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The popup menu on a data folder of real and broken pictures: its entries and check marks,
// choosing pictures, the colour dialog, and keeping the window on top.

#include "eyemenu.h"
#include "eyes.h"
#include "fakes.h"
#include "messagebox.h"
#include "shapedform.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace okuvis;
using namespace okuvis::test;

namespace {

// The eyes window with its menu over a folder holding two of the program's pictures, one file
// that is no picture, and a name with an ampersand.
struct Menu : FakeEyes {
    // Two real pictures are copied and two files that hold text are made before the window and the
    // menu exist; "tom & jerry" tests an ampersand, which QAction text takes as a shortcut marker.
    Menu() {
        const QDir pictures(QStringLiteral(OKUVIS_DATA_DIR));
        QFile::copy(pictures.filePath(QStringLiteral("normalne.gif")), path("normalne.gif"));
        QFile::copy(pictures.filePath(QStringLiteral("zolte.gif")), path("zolte.gif"));
        for (const char* name : {"broken.gif", "tom & jerry.gif"}) {
            QFile file(path(name));
            file.open(QIODevice::WriteOnly);
            file.write("not a picture");
        }
        // Default TwipsPerPixel is 15 by 15, the designed size; the form is shown before the menu
        // is built on it.
        form = std::make_unique<ShapedForm>(eyes, QImage(path("normalne.gif")), TwipsPerPixel{});
        form->show();
        menu = std::make_unique<EyeMenu>(eyes, *form, folder.path());
    }
    QString path(const char* name) const {
        return QDir(folder.path()).filePath(QLatin1String(name));
    }
    // The menu's actions are found by object name: z0, z1 and on for the pictures, and zmokuvis,
    // kk and alwaysontop for the commands.
    QAction* action(const QString& name) const { return menu->mnuMain().findChild<QAction*>(name); }
    QStringList entries() const {
        QStringList result;
        // Stops at the first k with no action named z<k>, so the picture entries must be numbered
        // without gaps from z0.
        for (int k = 0; QAction* z = action(QStringLiteral("z%1").arg(k)); ++k)
            result << (z->isChecked() ? z->text() + QStringLiteral(" *") : z->text());
        return result;
    }
    // Grabs the window as drawn; (50, 100) lies near the left eye's centre, where a change of
    // picture shows.
    QColor pixel(int x, int y) const { return form->grab().toImage().pixelColor(x, y); }

    // Declared first, so the form and the menu are destroyed before the folder goes.
    QTemporaryDir folder;
    std::unique_ptr<ShapedForm> form;
    std::unique_ptr<EyeMenu> menu;
};

} // namespace

class EyeMenuTest : public QObject {
    Q_OBJECT

    // The user's settings folder, shared by every Qt program of the user.
    QTemporaryDir config_;

private slots:
    // Runs before every test, so each QSettings file, the one Qt programs share included, lands in
    // the temporary folder and never in the user's own.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }

    void menuHoldsItsCommandsAndOneEntryPerPicture() {
        Menu m;
        QStringList items;
        for (QAction* item : m.menu->mnuMain().actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        // Separators appear as "-"; the check below needs the list in exactly this order.
        QCOMPARE(items, (QStringList{"&Zmień okuvis", "&Zmień kolor gałek", "Zawsze na wierzchu",
                                     "O programie", "-", "Koniec"}));
        // The ampersand comes doubled, the form in which an action text shows one literal "&".
        QCOMPARE(m.entries(), (QStringList{"Broken", "Normalne *", "Tom && Jerry", "Zolte"}));
        QVERIFY(!m.action(QStringLiteral("alwaysontop"))->isChecked());
    }

    void choosingAPictureShowsItAndMovesTheMark() {
        Menu m;
        const QColor before = m.pixel(50, 100);
        // z3 is "Zolte", the last entry in sorted order.
        m.action(QStringLiteral("z3"))->trigger();
        QCOMPARE(m.entries(), (QStringList{"Broken", "Normalne", "Tom && Jerry", "Zolte *"}));
        QVERIFY(m.pixel(50, 100) != before);
        QVERIFY(m.tim2.running);
    }

    // The 300 files are made after the menu, yet once the submenu pops up it holds 4 + 300 = 304
    // entries, z0 to z303, with "Zolte" sorted last.
    void hundredsOfPicturesScrollInOneMenuOnTheScreen() {
        Menu m;
        for (int i = 0; i < 300; ++i) {
            QFile file(
                m.path(qPrintable(QStringLiteral("oko %1.gif").arg(i, 3, 10, QLatin1Char('0')))));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QMenu* zmokuvis = m.action(QStringLiteral("zmokuvis"))->menu();
        zmokuvis->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(zmokuvis));
        // One column, however long: columns side by side would run off the screen.
        QAction* last = m.action(QStringLiteral("z303"));
        // Same left edge for the first and the last entry: a single column.
        QCOMPARE(zmokuvis->actionGeometry(last).left(),
                 zmokuvis->actionGeometry(m.action(QStringLiteral("z0"))).left());
        // The last entry is reached by scrolling.
        QTest::keyClick(zmokuvis, Qt::Key_End);
        QCOMPARE(zmokuvis->activeAction(), last);
        QCOMPARE(last->text(), QStringLiteral("Zolte"));
    }

    void aBrokenPictureIsReportedAndNothingChanges() {
        Menu m;
        const QColor before = m.pixel(50, 100);
        QString text;
        // Queued before the trigger, since the message box is modal and the trigger returns only
        // once the box is closed.
        answerNextMessageBox(&text);
        m.action(QStringLiteral("z0"))->trigger();
        QVERIFY2(text.contains(QStringLiteral("broken.gif")), qPrintable(text));
        QCOMPARE(m.entries(), (QStringList{"Broken", "Normalne *", "Tom && Jerry", "Zolte"}));
        QCOMPARE(m.pixel(50, 100), before);
        QVERIFY(m.form->isVisible());
    }

    // The first dialog offers black, not the shared value, and the file keeps its one key
    // unchanged, so the program neither reads nor writes Qt's shared custom colours.
    void theColourDialogKeepsItsCustomColoursForTheRunOnly() {
        // Custom colours another Qt program left in the user's settings.
        const QString shared = QDir(config_.path()).filePath(QStringLiteral("QtProject.conf"));
        const QString key = QStringLiteral("Qt/customColors/0");
        QSettings(shared, QSettings::IniFormat).setValue(key, 0xFF123456u);
        Menu m;
        QList<QColor> offered;
        // Queued for the same reason as a message box: records custom colour 0 as the dialog
        // offers it, sets a new custom colour, picks the colour and accepts.
        const auto answer = [&offered](QColor colour, QColor custom) {
            QTimer::singleShot(0, [&offered, colour, custom] {
                auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                offered << QColorDialog::customColor(0);
                QColorDialog::setCustomColor(0, custom);
                dialog->setCurrentColor(colour);
                dialog->accept();
            });
        };
        answer(Qt::red, Qt::green);
        m.action(QStringLiteral("kk"))->trigger();
        answer(Qt::blue, Qt::yellow);
        m.action(QStringLiteral("kk"))->trigger();
        // Black at first, then the green the first dialog left: the custom colours carry from one
        // dialog to the next within the run.
        QCOMPARE(offered, (QList<QColor>{Qt::black, Qt::green}));
        // 0x0000FF is the blue chosen in the second dialog.
        QCOMPARE(m.eyes.PupilColor(), 0x0000FFu);
        const QSettings after(shared, QSettings::IniFormat);
        QCOMPARE(after.allKeys(), QStringList{key});
        QCOMPARE(after.value(key).toUInt(), 0xFF123456u);
        // The process's own settings go to the user's folder again once the dialog is closed.
        for (auto [format, suffix] :
             {std::pair{QSettings::NativeFormat, "conf"}, std::pair{QSettings::IniFormat, "ini"}})
            QCOMPARE(QSettings(format, QSettings::UserScope, QStringLiteral("Norvik"),
                               QStringLiteral("Okuvis"))
                         .fileName(),
                     QDir(config_.path()).filePath(QStringLiteral("Norvik/Okuvis.") + suffix));
    }

    void keepOnTopIsCheckedAndLeavesTheWindowInPlace() {
        Menu m;
        m.action(QStringLiteral("alwaysontop"))->trigger();
        QVERIFY(m.action(QStringLiteral("alwaysontop"))->isChecked());
        // The flag is read from the native window handle; the position staying at (0, 0) shows the
        // change did not move the window.
        QVERIFY(m.form->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(m.form->pos(), QPoint(0, 0));
        m.action(QStringLiteral("alwaysontop"))->trigger();
        QVERIFY(!m.action(QStringLiteral("alwaysontop"))->isChecked());
        QVERIFY(!(m.form->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
    }

    void itemsAreChosenWithTheLeftButtonOnly() {
        Menu m;
        QMenu& menu = m.menu->mnuMain();
        // The menu must be shown and exposed before clicks reach its items.
        menu.popup(QPoint(50, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QAction* alwaysontop = m.action(QStringLiteral("alwaysontop"));
        const QPoint item = menu.actionGeometry(alwaysontop).center();
        // Hovering first makes the item active, so only the button decides whether it is chosen.
        QTest::mouseMove(&menu, item);
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(&menu, button, {}, item);
            QVERIFY(!alwaysontop->isChecked());
            // Right and middle clicks neither check the item nor close the menu.
            QVERIFY(menu.isVisible());
        }
        QTest::mouseClick(&menu, Qt::LeftButton, {}, item);
        QVERIFY(alwaysontop->isChecked());
        QVERIFY(!menu.isVisible());
    }
};

// Full application main: the widgets, menus and dialogs need a QApplication.
QTEST_MAIN(EyeMenuTest)
#include "tst_eyemenu.moc"
