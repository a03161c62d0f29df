// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusmark.h"

#include "devicepixels.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace gomki {

namespace {

// Dark blue, then white inside it: seen on the silver window, on every ball and on the black one.
const QColor ringColour(0, 0, 160);
// Both widths are in design pixels; paintEvent turns them into device pixels through line().
constexpr int ringWidth = 3;
constexpr int edgeWidth = 1;

} // namespace

FocusMark::FocusMark(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Key presses go to the focused control, not to this widget, so the filter watches the whole
    // application.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focus) { follow(focus); });
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !keyboardUsed_) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only a key in this mark's own window counts. Once set, the flag never resets.
        if (widget != nullptr && widget->window() == parentWidget()) {
            keyboardUsed_ = true;
            // The mark is placed at once, since the key that was pressed need not move the focus.
            follow(QApplication::focusWidget());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::follow(QWidget* focus) {
    QWidget* window = parentWidget();
    // The mark hides when the focus is in another window, such as a dialog, or on the window
    // itself.
    if (!keyboardUsed_ || focus == nullptr || focus == window || focus->window() != window) {
        hide();
        return;
    }
    const QRect area(focus->mapTo(window, QPoint(0, 0)), focus->size());
    const int outside = ringWidth + edgeWidth;
    // An outside mark grows by 4 pixels on each side: a 30×30 button gets a 38×38 mark.
    setGeometry(focus->property(insideProperty).toBool()
                    ? area
                    : area.adjusted(-outside, -outside, outside, outside));
    // Raised so that it lies above every sibling, including any added after it.
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const DevicePixels device(painter);
    const QRect outer = device.map(rect());
    const int ring = device.line(ringWidth);
    device.shade(outer, ring, ringColour, ringColour);
    // The white edge lies just inside the blue ring, inset by the ring's device width.
    device.shade(outer.adjusted(ring, ring, -ring, -ring), device.line(edgeWidth), Qt::white,
                 Qt::white);
}

} // namespace gomki
