// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The tracking tick redraws only when the cursor moved and a pupil with it; where motion is
// reported it runs only while the cursor moves, and a slow read catches what goes untold.
// The one-shot redraw draws once.

#include "eyes.h"
#include "fakes.h"

#include <QSignalSpy>
#include <QTest>

using namespace okuvis;
using namespace okuvis::test;

namespace {

// The eyes of a default-size window whose client area starts at (300, 200) on the screen.
struct Fixture : FakeEyes {
    explicit Fixture(bool motionReported = false) {
        cursor.windowOrigin = QPoint(300, 200);
        cursor.reportsMotion = motionReported;
        eyes.setClientSize(201, 199);
    }
    int redrawCount() const { return static_cast<int>(redraws.count()); }

    QSignalSpy redraws{&eyes, &Eyes::pupilsChanged};
};

} // namespace

class EyesTest : public QObject {
    Q_OBJECT

private slots:
    void trackingTicksEveryTenMillisecondsFromTheStart_data() {
        QTest::addColumn<bool>("motionReported");
        QTest::newRow("motion reported") << true;
        QTest::newRow("cursor polled") << false;
    }
    void trackingTicksEveryTenMillisecondsFromTheStart() {
        QFETCH(bool, motionReported);
        Fixture f(motionReported);
        QVERIFY(f.tmreyes.running);
        QCOMPARE(f.tmreyes.intervalMs, 10);
        QVERIFY(!f.tim2.running);
        QVERIFY(!f.safety.running);
    }

    void aCursorRestingAtTheScreenOriginLeavesNoPupils() {
        Fixture f;
        for (int i = 0; i < 5; ++i)
            f.tmreyes.tick();
        QVERIFY(!f.eyes.pupils());
        QCOMPARE(f.redrawCount(), 0);
    }

    void aPolledStillCursorIsReadEachTickAndNeverRedrawn() {
        Fixture f;
        f.cursor.position = QPoint(1300, 299);
        f.tmreyes.tick();
        QCOMPARE(f.redrawCount(), 1);
        f.cursor.reads = 0;
        for (int i = 0; i < 100; ++i)
            f.tmreyes.tick();
        QCOMPARE(f.cursor.reads, 100);
        QCOMPARE(f.redrawCount(), 1);
        QVERIFY(f.tmreyes.running);
        QVERIFY(!f.safety.running);
    }

    void withMotionReportedTheTickStopsWhenTheCursorRests() {
        Fixture f(true);
        f.cursor.position = QPoint(1300, 299);
        f.tmreyes.tick();
        QCOMPARE(f.redrawCount(), 1);
        QVERIFY(f.tmreyes.running);
        QVERIFY(!f.cursor.awaited);
        // Unmoved: motion is awaited, the cursor read once more, and the tick stops.
        f.cursor.reads = 0;
        f.tmreyes.tick();
        QCOMPARE(f.cursor.reads, 2);
        QVERIFY(f.cursor.awaited);
        QVERIFY(!f.tmreyes.running);
        QVERIFY(f.safety.running);
        QCOMPARE(f.safety.intervalMs, 500);
        for (int i = 0; i < 10; ++i)
            f.safety.tick();
        QCOMPARE(f.cursor.reads, 12);
        QCOMPARE(f.redrawCount(), 1);
        QVERIFY(!f.tmreyes.running);
    }

    void aMoveWhileMotionIsAskedForKeepsTheTickGoing() {
        Fixture f(true);
        f.cursor.position = QPoint(1300, 299);
        f.tmreyes.tick();
        f.cursor.movedWhileAsking = QPoint(350, 2000);
        f.tmreyes.tick();
        QCOMPARE(f.eyes.LastCursor(), QPoint(350, 2000));
        QCOMPARE(f.redrawCount(), 2);
        QVERIFY(f.tmreyes.running);
        QVERIFY(!f.safety.running);
    }

    void motionRestartsTheTickAndMovesThePupilsAsPollingWould() {
        Fixture reported(true);
        Fixture polled;
        reported.tmreyes.tick(); // at the origin: nothing to draw, the tick stops
        QVERIFY(!reported.tmreyes.running);
        const QList<QPoint> path{{1300, 299}, {1290, 320}, {700, 900}, {351, 300},
                                 {350, 300},  {0, 0},      {40, 2000}, {900, 10}};
        for (const QPoint& to : path) {
            for (Fixture* f : {&reported, &polled}) {
                f->cursor.move(to);
                f->tmreyes.tick();
            }
            QVERIFY(reported.tmreyes.running);
            QVERIFY(!reported.safety.running);
            QCOMPARE(reported.eyes.LastCursor(), polled.eyes.LastCursor());
            QCOMPARE(reported.eyes.pupils()->left.centre, polled.eyes.pupils()->left.centre);
            QCOMPARE(reported.eyes.pupils()->right.centre, polled.eyes.pupils()->right.centre);
            QCOMPARE(reported.redrawCount(), polled.redrawCount());
        }
        // Resting, the one stops and waits for motion; the other keeps polling.
        for (Fixture* f : {&reported, &polled})
            f->tmreyes.tick();
        QVERIFY(!reported.tmreyes.running);
        QVERIFY(polled.tmreyes.running);
        QVERIFY(!polled.safety.running);
        reported.cursor.move(QPoint(901, 10));
        QVERIFY(reported.tmreyes.running);
        QVERIFY(!reported.safety.running);
    }

    void aCursorMovedWithoutMotionIsCaughtByTheSlowRead() {
        Fixture f(true);
        f.cursor.position = QPoint(1300, 299);
        f.tmreyes.tick();
        f.tmreyes.tick();
        QVERIFY(!f.tmreyes.running);
        // Moved by a program, or while another program held the pointer.
        f.cursor.position = QPoint(-200, 299);
        f.safety.tick();
        QCOMPARE(f.redrawCount(), 2);
        QCOMPARE(f.eyes.LastCursor(), QPoint(-200, 299));
        QVERIFY(f.tmreyes.running);
        QVERIFY(!f.safety.running);
        // The tick goes on while the cursor keeps moving, told or not.
        f.cursor.position = QPoint(-300, 299);
        f.tmreyes.tick();
        QVERIFY(f.tmreyes.running);
        f.tmreyes.tick();
        QVERIFY(!f.tmreyes.running);
        QVERIFY(f.safety.running);
    }

    void aMoveRedrawsOnlyWhereAPupilIsDrawnElsewhere_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("redrawn");
        // The client area starts at (300, 200); the eye centres are at (50.25, 99.5) and
        // (150.75, 99.5) in it.
        QTest::newRow("one pixel, far to the right")
            << QPoint(1300, 299) << QPoint(1301, 299) << false;
        QTest::newRow("further along the eyes' height")
            << QPoint(1300, 299) << QPoint(2300, 299) << false;
        QTest::newRow("one pixel across the left eye's centre")
            << QPoint(350, 300) << QPoint(351, 300) << true;
        QTest::newRow("from the right to below") << QPoint(1300, 299) << QPoint(350, 2000) << true;
    }
    void aMoveRedrawsOnlyWhereAPupilIsDrawnElsewhere() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, redrawn);
        Fixture f;
        f.cursor.position = from;
        f.tmreyes.tick();
        QCOMPARE(f.redrawCount(), 1);
        f.cursor.position = to;
        f.tmreyes.tick();
        QCOMPARE(f.eyes.LastCursor(), to);
        QCOMPARE(f.redrawCount(), redrawn ? 2 : 1);
    }

    void pupilsLookAtTheCursorInClientPixels() {
        Fixture f;
        f.cursor.position = QPoint(1300, 299); // client (1000, 99)
        f.tmreyes.tick();
        QVERIFY(f.eyes.pupils());
        QCOMPARE(qRound(f.eyes.pupils()->left.centre.x() * 100), 7535);
        QCOMPARE(qRound(f.eyes.pupils()->right.centre.x() * 100), 17585);
        QCOMPARE(f.eyes.pupils()->left.drawnAt(), QPoint(75, 109));
    }

    void requestsBeforeTheOneShotTickGiveOneRedraw() {
        Fixture f;
        f.cursor.position = QPoint(400, 300);
        f.tmreyes.tick();
        f.eyes.requestRedraw();
        f.eyes.requestRedraw();
        QVERIFY(f.tim2.running);
        QCOMPARE(f.tim2.intervalMs, 1);
        // The pupils stay where they were drawn: the picture or colour is what changed.
        f.tim2.tick();
        f.tim2.tick();
        QVERIFY(!f.tim2.running);
        QCOMPARE(f.redrawCount(), 2);
        // The one-shot redraw looks at the cursor but leaves the tracking tick's memory alone.
        f.cursor.position = QPoint(1300, 299);
        f.eyes.requestRedraw();
        f.tim2.tick();
        QCOMPARE(f.redrawCount(), 3);
        QCOMPARE(f.eyes.pupils()->left.drawnAt(), QPoint(75, 109));
        QCOMPARE(f.eyes.LastCursor(), QPoint(400, 300));
    }
};

QTEST_GUILESS_MAIN(EyesTest)
#include "eyes_test.moc"
