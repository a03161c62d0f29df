// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "devicepixels.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace gomki {

DevicePixels::DevicePixels(QPainter& painter)
    : painter_(painter), toDevice_(painter.deviceTransform()),
      ratio_(painter.device()->devicePixelRatio()) {
    // The painter's state is saved so that the destructor's restore brings back both the world
    // transform and antialiasing.
    painter_.save();
    // The world transform that, followed by the device's own scale and offset, leaves
    // coordinates as they are.
    painter_.setWorldTransform(toDevice_.inverted() * painter_.worldTransform());
    // Antialiasing is off so that whole-pixel fills have hard edges.
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

DevicePixels::~DevicePixels() {
    painter_.restore();
}

QRect DevicePixels::map(const QRect& rect) const {
    const QRectF device = toDevice_.mapRect(QRectF(rect));
    // Both edges are rounded on their own, so neighbouring rectangles meet with no gap or overlap.
    // QRect's right is its last pixel, hence the - 1. For example, 0,0 10×10 at scale 1.5 maps to
    // 0..15 and becomes pixels 0..14, 15 wide.
    return {QPoint(qRound(device.left()), qRound(device.top())),
            QPoint(qRound(device.right()) - 1, qRound(device.bottom()) - 1)};
}

int DevicePixels::line(int width) const {
    // At scale 1.5 a width of 1 gives qRound(1.5) = 2; at 1.25 it gives 1. A zero width still
    // gives 1.
    return std::max(1, qRound(width * ratio_));
}

void DevicePixels::shade(const QRect& outer, int width, const QColor& topLeft,
                         const QColor& bottomRight) const {
    // Each pass paints one ring and the next lies one pixel further in. A ring that would be empty
    // ends the loop early.
    for (int i = 0; i < width; ++i) {
        const QRect r = outer.adjusted(i, i, -i, -i);
        if (r.width() <= 0 || r.height() <= 0)
            return;
        // The top and left strokes stop one pixel short, so the bottom-right colour owns the
        // top-right and bottom-left corner pixels.
        painter_.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
        painter_.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
        painter_.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter_.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    }
}

void DevicePixels::clip(QPainter& painter, const QRect& device) {
    const QTransform world = painter.worldTransform();
    // The device transform is cancelled only while the clip is set, so the rectangle is read in
    // device pixels. The clip stays after the world transform returns.
    painter.setWorldTransform(painter.deviceTransform().inverted() * world);
    // An existing clip is intersected, so this only ever narrows it.
    painter.setClipRect(device, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setWorldTransform(world);
}

} // namespace gomki
