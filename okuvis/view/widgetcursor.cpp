// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgetcursor.h"

#include <QCursor>
#include <QWidget>

namespace okuvis {

WidgetCursor::WidgetCursor() : x11_(X11Pointer::open()) {}

QPoint WidgetCursor::screenPosition() const {
    // The server's pointer when X11Pointer::open gave one; otherwise Qt's cursor position.
    return x11_ ? x11_->position() : QCursor::pos();
}

QPoint WidgetCursor::toClient(QPoint screen) const {
    // Until setWindow is called, screen positions pass through unchanged.
    return window_ ? window_->mapFromGlobal(screen) : screen;
}

bool WidgetCursor::awaitMotion(std::function<void()> onMotion) {
    // False without the X11 pointer: then nothing reports motion.
    return x11_ && x11_->await(std::move(onMotion));
}

} // namespace okuvis
