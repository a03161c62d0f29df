// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;
class QToolButton;

namespace gomki {

// The bonus column from the keyboard: one stop of the Tab key, on one available bonus; the arrow
// keys go to the available bonus above or below it, Home and End to the first and the last, and
// Space or Enter asks for the bonus to be pressed, which the window does as a click does. While
// no bonus is available the Tab key passes the column by.
class BonusColumn : public QObject {
    Q_OBJECT

public:
    // column: the bonus buttons from the top of the column to its bottom.
    BonusColumn(std::vector<QToolButton*> column, QObject* parent);

    // After the bonuses have changed: the column's stop stays on its bonus while that is
    // available, else moves to the first available one.
    void refresh();

signals:
    void pressed(QAbstractButton* bonus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(QToolButton* bonus);

    std::vector<QToolButton*> column_;
    QToolButton* stop_ = nullptr;
};

} // namespace gomki
