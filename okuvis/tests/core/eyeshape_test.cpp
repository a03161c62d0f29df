// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's shape: the two outlines scaled to the screen with rounding half to even.

#include "eyeshape.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace okuvis;

namespace {

// The outline as text, "x,y" per vertex separated by spaces, for a checksum.
template <std::size_t N> QByteArray sha256(const std::array<QPoint, N>& outline) {
    QStringList vertices;
    for (const QPoint& p : outline)
        vertices << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return QCryptographicHash::hash(vertices.join(u' ').toLatin1(), QCryptographicHash::Sha256)
        .toHex();
}

} // namespace

class EyeShapeTest : public QObject {
    Q_OBJECT

private slots:
    // Checksums of the outlines as drawn, made from the drawing's vertex lists apart from this
    // code, so that a mistyped vertex shows.
    void theOutlinesAreTheDrawnOnes() {
        QCOMPARE(sha256(LeftEyeOutline),
                 QByteArray("f867d5185ca0299a0a946fb302e0c9fe11db0b6fb19d96183601fbb796c7556e"));
        QCOMPARE(sha256(RightEyeOutline),
                 QByteArray("5ec9b11537f1df013f6697bdf5a2b1fe7973c49f0e9541c34c7c3b1885e1e855"));
        // The upper halves lie 105 pixels apart; the lower ones do not.
        for (int i = 0; i <= 44; ++i)
            QCOMPARE(RightEyeOutline[i], LeftEyeOutline[i] + QPoint(105, 0));
        QVERIFY(RightEyeOutline[45] != LeftEyeOutline[45] + QPoint(105, 0));
    }

    void atFifteenTwipsPerPixelTheOutlinesAreTheTables() {
        const EyeRegion region = BuildEyeRegion(1, 1, 0, 0, {15, 15});
        QCOMPARE(region.left, QList<QPoint>(LeftEyeOutline.begin(), LeftEyeOutline.end()));
        QCOMPARE(region.right, QList<QPoint>(RightEyeOutline.begin(), RightEyeOutline.end()));
        QCOMPARE(region.left.size(), 91);
        QCOMPARE(region.right.size(), 90);
        QCOMPARE(region.left.first(), QPoint(49, 22));
        const auto byX = [](QPoint a, QPoint b) { return a.x() < b.x(); };
        QCOMPARE(std::max_element(region.right.begin(), region.right.end(), byX)->x(), 201);
        QCOMPARE(clientSize({15, 15}), QSize(201, 199));
    }

    void atTwelveTwipsPerPixelHalvesGoToEven_data() {
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("expected");
        // 49 -> 61.25, 22 -> 27.5, 26 -> 32.5, 201 -> 251.25, 101 -> 126.25, 66 -> 82.5
        QTest::newRow("first point") << true << 0 << QPoint(61, 28);
        QTest::newRow("halves down to even") << true << 4 << QPoint(82, 32);
        QTest::newRow("half up to even") << true << 69 << QPoint(14, 118);
        QTest::newRow("right edge") << false << 22 << QPoint(251, 126);
    }
    void atTwelveTwipsPerPixelHalvesGoToEven() {
        QFETCH(bool, left);
        QFETCH(int, index);
        QFETCH(QPoint, expected);
        const EyeRegion region = BuildEyeRegion(1, 1, 0, 0, {12, 12});
        QCOMPARE((left ? region.left : region.right).at(index), expected);
        QCOMPARE(clientSize({12, 12}), QSize(251, 249));
    }

    void scaleAndOffsetApplyToEveryPoint() {
        const EyeRegion region = BuildEyeRegion(2, 0.5f, 10, -5, {15, 15});
        QCOMPARE(region.left.first(), QPoint(108, 6));
        QCOMPARE(region.right.last(), QPoint(306, 7));
    }
};

QTEST_GUILESS_MAIN(EyeShapeTest)
#include "eyeshape_test.moc"
