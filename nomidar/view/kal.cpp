// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kal.h"

#include "day_grid_access.h"
#include "window_setup.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace nomidar {

Kal::Kal(const QList<QDir>& folder, const QDate& today, QWidget* parent)
    : QDialog(parent), pick_(folder) {
    setUpFixedWindow(this, QStringLiteral("Kalendarz"), 2820, 3825);
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/nomidar/kal.png"))));

    monthView1_ = place<QCalendarWidget>(this, QStringLiteral("MonthView1"), 120, 120, 2595, 2370);
    monthView1_->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    monthView1_->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
    monthView1_->setAccessibleName(QStringLiteral("Kalendarz"));
    monthView1_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    monthView1_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // Seven columns of two-digit days fit the control's width in a slightly smaller type.
    monthView1_->setFont(sansSerif(7.5, false));
    auto* label1 = place<QLabel>(this, QStringLiteral("Label1"), 120, 2520, 2535, 255);
    label1->setText(QStringLiteral("Nomidar :"));
    label1->setFont(sansSerif(8.25, true));
    label3_ = place<QLabel>(this, QStringLiteral("Label3"), 120, 2880, 2655, 375);
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Names are shown as the month file spells them, even where they look like markup.
    label3_->setTextFormat(Qt::PlainText);
    command1_ = place<QPushButton>(this, QStringLiteral("Command1"), 120, 3360, 2535, 375);
    command1_->setText(QStringLiteral("&Powrót"));
    command1_->setDefault(true);
    // The month buttons show only arrows; a screen reader says what they do.
    monthView1_->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"))
        ->setAccessibleName(QStringLiteral("Poprzedni miesiąc"));
    monthView1_->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"))
        ->setAccessibleName(QStringLiteral("Następny miesiąc"));
    readDaysAloud(monthView1_, [this](const QDate& date) { return pick_.spokenDay(date); });
    // The calendar's day grid would keep Enter for itself; the default button gets it instead.
    monthView1_->findChild<QAbstractItemView*>()->installEventFilter(this);

    connect(monthView1_, &QCalendarWidget::clicked, this, &Kal::MonthView1_DateClick);
    connect(monthView1_, &QCalendarWidget::selectionChanged, this, &Kal::MonthView1_SelChange);
    connect(command1_, &QPushButton::clicked, this, &Kal::reject);
    Form_Load(today);
}

bool Kal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            command1_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Every showing starts on the days, so that the first arrow key moves the highlighted day and a
// screen reader announces that day.
void Kal::showEvent(QShowEvent* event) {
    monthView1_->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void Kal::Form_Load(const QDate& today) {
    centreOnScreen(this);
    monthView1_->setSelectedDate(today);
    MonthView1_DateClick(today);
}

void Kal::MonthView1_DateClick(const QDate& date) {
    pick_.pick(date);
    label3_->setText(pick_.namesText());
}

// The highlight moved by the arrow keys, the page keys or the month buttons: the names follow it.
// A click that moves it is told as a click as well, which reads the same names again.
void Kal::MonthView1_SelChange() {
    MonthView1_DateClick(monthView1_->selectedDate());
}

} // namespace nomidar
