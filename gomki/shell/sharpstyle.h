// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace gomki {

// The classic look of the picture buttons, their bevels painted in whole device pixels so that
// the lines stay sharp and even at any screen scale; the base style paints the rest.
// A picture button paints no focus rectangle of its own: the window's focus mark shows the focus
// (focusmark.h). A picture never covers the bevel: at a fractional scale a picture that fits the
// face in design pixels can be a fraction of a device pixel larger than it.
class SharpStyle : public QProxyStyle {
public:
    explicit SharpStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace gomki
