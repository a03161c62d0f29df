#include "kal.h"

#include "window_setup.h"

#include <QCalendarWidget>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace nomidar {

Kal::Kal(const QDir& folder, const QDate& today, QWidget* parent) : QDialog(parent), pick_(folder) {
    setUpFixedWindow(this, QStringLiteral("Kalendarz"), 2820, 3825);
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/nomidar/kal.png"))));

    monthView1_ = place<QCalendarWidget>(this, QStringLiteral("MonthView1"), 120, 120, 2595, 2370);
    monthView1_->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    monthView1_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    monthView1_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // Seven columns of two-digit days fit the control's width in a slightly smaller type.
    monthView1_->setFont(sansSerif(7.5, false));
    auto* label1 = place<QLabel>(this, QStringLiteral("Label1"), 120, 2520, 2535, 255);
    label1->setText(QStringLiteral("Nomidar :"));
    label1->setFont(sansSerif(8.25, true));
    label3_ = place<QLabel>(this, QStringLiteral("Label3"), 120, 2880, 2655, 375);
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* command1 = place<QPushButton>(this, QStringLiteral("Command1"), 120, 3360, 2535, 375);
    command1->setText(QStringLiteral("&Powrót"));
    command1->setDefault(true);
    // The calendar keeps Enter for itself; with the focus on the button, Enter closes at once.
    command1->setFocus();

    connect(monthView1_, &QCalendarWidget::clicked, this, &Kal::MonthView1_DateClick);
    connect(command1, &QPushButton::clicked, this, &Kal::reject);
    Form_Load(today);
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

} // namespace nomidar
