// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "submissionlimit.h"

#include <QTest>

using namespace gomki::server;
using namespace std::chrono_literals;

class LimitTest : public QObject {
    Q_OBJECT
private slots:
    void anAddressGetsItsShareInAnyMinute();
    void addressesAreCountedApart();
    void zeroLiftsTheLimit();
    void manyAddressesAreForgottenOnceIdle();
};

namespace {
const SubmissionLimit::Clock::time_point start{1h};
} // namespace

void LimitTest::anAddressGetsItsShareInAnyMinute() {
    SubmissionLimit limit(3);
    QVERIFY(limit.admit("10.0.0.1", start));
    QVERIFY(limit.admit("10.0.0.1", start + 20s));
    QVERIFY(limit.admit("10.0.0.1", start + 40s));
    QVERIFY(!limit.admit("10.0.0.1", start + 59s));
    // A refused submission does not count: a minute after the first, one more goes in.
    QVERIFY(limit.admit("10.0.0.1", start + 60s));
    QVERIFY(!limit.admit("10.0.0.1", start + 61s));
    QVERIFY(limit.admit("10.0.0.1", start + 80s));
}

void LimitTest::addressesAreCountedApart() {
    SubmissionLimit limit;
    for (int i = 0; i < SubmissionLimit::DefaultPerMinute; ++i)
        QVERIFY(limit.admit("10.0.0.1", start + i * 1s));
    QVERIFY(!limit.admit("10.0.0.1", start + 30s));
    QVERIFY(limit.admit("::1", start + 30s));
}

void LimitTest::zeroLiftsTheLimit() {
    SubmissionLimit limit(0);
    for (int i = 0; i < 1000; ++i)
        QVERIFY(limit.admit("10.0.0.1", start));
}

void LimitTest::manyAddressesAreForgottenOnceIdle() {
    SubmissionLimit limit(1);
    QVERIFY(limit.admit("busy", start + 50s));
    for (int i = 0; i < 10000; ++i)
        QVERIFY(limit.admit(QString::number(i), start));
    QCOMPARE(limit.addressesKept(), 10001);
    // Past their idle minute, the early addresses go in a sweep once the table has grown enough
    // after the last: then only "busy" and the late ones are left.
    int late = 0;
    while (limit.addressesKept() > late + 1 && late < 30000)
        QVERIFY(limit.admit(QStringLiteral("late%1").arg(late++), start + 70s));
    QCOMPARE(limit.addressesKept(), late + 1);
    // Forgetting idle addresses keeps those still counted.
    QVERIFY(!limit.admit("busy", start + 70s));
    QVERIFY(!limit.admit("late0", start + 71s));
}

QTEST_GUILESS_MAIN(LimitTest)
#include "limit_test.moc"
