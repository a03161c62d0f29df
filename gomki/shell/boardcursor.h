// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <array>

class QAbstractButton;
class QToolButton;

namespace gomki {

// The board from the keyboard. The cursor is the one cell that takes the keyboard focus, so the
// whole board is a single stop of the Tab key: the arrow keys move it to the next cell (it stops
// at the edges), Home and End to the ends of its row, and Space or Enter asks for the cell to be
// pressed, which the window does as a click does. The cursor is the window's own state; the
// game's rules only ever see the press.
class BoardCursor : public QObject {
    Q_OBJECT

public:
    // cells: the 81 board cells in reading order; the cursor starts in the middle one.
    BoardCursor(const std::array<QToolButton*, 81>& cells, QObject* parent);

    QToolButton* cursorCell() const { return cells_[static_cast<std::size_t>(cell_ - 1)]; }

signals:
    void pressed(QAbstractButton* cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(int x, int y);

    std::array<QToolButton*, 81> cells_;
    int cell_ = 41;
};

} // namespace gomki
