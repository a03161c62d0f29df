// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centring.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

namespace gomki {

namespace {

// The window is the parent, so this object lives exactly as long as the window it keeps centred.
class Centring : public QObject {
public:
    Centring(QWidget* window, const QRect& screen)
        : QObject(window), window_(window), screen_(screen) {
        centre();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only a changed frame recentres the window. A move by the user leaves the frame as it
        // was, so the window stays where it was put.
        if ((event->type() == QEvent::Move || event->type() == QEvent::Show) &&
            frame() != placedFrame_)
            centre();
        // Events always pass on to the window.
        return false;
    }

private:
    // The frame's extra size is the outer size minus the inner one. It is empty until the window
    // manager adds a frame.
    QSize frame() const { return window_->frameGeometry().size() - window_->size(); }

    void centre() {
        placedFrame_ = frame();
        const QSize outer = window_->size() + placedFrame_;
        // For example, a screen of 1920×1080 at 0,0 and an outer size of 794×575 give a move to
        // (563, 252).
        window_->move(screen_.x() + (screen_.width() - outer.width()) / 2,
                      screen_.y() + (screen_.height() - outer.height()) / 2);
    }

    QWidget* window_;
    QRect screen_;
    QSize placedFrame_;
};

} // namespace

void centreOn(QWidget* window, const QRect& screen) {
    new Centring(window, screen);
}

} // namespace gomki
