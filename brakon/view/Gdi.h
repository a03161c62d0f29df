// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <initializer_list>

// Lines as the board's design gives them: axis-aligned polylines whose last point is not drawn.
void polyline(QPainter& painter, std::initializer_list<QPoint> points, const QColor& colour);
QColor toColor(const struct Rgb& rgb);
// The rectangle moved out or in to the nearest whole pixels of the screen the painter draws on,
// so that its edges are sharp at a fractional scale too.
QRectF onDevicePixels(const QPainter* painter, const QRectF& rect);
