#include "window_setup.h"

#include <QDialog>
#include <QScreen>

namespace nomidar {

Twips::Twips(const QWidget* widget) : dotsPerInch_(widget->logicalDpiY()) {}

int Twips::pixels(int twips) const {
    return static_cast<int>((static_cast<qint64>(twips) * dotsPerInch_ + 720) / 1440);
}

QRect Twips::rect(int left, int top, int width, int height) const {
    const int x = pixels(left);
    const int y = pixels(top);
    return {x, y, pixels(left + width) - x, pixels(top + height) - y};
}

void setUpFixedWindow(QDialog* window, const QString& caption, int widthTwips, int heightTwips) {
    window->setWindowTitle(caption);
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const Twips twips(window);
    window->setFixedSize(twips.pixels(widthTwips), twips.pixels(heightTwips));
    window->setFont(sansSerif(8.25, false));
}

void centreOnScreen(QWidget* window) {
    const QRect screen = window->screen()->geometry();
    const QSize frame = window->frameGeometry().size();
    window->move(screen.x() + (screen.width() - frame.width()) / 2,
                 screen.y() + (screen.height() - frame.height()) / 2);
}

QFont sansSerif(qreal points, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace nomidar
