// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bonuscolumn.h"

#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

namespace gomki {

// The stop is chosen at once, so the column is a Tab stop from the start whenever a bonus is
// enabled.
BonusColumn::BonusColumn(std::vector<QToolButton*> column, QObject* parent)
    : QObject(parent), column_(std::move(column)) {
    for (QToolButton* bonus : column_)
        bonus->installEventFilter(this);
    refresh();
}

void BonusColumn::refresh() {
    // A stop is kept while its bonus stays enabled. Otherwise the topmost enabled bonus becomes
    // the stop, or none at all, which leaves every bonus without Tab focus.
    if (stop_ == nullptr || !stop_->isEnabled()) {
        const auto available =
            std::find_if(column_.begin(), column_.end(), [](auto* b) { return b->isEnabled(); });
        stop_ = available == column_.end() ? nullptr : *available;
    }
    for (QToolButton* bonus : column_)
        bonus->setFocusPolicy(bonus == stop_ ? Qt::TabFocus : Qt::NoFocus);
}

bool BonusColumn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QObject::eventFilter(watched, event);
    // Only the column's own buttons are handled. The focused button is the one the key went to,
    // not necessarily stop_.
    const auto here = std::find(column_.begin(), column_.end(), watched);
    if (here == column_.end())
        return QObject::eventFilter(watched, event);
    const auto available = [](auto* b) { return b->isEnabled(); };
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: {
        const auto above =
            std::find_if(std::make_reverse_iterator(here), column_.rend(), available);
        if (above != column_.rend())
            moveTo(*above);
        return true;
    }
    case Qt::Key_Down:
    case Qt::Key_Right: {
        const auto below = std::find_if(here + 1, column_.end(), available);
        if (below != column_.end())
            moveTo(*below);
        return true;
    }
    case Qt::Key_Home:
        // The range ends just after the focused bonus, which is therefore the result when no
        // enabled bonus lies above it.
        moveTo(*std::find_if(column_.begin(), here + 1, available));
        return true;
    case Qt::Key_End:
        // This range runs from the bottom bonus up to the focused one, inclusive, so the last
        // enabled bonus is found first.
        moveTo(*std::find_if(column_.rbegin(), std::make_reverse_iterator(here), available));
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The press goes to the button the key reached.
        if (!key->isAutoRepeat())
            emit pressed(*here);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void BonusColumn::moveTo(QToolButton* bonus) {
    QToolButton* from = stop_;
    stop_ = bonus;
    bonus->setFocusPolicy(Qt::TabFocus);
    bonus->setFocus(Qt::OtherFocusReason);
    // from is null when the column had no stop. A move to the same bonus keeps its Tab focus.
    if (from != nullptr && from != bonus)
        from->setFocusPolicy(Qt::NoFocus);
}

} // namespace gomki
