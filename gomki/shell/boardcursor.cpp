// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardcursor.h"

#include "focusmark.h"

#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

namespace gomki {

// Every cell is filtered so that keys reach this object first. Only the cell under the cursor,
// which starts as the 41st, takes the focus by Tab; the rest take none.
BoardCursor::BoardCursor(const std::array<QToolButton*, 81>& cells, QObject* parent)
    : QObject(parent), cells_(cells) {
    for (QToolButton* cell : cells_) {
        cell->installEventFilter(this);
        cell->setProperty(FocusMark::insideProperty, true);
        cell->setFocusPolicy(cell == cursorCell() ? Qt::TabFocus : Qt::NoFocus);
    }
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier but the keypad's passes the key on unhandled. The keypad flag comes with keypad
    // arrows and Enter, so those still move and press.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QObject::eventFilter(watched, event);
    // cell_ counts from 1 in reading order. For cell 41: x = 40 % 9 + 1 = 5 and y = 40 / 9 + 1 =
    // 5, the middle of the board.
    const int x = (cell_ - 1) % 9 + 1;
    const int y = (cell_ - 1) / 9 + 1;
    switch (key->key()) {
    case Qt::Key_Left:
        // At an edge the clamp gives the same cell, and moveTo then does nothing.
        moveTo(std::max(x - 1, 1), y);
        return true;
    case Qt::Key_Right:
        moveTo(std::min(x + 1, 9), y);
        return true;
    case Qt::Key_Up:
        moveTo(x, std::max(y - 1, 1));
        return true;
    case Qt::Key_Down:
        moveTo(x, std::min(y + 1, 9));
        return true;
    case Qt::Key_Home:
        moveTo(1, y);
        return true;
    case Qt::Key_End:
        moveTo(9, y);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down presses once, as a mouse button held down clicks once.
        if (!key->isAutoRepeat())
            emit pressed(cursorCell());
        // The key is swallowed even when it repeats, so the cell's own handling of Space never
        // clicks it a second time.
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void BoardCursor::moveTo(int x, int y) {
    QToolButton* from = cursorCell();
    // This is the inverse of the split in eventFilter: x 5 and y 5 give 4 * 9 + 5 = 41.
    cell_ = (y - 1) * 9 + x;
    QToolButton* to = cursorCell();
    if (to == from)
        return;
    // The new cell becomes the Tab stop and takes the focus before the old one stops being a stop.
    to->setFocusPolicy(Qt::TabFocus);
    to->setFocus(Qt::OtherFocusReason);
    from->setFocusPolicy(Qt::NoFocus);
}

} // namespace gomki
