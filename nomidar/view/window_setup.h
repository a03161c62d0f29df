// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QDialog;

namespace nomidar {

// The windows are designed in twips, 1440 to the inch; on screen an inch is the screen's logical
// inch, so 15 twips make a pixel at 96 dots per inch.
class Twips {
public:
    explicit Twips(const QWidget* widget);

    int pixels(int twips) const;
    // Edges are converted rather than sizes, so that neighbours that touch still touch.
    QRect rect(int left, int top, int width, int height) const;

private:
    int dotsPerInch_;
};

// Gives a window its caption, a fixed single border with only the close box, and a client area
// of the given size in twips.
void setUpFixedWindow(QDialog* window, const QString& caption, int widthTwips, int heightTwips);

// Places a window in the middle of its screen, counting the frame the window manager gives it.
void centreOnScreen(QWidget* window);

// A control under parent with its control name, at its place given in twips.
template <class W>
W* place(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* control = new W(parent);
    control->setObjectName(name);
    control->setGeometry(Twips(parent).rect(left, top, width, height));
    return control;
}

// MS Sans Serif, the face the windows are designed with, or its stand-in.
QFont sansSerif(qreal points, bool bold);

} // namespace nomidar
