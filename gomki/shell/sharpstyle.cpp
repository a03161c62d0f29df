// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sharpstyle.h"

#include "devicepixels.h"

#include <QPainter>
#include <QStyleOption>

namespace gomki {

namespace {

// The lines of bevel around the face of a picture button: two, or one on a flat button.
int bevelLines(const QStyleOption& option) {
    return option.state & QStyle::State_AutoRaise ? 1 : 2;
}

// A button of the classic look: two lines of bevel, light at the top left and dark at the
// bottom right when raised, the other way round when pressed, around a filled face.
void paintButton(QPainter& painter, const QStyleOption& option, bool pressed, const QBrush& face) {
    const QPalette& p = option.palette;
    const DevicePixels device(painter);
    const QRect outer = device.map(option.rect);
    const int line = device.line(1);
    if (pressed) {
        device.shade(outer, line, p.shadow().color(), p.light().color());
        device.shade(outer.adjusted(line, line, -line, -line), line, p.dark().color(),
                     p.button().color());
    } else {
        device.shade(outer, line, p.light().color(), p.shadow().color());
        device.shade(outer.adjusted(line, line, -line, -line), line, p.button().color(),
                     p.dark().color());
    }
    painter.fillRect(outer.adjusted(2 * line, 2 * line, -2 * line, -2 * line), face);
}

// A flat button under the mouse or pressed: one line of bevel around its face.
void paintFlatButton(QPainter& painter, const QStyleOption& option, bool pressed,
                     const QBrush& face) {
    const QPalette& p = option.palette;
    const DevicePixels device(painter);
    const QRect outer = device.map(option.rect);
    const int line = device.line(1);
    device.shade(outer, line, pressed ? p.dark().color() : p.light().color(),
                 pressed ? p.light().color() : p.dark().color());
    painter.fillRect(outer.adjusted(line, line, -line, -line), face);
}

} // namespace

SharpStyle::SharpStyle(QStyle* base) : QProxyStyle(base) {}

void SharpStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelButtonTool) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool sunken = option->state & State_Sunken;
    const bool on = option->state & State_On;
    // A checked button that is not held down shows the classic dotted face, its dots as large
    // as the screen scales a design pixel.
    QBrush face = option->palette.button();
    if (on && !sunken) {
        face = QBrush(option->palette.light().color(), Qt::Dense4Pattern);
        const qreal dot = DevicePixels(*painter).line(1);
        face.setTransform(QTransform::fromScale(dot, dot));
    }
    if (!(option->state & State_AutoRaise))
        paintButton(*painter, *option, sunken || on, face);
    else if (sunken || on || (option->state & State_Raised && option->state & State_Enabled))
        paintFlatButton(*painter, *option, sunken || on, face);
    else
        painter->fillRect(option->rect, face);
}

void SharpStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (element != CE_ToolButtonLabel || widget == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The label's own rectangle lies inside the base style's frame width; the face is measured
    // from the button's edges, as its bevel is. A pressed button's picture, moved down and
    // right, lies on the inner light line there, as it always has.
    painter->save();
    QRect face;
    {
        const DevicePixels device(*painter);
        const int line = device.line(1);
        const int bevel = line * bevelLines(*option);
        const bool pressed = option->state & (State_Sunken | State_On);
        const int bottomRight = pressed ? line : bevel;
        face = device.map(widget->rect()).adjusted(bevel, bevel, -bottomRight, -bottomRight);
    }
    DevicePixels::clip(*painter, face);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
}

void SharpStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* toolButton = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (control != CC_ToolButton || toolButton == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionToolButton button = *toolButton;
    button.state &= ~State_HasFocus;
    QProxyStyle::drawComplexControl(control, &button, painter, widget);
}

} // namespace gomki
