// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusStyle.h"

#include "Gdi.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

// The filter is installed only while no key has been pressed, so a later polish does not bring it
// back.
void FocusStyle::polish(QApplication* application) {
    QProxyStyle::polish(application);
    if (!m_keysUsed)
        application->installEventFilter(this);
}

void FocusStyle::unpolish(QApplication* application) {
    application->removeEventFilter(this);
    QProxyStyle::unpolish(application);
}

// The first key press anywhere in the program sets the flag for good and removes the filter. It
// then repaints the focused widget so the mark appears at once. The event still goes on to the
// base filter.
bool FocusStyle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        m_keysUsed = true;
        qApp->removeEventFilter(this);
        if (QWidget* focused = QApplication::focusWidget())
            focused->update();
    }
    return QProxyStyle::eventFilter(watched, event);
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Before any key press, the mark is drawn only when the option itself reports a focus change
    // made by the keyboard.
    if (!m_keysUsed && !(option->state & State_KeyboardFocusChange))
        return;
    // The outer rectangle minus a ring inset by two pixels gives the frame; the path's default
    // odd-even fill leaves the middle empty. For example, a rect at 3,3 of 34 x 34 gives a band
    // two pixels wide just inside its edge.
    const QRectF outer = onDevicePixels(painter, option->rect);
    const QRectF inner = onDevicePixels(painter, QRectF(option->rect).adjusted(2, 2, -2, -2));
    QPainterPath frame;
    frame.addRect(outer);
    frame.addRect(inner);
    painter->save();
    // Antialiasing is off so the frame's edges, already on whole device pixels, stay sharp.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillPath(frame, option->palette.windowText());
    painter->restore();
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Some styles tell a focused button only by a tinted outline.
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // The focus option takes the button's state and palette, and only its rect is replaced
        // with the style's focus area for a push button.
        focus.QStyleOption::operator=(*option);
        focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}
