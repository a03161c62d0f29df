#include "widgetcursor.h"

#include <QCursor>
#include <QWidget>

namespace okuvis {

QPoint WidgetCursor::screenPosition() const {
    return QCursor::pos();
}

QPoint WidgetCursor::toClient(QPoint screen) const {
    return window_ ? window_->mapFromGlobal(screen) : screen;
}

bool WidgetCursor::awaitMotion(std::function<void()> onMotion) {
    return motion_.await(std::move(onMotion));
}

} // namespace okuvis
