// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QTransform>

class QColor;
class QPainter;

namespace gomki {

// Paints in whole device pixels. On a screen scaled by a fraction (1.5), a line one design pixel
// wide falls across pixel edges and comes out one device pixel wide in one place, two in another,
// or blurred over two; painted through this, every edge lies on a pixel edge and every line of
// the same design width has the same whole number of pixels.
class DevicePixels {
public:
    // Switches the painter to device pixels until this goes out of scope.
    explicit DevicePixels(QPainter& painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    // The device pixels that a rectangle of design pixels covers, its edges on pixel edges.
    QRect map(const QRect& rect) const;
    // A line of the given design width in whole device pixels, at least one.
    int line(int width) const;
    // A frame `width` device pixels wide just inside `outer`: its top and left edges in one
    // colour, its bottom and right edges in the other, meeting on the diagonal at the corners.
    void shade(const QRect& outer, int width, const QColor& topLeft,
               const QColor& bottomRight) const;

    // Narrows the clip of `painter`, in its own coordinates again, to a rectangle of device
    // pixels; the clip outlives any DevicePixels on the painter.
    static void clip(QPainter& painter, const QRect& device);

private:
    QPainter& painter_;
    QTransform toDevice_;
    qreal ratio_;
};

} // namespace gomki
