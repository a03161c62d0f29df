// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"
#include "x11pointer.h"

#include <memory>

class QWidget;

namespace okuvis {

// The real mouse cursor, read from the X server where Qt shows its windows there and through Qt
// elsewhere; client positions are those of the window given by setWindow.
class WidgetCursor : public Cursor {
public:
    WidgetCursor();
    void setWindow(const QWidget* window) { window_ = window; }
    QPoint screenPosition() const override;
    QPoint toClient(QPoint screen) const override;
    bool awaitMotion(std::function<void()> onMotion) override;

private:
    const QWidget* window_ = nullptr;
    std::unique_ptr<X11Pointer> x11_;
};

} // namespace okuvis
