#pragma once

#include "calendar_pick.h"

#include <QDialog>

class QCalendarWidget;
class QLabel;

namespace nomidar {

// The calendar window: a month calendar in the Polish manner that opens on today, and under it
// the names of the day last clicked (today's at first). Enter and Esc hide it; hidden, it keeps
// the picked date and its names.
class Kal : public QDialog {
    Q_OBJECT

public:
    // folder: the data folder the main window found; today: the date the program started on.
    Kal(const QDir& folder, const QDate& today, QWidget* parent);

private:
    void Form_Load(const QDate& today);
    void MonthView1_DateClick(const QDate& date);

    CalendarPick pick_;
    QCalendarWidget* monthView1_ = nullptr;
    QLabel* label3_ = nullptr;
};

} // namespace nomidar
