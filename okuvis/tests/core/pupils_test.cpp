// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the pupils are drawn: the geometry from the client size and the pupil centres for the
// worked cases of the default window.

#include "pupils.h"

#include <QTest>

#include <cmath>

using namespace okuvis;

namespace {

// The expected centres are given to two decimals, so the tolerance is a little over half a
// hundredth.
bool near(double a, double b) {
    return std::abs(a - b) < 0.006;
}

} // namespace

class PupilsTest : public QObject {
    Q_OBJECT

private slots:
    // Worked numbers for 201 x 199: the eye centres lie at a quarter and three quarters of the
    // width (50.25, 150.75) and at half the height (99.5); the pupils are 0.4 of the height (79.6)
    // and 0.2 of the width (40.2), and their radii are half of that.
    void geometryOfTheDefaultWindow() {
        const PupilGeometry g = pupilGeometry(201, 199);
        QCOMPARE(g.LeftEyeX, 50.25f);
        QCOMPARE(g.RightEyeX, 150.75f);
        QCOMPARE(g.EyeY, 99.5f);
        QVERIFY(near(g.PupilHeight, 79.6));
        QVERIFY(near(g.PupilWidth, 40.2));
        const Pupils p = placePupils(g, 0, 0);
        QVERIFY(near(p.left.radiusX, 20.1));
        QVERIFY(near(p.left.radiusY, 39.8));
    }

    void pupilCentresFollowTheTarget_data() {
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<QPointF>("left");
        QTest::addColumn<QPointF>("right");
        // Each row gives a target in client pixels and both pupil centres it must give; a far
        // target to the right puts both pupils at the same height, 109.48.
        QTest::newRow("far right")
            << QPointF(1000, 99) << QPointF(75.35, 109.48) << QPointF(175.85, 109.48);
        QTest::newRow("far left") << QPointF(-500, 99) << QPointF(35.15, 109.46)
                                  << QPointF(135.65, 109.47);
        QTest::newRow("far below")
            << QPointF(50, 10000) << QPointF(55.25, 149.30) << QPointF(155.55, 149.30);
        QTest::newRow("between the eyes")
            << QPointF(100, 100) << QPointF(75.35, 109.90) << QPointF(135.65, 109.89);
        QTest::newRow("top-left corner")
            << QPointF(0, 0) << QPointF(46.19, 73.97) << QPointF(138.97, 87.58);
        // Even a target on the left eye's centre leaves that pupil offset by (5, 10), at (55.25,
        // 109.5).
        QTest::newRow("on the left eye's centre")
            << QPointF(50.25, 99.5) << QPointF(55.25, 109.5) << QPointF(135.65, 109.5);
    }
    void pupilCentresFollowTheTarget() {
        QFETCH(QPointF, target);
        QFETCH(QPointF, left);
        QFETCH(QPointF, right);
        // placePupils takes floats, so the targets are converted.
        const Pupils p = placePupils(pupilGeometry(201, 199), static_cast<float>(target.x()),
                                     static_cast<float>(target.y()));
        // On failure the message gives the centre that was actually placed, for setting against
        // the row.
        QVERIFY2(
            near(p.left.centre.x(), left.x()) && near(p.left.centre.y(), left.y()),
            qPrintable(
                QStringLiteral("left (%1, %2)").arg(p.left.centre.x()).arg(p.left.centre.y())));
        QVERIFY2(
            near(p.right.centre.x(), right.x()) && near(p.right.centre.y(), right.y()),
            qPrintable(
                QStringLiteral("right (%1, %2)").arg(p.right.centre.x()).arg(p.right.centre.y())));
    }

    // A width of zero must give zero horizontal radii and finite centres, with the left centre x
    // pinned at exactly 5.
    void aWindowWithoutWidthGivesFinitePupils() {
        const Pupils p = placePupils(pupilGeometry(0, 199), 30, 40);
        for (const Pupil& pupil : {p.left, p.right}) {
            QVERIFY(std::isfinite(pupil.centre.x()) && std::isfinite(pupil.centre.y()));
            QCOMPARE(pupil.radiusX, 0.0f);
        }
        QCOMPARE(p.left.centre.x(), 5.0);
    }
};

// GUI-less: only geometry is computed, and no window is made.
QTEST_GUILESS_MAIN(PupilsTest)
#include "pupils_test.moc"
