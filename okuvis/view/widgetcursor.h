#pragma once

#include "pointermotion.h"
#include "services.h"

class QWidget;

namespace okuvis {

// The real mouse cursor; client positions are those of the window given by setWindow.
class WidgetCursor : public Cursor {
public:
    void setWindow(const QWidget* window) { window_ = window; }
    QPoint screenPosition() const override;
    QPoint toClient(QPoint screen) const override;
    bool awaitMotion(std::function<void()> onMotion) override;

private:
    const QWidget* window_ = nullptr;
    PointerMotion motion_;
};

} // namespace okuvis
