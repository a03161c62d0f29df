// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The real cursor on a real X server: it is where Qt puts it; a device's motion is told once for
// each time it is awaited, also while another program holds the pointer, and a warp not at all;
// the eyes find a cursor that was warped, or moved while another program held the pointer.

#include "eyes.h"
#include "qttimer.h"
#include "shapedform.h"
#include "widgetcursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

using namespace okuvis;

namespace {

// Moves the cursor as a pointing device does, by a few pixels (too few to be accelerated).
void moveByDevice(int dx, int dy) {
    QProcess xdotool;
    // The server, where the test program was given it by "-display" rather than by DISPLAY.
    if (const QString display = qEnvironmentVariable("OKUVIS_TEST_DISPLAY"); !display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        xdotool.setProcessEnvironment(environment);
    }
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove_relative"), QStringLiteral("--"), QString::number(dx),
                   QString::number(dy)});
    QVERIFY(xdotool.waitForFinished());
    QCOMPARE(xdotool.exitCode(), 0);
}

// Another program's hold on the pointer, from construction to destruction.
class PointerGrab {
public:
    PointerGrab() : connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const auto cookie = xcb_grab_pointer(connection_, 0, root, XCB_EVENT_MASK_POINTER_MOTION,
                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                                             XCB_NONE, XCB_CURRENT_TIME);
        xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(connection_, cookie, nullptr);
        grabbed_ = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
    }
    ~PointerGrab() { xcb_disconnect(connection_); }
    bool grabbed() const { return grabbed_; }

private:
    xcb_connection_t* connection_;
    bool grabbed_ = false;
};

// A program timer the test sees start and stop.
class SeenTimer : public QtTimer {
public:
    bool running = false;

    void start(int intervalMs, std::function<void()> onTick) override {
        running = true;
        QtTimer::start(intervalMs, std::move(onTick));
    }
    void stop() override {
        running = false;
        QtTimer::stop();
    }
};

// The program's eyes, real timers and cursor included, on a plain white picture at the screen's
// corner.
struct Program {
    Program() {
        QImage picture(201, 199, QImage::Format_RGB32);
        picture.fill(Qt::white);
        form = std::make_unique<ShapedForm>(eyes, picture, TwipsPerPixel{15, 15});
        cursor.setWindow(form.get());
        form->show();
    }
    // Where the left pupil is drawn; nowhere before the first redraw.
    QPoint leftPupil() const {
        return eyes.pupils() ? eyes.pupils()->left.drawnAt() : QPoint(-1, -1);
    }

    WidgetCursor cursor;
    SeenTimer tmreyes;
    QtTimer tim2;
    SeenTimer safety;
    Eyes eyes{cursor, tmreyes, tim2, safety};
    std::unique_ptr<ShapedForm> form;
};

// Left pupil places: looking far right and far left at the eyes' height, and straight down.
const QPoint LooksRight(75, 109);
const QPoint LooksLeft(35, 109);
const QPoint LooksDown(55, 149);

// Long enough for many slow reads however busy the machine: the wait ends at the first one that
// finds the cursor, and fails only where none comes.
constexpr int SlowReadWait = 20 * Eyes::SafetyInterval;

} // namespace

class RealCursorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void aDevicesMotionIsToldOnceEachTimeAndAWarpNever() {
        WidgetCursor cursor;
        int told = 0;
        QVERIFY(cursor.awaitMotion([&told] { ++told; }));
        QCursor::setPos(300, 300);
        QTest::qWait(300);
        QCOMPARE(told, 0);
        moveByDevice(2, 0);
        moveByDevice(2, 0);
        QTRY_COMPARE(told, 1);
        QTest::qWait(300);
        QCOMPARE(told, 1);
        QVERIFY(cursor.awaitMotion([&told] { told += 10; }));
        moveByDevice(0, 2);
        QTRY_COMPARE(told, 11);
    }

    void aDevicesMotionIsToldWhileAnotherProgramHoldsThePointer() {
        WidgetCursor cursor;
        const PointerGrab grab;
        QVERIFY(grab.grabbed());
        int told = 0;
        QVERIFY(cursor.awaitMotion([&told] { ++told; }));
        moveByDevice(2, 0);
        QTRY_COMPARE(told, 1);
    }

    // The motion's event comes in with the answer to the read, which leaves nothing on the
    // connection to wake the program.
    void aMotionThatCameWithAReadIsToldToo() {
        WidgetCursor cursor;
        int told = 0;
        QVERIFY(cursor.awaitMotion([&told] { ++told; }));
        moveByDevice(2, 0);
        cursor.screenPosition();
        QTRY_COMPARE(told, 1);
    }

    // Also run with the screen scaled by 1.5, where the server's pixels are not Qt's, and with
    // the server named by "-display" instead of DISPLAY.
    void theCursorIsWhereQtSaysItIs() {
        WidgetCursor cursor;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (const QPoint point :
             {screen.topLeft(), QPoint(101, 57), QPoint(333, 211), screen.bottomRight()}) {
            QCursor::setPos(point);
            QTRY_COMPARE(cursor.screenPosition(), QCursor::pos());
        }
    }

    void theEyesFollowADevice() {
        Program p;
        QCursor::setPos(998, 99);
        moveByDevice(2, 0);
        QTRY_COMPARE(p.leftPupil(), LooksRight);
        QCursor::setPos(2, 99);
        moveByDevice(-2, 0);
        QTRY_COMPARE(p.leftPupil(), LooksLeft);
    }

    void aWarpIsSeenByTheSlowRead() {
        Program p;
        QCursor::setPos(1000, 99);
        QTRY_COMPARE(p.leftPupil(), LooksRight);
        // The eyes rest: only the slow read can find a warp now.
        QTRY_VERIFY(!p.tmreyes.running);
        QVERIFY(p.safety.running);
        QCursor::setPos(50, 700);
        QTRY_COMPARE_WITH_TIMEOUT(p.leftPupil(), LooksDown, SlowReadWait);
    }

    void theEyesLookWhereTheCursorWentWhileAnotherProgramHeldIt() {
        Program p;
        QCursor::setPos(1000, 99);
        QTRY_COMPARE(p.leftPupil(), LooksRight);
        {
            const PointerGrab grab;
            QVERIFY(grab.grabbed());
            QCursor::setPos(52, 696);
            moveByDevice(-2, 4);
            QTest::qWait(100);
        }
        QTRY_COMPARE_WITH_TIMEOUT(p.leftPupil(), LooksDown, SlowReadWait);
    }
};

QTEST_MAIN(RealCursorTest)
#include "tst_realcursor.moc"
