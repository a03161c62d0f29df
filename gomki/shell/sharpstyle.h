// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace gomki {

// The classic look of the picture buttons, their bevels painted in whole device pixels so that
// the lines stay sharp and even at any screen scale; the base style paints the rest.
// A picture button paints no focus rectangle of its own: the window's focus mark shows the focus
// (focusmark.h).
class SharpStyle : public QProxyStyle {
public:
    explicit SharpStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace gomki
