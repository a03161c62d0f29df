// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calendar_pick.h"

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace nomidar {

// The calendar window: a month calendar in the Polish manner that opens on today, and under it
// the names of the highlighted day, however it was chosen: clicked, or moved to by the keyboard
// (today's at first); the days have the focus whenever it opens. Enter and Esc hide it, also
// while the calendar has the focus; hidden, it keeps the picked date and its names.
class Kal : public QDialog {
    Q_OBJECT

public:
    // folder: the data folder the main window found; today: the date of the first showing.
    Kal(const QList<QDir>& folder, const QDate& today, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load(const QDate& today);
    void MonthView1_DateClick(const QDate& date);
    void MonthView1_SelChange();

    CalendarPick pick_;
    QCalendarWidget* monthView1_ = nullptr;
    QLabel* label3_ = nullptr;
    QPushButton* command1_ = nullptr;
};

} // namespace nomidar
