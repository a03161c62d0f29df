// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "twips.h"

#include <QList>
#include <QPoint>
#include <QSize>

#include <array>

namespace okuvis {

// The outlines of the two eyes in design pixels (15 twips per pixel), x to the right and y
// downwards from the client area's top-left corner. The right eye is not a copy of the left one:
// both tables are the drawn shapes exactly.
extern const std::array<QPoint, 91> LeftEyeOutline;
extern const std::array<QPoint, 90> RightEyeOutline;

// The window's shape in window pixels: the union of two polygons, each closed from its last
// vertex back to its first and filled even-odd.
struct EyeRegion {
    QList<QPoint> left;
    QList<QPoint> right;
};

// Scales both outlines to the screen (15 / twips per pixel, times scale) and shifts them by the
// offset; coordinates are rounded half to even.
EyeRegion BuildEyeRegion(float scaleX, float scaleY, qint16 offsetX, qint16 offsetY,
                         TwipsPerPixel ratio);

// The eyes window's client area, 3015 x 2985 twips, in pixels of this screen.
QSize clientSize(TwipsPerPixel ratio);

} // namespace okuvis
