// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes.h"
#include "scheduler.h"

#include <QTest>

using namespace gomki;

// The scheduler alone: input and ticks recorded by name with the time they ran at.
class SchedulerTest : public QObject {
    Q_OBJECT

private slots:
    void inputHeldBehindASoundRunsBeforeATickDueMeanwhile();
    void twoTimersDueAtOnceTickInTheirOrder();
    void aLateTickIsNotMadeUpFor();
    void aTimerStartedAfterASoundCountsFromItsEnd();
    void inputWaitsForTheMovingBallAndRunsAsItStops();
};

namespace {

struct Recorder {
    ManualClock clock{0};
    QStringList log;
    Scheduler scheduler{
        clock, [this](TimerId id) {
            log << QStringLiteral("tick %1 at %2").arg(static_cast<int>(id) + 1).arg(clock.now);
        }};

    void input(const QString& name, int soundMs = 0) {
        scheduler.input([this, name, soundMs] {
            log << QStringLiteral("%1 at %2").arg(name).arg(clock.now);
            scheduler.wait(soundMs);
        });
    }
    void advanceTo(qint64 ms) {
        clock.now = ms;
        scheduler.runDue();
    }
};

} // namespace

// A click plays a 500 ms sound; a second click and a tick of the vanish step fall due while it
// plays. The held click goes first, then the tick, both once the sound has ended.
void SchedulerTest::inputHeldBehindASoundRunsBeforeATickDueMeanwhile() {
    Recorder r;
    r.scheduler.input([&r] {
        r.scheduler.start(TimerId::Timer4);
        r.scheduler.wait(0);
    });
    r.advanceTo(100);
    r.input(QStringLiteral("sound"), 500);
    r.advanceTo(300);
    r.input(QStringLiteral("held"));
    QCOMPARE(r.scheduler.msUntilNextEvent(), 300);
    r.advanceTo(599);
    QCOMPARE(r.log, QStringList{QStringLiteral("sound at 100")});
    r.advanceTo(600);
    // The held click runs at the sound's end; the tick due at 400 follows it.
    QCOMPARE(r.log, (QStringList{QStringLiteral("sound at 100"), QStringLiteral("held at 600"),
                                 QStringLiteral("tick 4 at 600")}));
}

void SchedulerTest::twoTimersDueAtOnceTickInTheirOrder() {
    Recorder r;
    r.scheduler.input([&r] {
        r.scheduler.start(TimerId::Timer5);
        r.scheduler.start(TimerId::Timer2);
        r.scheduler.start(TimerId::Timer3);
    });
    r.advanceTo(1000);
    QCOMPARE(r.log, (QStringList{QStringLiteral("tick 2 at 1000"), QStringLiteral("tick 3 at 1000"),
                                 QStringLiteral("tick 5 at 1000")}));
    QCOMPARE(r.scheduler.msUntilNextEvent(), 1000);
}

// A tick held up by a 2500 ms sound comes once, late, and the next one a full interval after it.
void SchedulerTest::aLateTickIsNotMadeUpFor() {
    Recorder r;
    r.scheduler.input([&r] { r.scheduler.start(TimerId::Timer2); });
    r.advanceTo(500);
    r.input(QStringLiteral("clap"), 2500);
    r.advanceTo(3000);
    QCOMPARE(r.log, (QStringList{QStringLiteral("clap at 500"), QStringLiteral("tick 2 at 3000")}));
    r.log.clear();
    r.advanceTo(3999);
    QVERIFY(r.log.isEmpty());
    r.advanceTo(4000);
    QCOMPARE(r.log, QStringList{QStringLiteral("tick 2 at 4000")});
}

void SchedulerTest::aTimerStartedAfterASoundCountsFromItsEnd() {
    Recorder r;
    r.scheduler.input([&r] {
        r.scheduler.wait(450);
        r.scheduler.start(TimerId::Timer1);
    });
    QCOMPARE(r.scheduler.msUntilNextEvent(), 510);
    r.scheduler.stop(TimerId::Timer1);
    QCOMPARE(r.scheduler.msUntilNextEvent(), -1);
}

// A ball moves from 0 to 1200 ms, a countdown runs. Input that may change the game waits for the
// ball and runs inside the handler that stops it, between the landing and the outcome; a sound
// runs at once; the countdown's tick due at 1000 waits too, and the next one keeps the beat.
void SchedulerTest::inputWaitsForTheMovingBallAndRunsAsItStops() {
    ManualClock clock{0};
    QStringList log;
    Scheduler* s = nullptr;
    Scheduler scheduler{
        clock, [&](TimerId id) {
            if (id != TimerId::Timer1) {
                log << QStringLiteral("tick %1 at %2").arg(static_cast<int>(id) + 1).arg(clock.now);
            } else if (clock.now >= 1200) {
                log << QStringLiteral("lands");
                s->stop(TimerId::Timer1);
                log << QStringLiteral("outcome");
            }
        }};
    s = &scheduler;
    const auto input = [&](const QString& name, Scheduler::WhileMoving whileMoving) {
        scheduler.input(
            [&log, &clock, name] { log << QStringLiteral("%1 at %2").arg(name).arg(clock.now); },
            whileMoving);
    };
    scheduler.input([&scheduler] {
        scheduler.start(TimerId::Timer1);
        scheduler.start(TimerId::Timer2);
    });
    clock.now = 100;
    input(QStringLiteral("bonus"), Scheduler::WhileMoving::Waits);
    input(QStringLiteral("sound"), Scheduler::WhileMoving::Runs);
    input(QStringLiteral("second bonus"), Scheduler::WhileMoving::Waits);
    QCOMPARE(log, QStringList{QStringLiteral("sound at 100")});
    for (clock.now = 100; clock.now < 1999; clock.now += 10) {
        scheduler.runDue();
    }
    clock.now = 1999;
    scheduler.runDue();
    QCOMPARE(log,
             (QStringList{QStringLiteral("sound at 100"), QStringLiteral("lands"),
                          QStringLiteral("bonus at 1200"), QStringLiteral("second bonus at 1200"),
                          QStringLiteral("outcome"), QStringLiteral("tick 2 at 1200")}));
    QCOMPARE(scheduler.msUntilNextEvent(), 1);
    clock.now = 2000;
    scheduler.runDue();
    QCOMPARE(log.last(), QStringLiteral("tick 2 at 2000"));
}

QTEST_GUILESS_MAIN(SchedulerTest)
#include "scheduler_test.moc"
