// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace gomki {

// The mark of the keyboard focus: a thick ring around the control that has the focus, or inside
// it for a control marked with insideProperty (a board cell, where the ring is the keyboard's
// cursor and covers the cell's bevel, not its picture). The mark shows only once a key has been
// pressed in the window, so a player who only uses the mouse sees the window as it always was.
// It never takes a mouse click.
class FocusMark : public QWidget {
    Q_OBJECT

public:
    static constexpr char insideProperty[] = "focusMarkInside";

    // The mark lies over the controls of `window`.
    explicit FocusMark(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focus);

    bool keyboardUsed_ = false;
};

} // namespace gomki
