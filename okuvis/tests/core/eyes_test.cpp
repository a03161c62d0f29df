// The tracking tick redraws only when the cursor moved; the one-shot redraw draws once.

#include "eyes.h"
#include "fakes.h"

#include <QSignalSpy>
#include <QTest>

using namespace okuvis;
using namespace okuvis::test;

namespace {

// The eyes of a default-size window whose client area starts at (300, 200) on the screen.
struct Fixture {
    Fixture() {
        cursor.windowOrigin = QPoint(300, 200);
        eyes.setClientSize(201, 199);
    }
    FakeCursor cursor;
    FakeTimer tmreyes;
    FakeTimer tim2;
    Eyes eyes{cursor, tmreyes, tim2};
    QSignalSpy redraws{&eyes, &Eyes::pupilsChanged};
};

} // namespace

class EyesTest : public QObject {
    Q_OBJECT

private slots:
    void trackingTicksEveryTenMillisecondsFromTheStart() {
        Fixture f;
        QVERIFY(f.tmreyes.running);
        QCOMPARE(f.tmreyes.intervalMs, 10);
        QVERIFY(!f.tim2.running);
    }

    void aCursorRestingAtTheScreenOriginLeavesNoPupils() {
        Fixture f;
        for (int i = 0; i < 5; ++i)
            f.tmreyes.tick();
        QVERIFY(!f.eyes.pupils());
        QCOMPARE(f.redraws.count(), 0);
    }

    void aStillCursorIsReadEachTickAndNeverRedrawn() {
        Fixture f;
        f.cursor.position = QPoint(1300, 299);
        f.tmreyes.tick();
        QCOMPARE(f.redraws.count(), 1);
        f.cursor.reads = 0;
        for (int i = 0; i < 100; ++i)
            f.tmreyes.tick();
        QCOMPARE(f.cursor.reads, 100);
        QCOMPARE(f.redraws.count(), 1);
    }

    void aMoveOfOnePixelRedrawsOnTheNextTick() {
        Fixture f;
        f.cursor.position = QPoint(1300, 299);
        f.tmreyes.tick();
        f.cursor.position = QPoint(1301, 299);
        f.tmreyes.tick();
        QCOMPARE(f.redraws.count(), 2);
        QCOMPARE(f.eyes.LastCursor(), QPoint(1301, 299));
    }

    void pupilsLookAtTheCursorInClientPixels() {
        Fixture f;
        f.cursor.position = QPoint(1300, 299); // client (1000, 99)
        f.tmreyes.tick();
        QVERIFY(f.eyes.pupils());
        QCOMPARE(qRound(f.eyes.pupils()->left.centre.x() * 100), 7535);
        QCOMPARE(qRound(f.eyes.pupils()->right.centre.x() * 100), 17585);
    }

    void requestsBeforeTheOneShotTickGiveOneRedraw() {
        Fixture f;
        f.cursor.position = QPoint(400, 300);
        f.tmreyes.tick();
        f.eyes.requestRedraw();
        f.eyes.requestRedraw();
        QVERIFY(f.tim2.running);
        QCOMPARE(f.tim2.intervalMs, 1);
        f.cursor.position = QPoint(410, 300);
        f.tim2.tick();
        f.tim2.tick();
        QVERIFY(!f.tim2.running);
        QCOMPARE(f.redraws.count(), 2);
        // The one-shot redraw looks at the cursor but leaves the tracking tick's memory alone,
        // so the next tracking tick redraws as well.
        QCOMPARE(f.eyes.LastCursor(), QPoint(400, 300));
        f.tmreyes.tick();
        QCOMPARE(f.redraws.count(), 3);
    }
};

QTEST_GUILESS_MAIN(EyesTest)
#include "eyes_test.moc"
