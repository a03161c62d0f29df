// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The eyes window as the user meets it: the picture it starts with, its shape, its place, the
// pupils painted over the picture, dragging it and asking for the menu; and the real cursor
// where there is no X11.

#include "eyes.h"
#include "fakes.h"
#include "shapedform.h"
#include "startpicture.h"
#include "widgetcursor.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace okuvis;
using namespace okuvis::test;

namespace {

// Sky is the picture's only colour, so any pixel that differs from it was painted over the picture
// by the window.
const QColor Sky(160, 200, 255);

// The eyes window on a plain sky-blue picture, shown.
struct Window : FakeEyes {
    // The 201 by 199 picture sets the window's size; 15 twips per pixel is the ratio handed to the
    // form.
    Window() {
        QImage picture(201, 199, QImage::Format_RGB32);
        picture.fill(Sky);
        form = std::make_unique<ShapedForm>(eyes, picture, TwipsPerPixel{15, 15});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Reads one client pixel of what the window renders now, with the picture and the pupils
    // together.
    QColor pixel(int x, int y) const { return form->grab().toImage().pixelColor(x, y); }

    std::unique_ptr<ShapedForm> form;
};

} // namespace

class ShapedFormTest : public QObject {
    Q_OBJECT

private slots:
    // What the data folder holds as "normalne.gif": nothing, no picture, the real one in either
    // letter case, or only another picture.
    void startsWithTheNormalPictureOrSaysWhichFileIsMissing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");
        QTest::newRow("no file") << "normalne.gif" << QByteArray() << false;
        QTest::newRow("not a picture")
            << "normalne.gif" << QByteArray("GIF89a, but no more") << false;
        QFile real(QDir(QStringLiteral(OKUVIS_DATA_DIR)).filePath(QStringLiteral("normalne.gif")));
        QVERIFY(real.open(QIODevice::ReadOnly));
        const QByteArray picture = real.readAll();
        QTest::newRow("the program's picture") << "normalne.gif" << picture << true;
        // A file named in capitals must still be found, so the lookup does not depend on letter
        // case.
        QTest::newRow("in capitals") << "NORMALNE.GIF" << picture << true;
        // The real picture under another name does not count; only "normalne.gif" is looked for.
        QTest::newRow("another picture only") << "zolte.gif" << picture << false;
    }
    void startsWithTheNormalPictureOrSaysWhichFileIsMissing() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        QTemporaryDir folder;
        // Empty content means no file is written at all, which is how the "no file" row leaves the
        // folder empty.
        if (!content.isEmpty()) {
            QFile out(QDir(folder.path()).filePath(file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        QStringList told;
        const QImage picture =
            loadStartPicture(folder.path(), [&told](const QString& message) { told << message; });
        if (readable) {
            QCOMPARE(picture.size(), QSize(201, 199));
            QVERIFY(told.isEmpty());
        } else {
            QVERIFY(picture.isNull());
            QCOMPARE(told.size(), 1);
            // The one message must name both the file and the folder, with the folder written in
            // the platform's separators.
            QVERIFY(told[0].contains(QStringLiteral("normalne.gif")));
            QVERIFY(told[0].contains(QDir::toNativeSeparators(folder.path())));
        }
    }

    void opensBorderlessAtTheScreenCorner() {
        Window w;
        QCOMPARE(w.form->size(), QSize(201, 199));
        QCOMPARE(w.form->pos(), QPoint(0, 0));
        QVERIFY(w.form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.eyes.geometry().RightEyeX, 150.75f);
    }

    // A screen reader announces the window by its role: the eyes are the program's main window,
    // a frame named by its title.
    void aScreenReaderAnnouncesAFrameNamedByItsTitle() {
        Window w;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.form.get());
        // The name comes from the window title set by the form.
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Okuvis"));
    }

    void onlyTheEyesBelongToTheWindow_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top-left corner") << QPoint(0, 0) << false;
        // The gap between the eyes is outside the mask, like the picture's corner.
        QTest::newRow("between the eyes") << QPoint(105, 100) << false;
        QTest::newRow("left of the left eye") << QPoint(10, 100) << false;
        QTest::newRow("left eye") << QPoint(50, 100) << true;
        QTest::newRow("right eye") << QPoint(150, 100) << true;
        // The right eye reaches the picture's last column, 200 of 0 to 200.
        QTest::newRow("right eye's right edge") << QPoint(200, 110) << true;
    }
    void onlyTheEyesBelongToTheWindow() {
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        Window w;
        QCOMPARE(w.form->mask().contains(point), inside);
    }

    void pupilsArePaintedWhereTheyLookInTheirColour() {
        Window w;
        // Nothing is painted over the picture until the first tick reads the cursor.
        QCOMPARE(w.pixel(75, 109), Sky); // no pupils before the cursor moves
        // A cursor far to the right, at about eye height, makes both pupils look right: the left
        // pupil lands at x 75 and the right one at 175, while 35 and 135, where they would look
        // left, stay sky.
        w.cursor.position = QPoint(1000, 99);
        w.tmreyes.tick();
        QCOMPARE(w.pixel(75, 109), QColor(Qt::black));
        QCOMPARE(w.pixel(175, 109), QColor(Qt::black));
        QCOMPARE(w.pixel(35, 109), Sky);
        QCOMPARE(w.pixel(135, 109), Sky);

        // The colour change is followed by a redraw request, and tim2's tick paints it; the pupil
        // stays where it was looking and only turns red.
        w.eyes.setPupilColor(0xFF0000);
        w.eyes.requestRedraw();
        w.tim2.tick();
        QCOMPARE(w.pixel(75, 109), QColor(Qt::red));
    }

    void keepingOnTopLeavesTheWindowWhereItIs() {
        Window w;
        w.form->move(40, 30);
        // setOnTop changes the window's flags; after each change the test checks that the window
        // is still shown and still at (40, 30).
        w.form->setOnTop(true);
        QVERIFY(w.form->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w.form->isVisible());
        QCOMPARE(w.form->pos(), QPoint(40, 30));
        w.form->setOnTop(false);
        QVERIFY(!(w.form->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(w.form->pos(), QPoint(40, 30));
    }

    void withoutAWindowMoveOfThePlatformTheWindowFollowsTheMouse() {
        Window w;
        // The press at client (50, 100) sets the grip point of the drag.
        QTest::mousePress(w.form.get(), Qt::LeftButton, {}, QPoint(50, 100));
        // A move to global (80, 120) with the button held keeps the grip under the cursor: (80 -
        // 50, 120 - 100) gives the window's place (30, 20).
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 100), QPointF(80, 120), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(w.form.get(), &move);
        QCOMPARE(w.form->pos(), QPoint(30, 20));
        QTest::mouseRelease(w.form.get(), Qt::LeftButton, {}, QPoint(50, 100));
        // After the release, a move to (90, 130) carries no button and leaves the window where it
        // is.
        QMouseEvent after(QEvent::MouseMove, QPointF(50, 100), QPointF(90, 130), Qt::NoButton,
                          Qt::NoButton, {});
        QApplication::sendEvent(w.form.get(), &after);
        QCOMPARE(w.form->pos(), QPoint(30, 20));
        // The real cursor's client pixels are those of the window's new place.
        WidgetCursor cursor;
        cursor.setWindow(w.form.get());
        // Global (130, 120) minus the window's place (30, 20) gives client (100, 100).
        QCOMPARE(cursor.toClient(QPoint(130, 120)), QPoint(100, 100));
    }

    void withoutX11TheRealCursorIsPolled() {
        WidgetCursor cursor;
        // A false result tells the caller that motion cannot be reported and the cursor must be
        // polled; the callback fails the test if it ever runs.
        QVERIFY(!cursor.awaitMotion([] { QFAIL("no motion can be told here"); }));
    }

    void releasingTheRightButtonAsksForTheMenu() {
        Window w;
        QSignalSpy asked(w.form.get(), &ShapedForm::menuRequested);
        // The middle click and the right press emit nothing; only the right button's release does,
        // with the point in screen coordinates.
        QTest::mouseClick(w.form.get(), Qt::MiddleButton, {}, QPoint(50, 100));
        QTest::mousePress(w.form.get(), Qt::RightButton, {}, QPoint(50, 100));
        QCOMPARE(asked.count(), 0);
        QTest::mouseRelease(w.form.get(), Qt::RightButton, {}, QPoint(50, 100));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked[0][0].toPoint(), w.form->mapToGlobal(QPoint(50, 100)));
    }

    void aCloseRequestEndsTheProgram() {
        Window w;
        // The close is queued so that it runs inside exec below.
        QTimer::singleShot(0, w.form.get(), &QWidget::close);
        QObject guard; // in case the program never ends; the wait ends with the test
        // If closing never ends the event loop, this exits it with 1 after five seconds; the timer
        // belongs to guard, so it dies with this test and cannot end a later one.
        QTimer::singleShot(5000, &guard, [] { QApplication::exit(1); });
        // exec returns 0 only when the close ends the loop, not when the guard does.
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(ShapedFormTest)
#include "tst_shapedform.moc"
