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
    void addressesOfOneNetworkAreOne_data();
    void addressesOfOneNetworkAreOne();
    void aFloodOfAddressesStaysWithinTheBound();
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
    const QString busy = QStringLiteral("192.0.2.1");
    const auto early = [](int i) { return QStringLiteral("10.0.%1.%2").arg(i / 256).arg(i % 256); };
    const auto late = [](int i) { return QStringLiteral("2001:db8:%1::1").arg(i, 0, 16); };
    QVERIFY(limit.admit(busy, start + 50s));
    for (int i = 0; i < 10000; ++i)
        QVERIFY(limit.admit(early(i), start));
    QCOMPARE(limit.addressesKept(), 10001);
    // Past their idle minute, the early addresses go once the table is full: then only the busy
    // address and the late ones are left.
    int lates = 0;
    while (limit.addressesKept() > lates + 1 && lates < 30000)
        QVERIFY(limit.admit(late(lates++), start + 70s));
    QCOMPARE(limit.addressesKept(), lates + 1);
    // Forgetting idle addresses keeps those still counted.
    QVERIFY(!limit.admit(busy, start + 70s));
    QVERIFY(!limit.admit(late(0), start + 71s));
}

// An IPv6 address is counted by its /64, the network of one subscriber; IPv4 by the whole
// address, however it is written.
void LimitTest::addressesOfOneNetworkAreOne_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("IPv6, one /64") << "2001:db8:1:2::1"
                                   << "2001:db8:1:2:ffff:ffff:ffff:ffff" << true;
    QTest::newRow("IPv6, written otherwise") << "2001:DB8:1:2::1"
                                             << "2001:0db8:0001:0002:0:0:0:9" << true;
    QTest::newRow("IPv6, link-local with its interface") << "fe80::1%eth0"
                                                         << "fe80::2" << true;
    QTest::newRow("IPv6, the next /64") << "2001:db8:1:2::1"
                                        << "2001:db8:1:3::1" << false;
    QTest::newRow("IPv4 as IPv6") << "10.0.0.1"
                                  << "::ffff:10.0.0.1" << true;
    QTest::newRow("IPv4, the next address") << "10.0.0.1"
                                            << "10.0.0.2" << false;
    QTest::newRow("IPv4 beside IPv6 ::/64") << "::1"
                                            << "::ffff:0.0.0.1" << false;
    QTest::newRow("not addresses") << "unknown"
                                   << "" << true;
}

void LimitTest::addressesOfOneNetworkAreOne() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    SubmissionLimit limit(2);
    QVERIFY(limit.admit(first, start));
    QVERIFY(limit.admit(first, start + 1s));
    QCOMPARE(limit.admit(second, start + 2s), !same);
    QCOMPARE(limit.addressesKept(), same ? 1 : 2);
    QCOMPARE(AddressKey::of(first) == AddressKey::of(second), same);
}

// Addresses never seen before, as many as a holder of a /48 or a botnet has: the table stays
// within its bound, and the oldest make room, while the latest stay counted.
void LimitTest::aFloodOfAddressesStaysWithinTheBound() {
    SubmissionLimit limit(1);
    const qsizetype flood = 3 * SubmissionLimit::DefaultAddresses;
    const auto address = [](qsizetype i) {
        return i % 2
                   ? QStringLiteral("2001:db8:%1:%2::1").arg(i >> 16, 0, 16).arg(i & 0xffff, 0, 16)
                   : QStringLiteral("10.%1.%2.%3").arg(i >> 16).arg(i >> 8 & 0xff).arg(i & 0xff);
    };
    qsizetype most = 0;
    for (qsizetype i = 0; i < flood; ++i) {
        QVERIFY(limit.admit(address(i), start + i * 1ms));
        most = std::max(most, limit.addressesKept());
    }
    QCOMPARE(most, SubmissionLimit::DefaultAddresses);
    QVERIFY(!limit.admit(address(flood - 1), start + flood * 1ms));
    QVERIFY(!limit.admit(address(flood - SubmissionLimit::DefaultAddresses + 1), start + 50s));
    QVERIFY(limit.admit(address(0), start + 50s));
}

QTEST_GUILESS_MAIN(LimitTest)
#include "limit_test.moc"
