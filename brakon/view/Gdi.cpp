// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Gdi.h"

#include "Colours.h"

#include <cmath>

// Each segment steps one pixel at a time toward its end and stops before reaching it. The next
// segment starts from that end, so every corner is filled once. For example, {0,0},{3,0} fills x =
// 0, 1 and 2.
void polyline(QPainter& painter, std::initializer_list<QPoint> points, const QColor& colour) {
    const QPoint* previous = nullptr;
    for (const QPoint& point : points) {
        if (previous) {
            const QPoint step((point.x() > previous->x()) - (point.x() < previous->x()),
                              (point.y() > previous->y()) - (point.y() < previous->y()));
            for (QPoint p = *previous; p != point; p += step)
                painter.fillRect(p.x(), p.y(), 1, 1, colour);
        }
        previous = &point;
    }
}

QColor toColor(const Rgb& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Maps the rect to device pixels, rounds each edge and maps it back. At scale 1.5, a rect from x
// 13 to 28 becomes 19.5 to 42, rounds to 20 to 42, and comes back as 13.33 to 28.
QRectF onDevicePixels(const QPainter* painter, const QRectF& rect) {
    const QTransform toDevice = painter->deviceTransform();
    const QRectF device = toDevice.mapRect(rect);
    const QRectF whole(QPointF(std::round(device.left()), std::round(device.top())),
                       QPointF(std::round(device.right()), std::round(device.bottom())));
    return toDevice.inverted().mapRect(whole);
}
