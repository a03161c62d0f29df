// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_setup.h"

#include "designed_faces.h"

#include <QDialog>
#include <QEvent>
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

namespace {

// Keeps a window in the middle of its screen, frame included. The window manager puts its frame
// around a window only once it is shown, so the window is centred again as soon as the frame
// turns out to differ from the one it was centred with; a move of the user's own keeps it.
class Centring : public QObject {
public:
    explicit Centring(QWidget* window) : QObject(window), window_(window) {
        centre();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Show) &&
            frame() != placedFrame_)
            centre();
        return false;
    }

private:
    QSize frame() const { return window_->frameGeometry().size() - window_->size(); }

    void centre() {
        placedFrame_ = frame();
        const QRect screen = window_->screen()->geometry();
        const QSize outer = window_->size() + placedFrame_;
        window_->move(screen.x() + (screen.width() - outer.width()) / 2,
                      screen.y() + (screen.height() - outer.height()) / 2);
    }

    QWidget* window_;
    QSize placedFrame_;
};

} // namespace

void centreOnScreen(QWidget* window) {
    new Centring(window);
}

QFont sansSerif(qreal points, bool bold) {
    QFont font = norvik::fontFor(norvik::MsSansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace nomidar
