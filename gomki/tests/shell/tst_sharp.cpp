// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a scaled screen (QT_SCALE_FACTOR, 1.5 unless the test is told otherwise): every
// bevel and grid line one design pixel wide is the same whole number of device pixels wide
// everywhere, in the pure colours of its palette, not one pixel here and two there or a blur.

#include "window_fixture.h"

#include <QApplication>
#include <QFrame>
#include <QTableWidget>
#include <QTest>

#include <cmath>

namespace {

// The widths of the runs of equal colour along a row (or a column) of an image.
struct Run {
    QRgb colour;
    int length;
};

QList<Run> runs(const QImage& image, int fixed, bool alongRow) {
    QList<Run> found;
    const int length = alongRow ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QRgb c = alongRow ? image.pixel(i, fixed) : image.pixel(fixed, i);
        if (!found.isEmpty() && found.last().colour == c)
            ++found.last().length;
        else
            found.append({c, 1});
    }
    return found;
}

QString describe(const QList<Run>& found) {
    QStringList parts;
    for (const Run& run : found)
        parts << QStringLiteral("%1x%2").arg(run.colour & 0xffffff, 6, 16).arg(run.length);
    return parts.join(QLatin1Char(' '));
}

int devicePixelsOfALine() {
    return std::max(1, static_cast<int>(std::lround(qApp->devicePixelRatio())));
}

} // namespace

class TestSharp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qInfo("screen scale %g, a design pixel's line is %d device pixels",
              qApp->devicePixelRatio(), devicePixelsOfALine());
    }

    // Picture buttons raised, empty or holding a ball, and a pressed one: two lines of bevel,
    // each exactly one design pixel's worth of device pixels, in the palette's colours; a ball's
    // picture, a fraction of a device pixel larger than the face at some scales, stays inside
    // them. (A raised button's inner light line has the colour of its face; a pressed cell's
    // picture moves down and right onto its inner bottom and right lines, so only its top and
    // left are looked at.)
    void pictureButtonBevelsAreWholePixels_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("empty cell") << "SpeedButton5" << false;
        QTest::newRow("cell with a ball") << "SpeedButton1" << false;
        QTest::newRow("preview place") << "KNowy1" << false;
        QTest::newRow("pressed cell") << "SpeedButton41" << true;
    }
    void pictureButtonBevelsAreWholePixels() {
        QFETCH(QString, button);
        QFETCH(bool, pressed);
        Game game;
        game.form->show();
        auto* cell = game.control<QToolButton>(button);
        if (pressed)
            QTest::mouseClick(cell, Qt::LeftButton);
        QCOMPARE(cell->isChecked(), pressed);
        const QImage image = cell->grab().toImage();
        const QPalette& p = cell->palette();
        const int line = devicePixelsOfALine();
        for (bool alongRow : {true, false}) {
            // Through a sixth of the button: off the corners, across a ball's picture.
            const QList<Run> found = runs(image, image.height() / 6, alongRow);
            const QString seen = describe(found);
            QVERIFY2(found.size() >= 4, qPrintable(seen));
            const qsizetype last = found.size() - 1;
            if (pressed) {
                QVERIFY2(found[0].colour == p.shadow().color().rgb() && found[0].length == line,
                         qPrintable(seen));
                QVERIFY2(found[1].colour == p.dark().color().rgb() && found[1].length == line,
                         qPrintable(seen));
            } else {
                QVERIFY2(found[0].colour == p.light().color().rgb() && found[0].length == line,
                         qPrintable(seen));
                QVERIFY2(found[1].colour == p.button().color().rgb(), qPrintable(seen));
                QVERIFY2(found[last - 1].colour == p.dark().color().rgb() &&
                             found[last - 1].length == line,
                         qPrintable(seen));
                QVERIFY2(found[last].colour == p.shadow().color().rgb() &&
                             found[last].length == line,
                         qPrintable(seen));
            }
        }
    }

    // The lines of the high-score table all have the same width, in the grid's colour.
    void listaGridLinesAreEven() {
        Game game;
        game.form->show();
        auto* lista = game.control<QTableWidget>("Lista");
        const QImage image = lista->viewport()->grab().toImage();
        const qreal scale = qApp->devicePixelRatio();
        const int line = devicePixelsOfALine();
        const QRgb base = lista->palette().base().color().rgb();
        const auto lineWidths = [&](int fixed, bool alongRow) {
            QList<int> widths;
            for (const Run& run : runs(image, fixed, alongRow))
                if (run.colour != base)
                    widths << run.length;
            return widths;
        };
        // Down the name column, right of the names: the line under every row.
        const int x = static_cast<int>(
            (lista->columnViewportPosition(1) + lista->columnWidth(1) - 4) * scale);
        QCOMPARE(lineWidths(x, false), QList<int>(15, line));
        // Along the first row, above its text: the lines after each of the four columns.
        QCOMPARE(lineWidths(static_cast<int>(scale), true), QList<int>(4, line));
    }

    // The bevel frames: one design pixel of light above and to the left of the board, of dark
    // below and to the right; the score panel's two design pixels.
    void bevelFramesAreWholePixels_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("designWidth");
        QTest::newRow("Bevel1") << "Bevel1" << 1;
        QTest::newRow("Punkty") << "Punkty" << 2;
    }
    void bevelFramesAreWholePixels() {
        QFETCH(QString, frame);
        QFETCH(int, designWidth);
        Game game;
        game.form->show();
        auto* widget = game.control<QFrame>(frame);
        const QImage image = widget->grab().toImage();
        const int width =
            std::max(1, static_cast<int>(std::lround(designWidth * qApp->devicePixelRatio())));
        const QPalette& p = widget->palette();
        for (bool alongRow : {true, false}) {
            const QList<Run> found = runs(
                image, static_cast<int>(std::lround((designWidth + 1) * qApp->devicePixelRatio())),
                alongRow);
            const QString seen = describe(found);
            QVERIFY2(found.first().colour == p.light().color().rgb() &&
                         found.first().length == width,
                     qPrintable(seen));
            QVERIFY2(found.last().colour == p.dark().color().rgb() && found.last().length == width,
                     qPrintable(seen));
        }
    }
};

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestSharp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharp.moc"
