// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "osoba.h"

#include "month_table.h"
#include "window_setup.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace nomidar {

namespace {

// Its mnemonic moves the focus to the buddy field, so Alt with the marked letter jumps to the
// field it names.
QLabel* caption(QWidget* parent, const QString& name, int left, int top, int width,
                const QString& text, QWidget* buddy) {
    auto* label = place<QLabel>(parent, name, left, top, width, 255);
    label->setText(text);
    label->setBuddy(buddy);
    return label;
}

QPushButton* button(QWidget* parent, const QString& name, int left, int top, const QString& text) {
    auto* b = place<QPushButton>(parent, name, left, top, 1440, 375);
    b->setText(text);
    return b;
}

// The length of a month in a leap year: every day a name day can fall on.
int longestMonth(int month) {
    // 2000 is a leap year, so February gives 29 rather than 28; April gives 30.
    return QDate(2000, month, 1).daysInMonth();
}

} // namespace

// nameDays_ holds the days the name is known to fall on. It is seeded with the stored day only
// when there is a name, so an unchanged day keeps that name in person().
Osoba::Osoba(DataFolder& dataFolder, const Person& person, const QString& title, QWidget* parent)
    : QDialog(parent), search_(dataFolder), name_(person.name) {
    if (!person.name.isEmpty())
        nameDays_ = {person.nameDay};
    setUpFixedWindow(this, title, 4800, 3720);

    label_ = place<QLineEdit>(this, QStringLiteral("Kto"), 120, 360, 4560, 285);
    caption(this, QStringLiteral("KtoLabel"), 120, 120, 4560,
            QStringLiteral("&Kto to jest (np. Mama, Kasia z pracy):"), label_);
    nameEdit_ = place<QLineEdit>(this, QStringLiteral("Imie"), 120, 960, 3015, 285);
    caption(this, QStringLiteral("ImieLabel"), 120, 720, 3015,
            QStringLiteral("&Imię w dopełniaczu (np. Jana):"), nameEdit_);
    auto* find = button(this, QStringLiteral("Szukaj"), 3240, 915, QStringLiteral("&Szukaj"));
    found_ = place<QListWidget>(this, QStringLiteral("Dni"), 120, 1380, 3015, 1095);
    found_->setAccessibleName(QStringLiteral("Dni imienin tego imienia"));
    day_ = place<QSpinBox>(this, QStringLiteral("Dzien"), 3240, 1620, 1440, 285);
    caption(this, QStringLiteral("DzienLabel"), 3240, 1380, 1440, QStringLiteral("&Dzień:"), day_);
    month_ = place<QComboBox>(this, QStringLiteral("Miesiac"), 3240, 2220, 1440, 315);
    caption(this, QStringLiteral("MiesiacLabel"), 3240, 1980, 1440, QStringLiteral("&Miesiąca:"),
            month_);
    for (int month = 1; month <= 12; ++month)
        month_->addItem(monthTable(month).genitive);
    note_ = place<QLabel>(this, QStringLiteral("Uwaga"), 120, 2580, 4560, 555);
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* ok = button(this, QStringLiteral("OK"), 1680, 3240, QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = button(this, QStringLiteral("Anuluj"), 3240, 3240, QStringLiteral("&Anuluj"));

    setTabOrder(label_, nameEdit_);
    setTabOrder(nameEdit_, find);
    setTabOrder(find, found_);
    setTabOrder(found_, day_);
    setTabOrder(day_, month_);
    setTabOrder(month_, ok);
    setTabOrder(ok, cancel);

    label_->setText(person.label);
    nameEdit_->setText(person.name);
    month_->setCurrentIndex(person.nameDay.month - 1);
    // The range is set before the value, so the stored day is checked against its own month's
    // length.
    day_->setRange(1, longestMonth(person.nameDay.month));
    day_->setValue(person.nameDay.day);
    label_->setFocus();
    // Run once at the start, so a stored 29 February shows its note straight away.
    dayChanged();

    // Enter in the name field searches rather than pressing the default OK button.
    nameEdit_->installEventFilter(this);
    connect(find, &QPushButton::clicked, this, &Osoba::search);
    connect(found_, &QListWidget::currentRowChanged, this, &Osoba::pickFound);
    connect(day_, &QSpinBox::valueChanged, this, &Osoba::dayChanged);
    // setMaximum clamps the day to the new month: 31 March becomes 30 when April is chosen.
    connect(month_, &QComboBox::currentIndexChanged, this, [this] {
        day_->setMaximum(longestMonth(month_->currentIndex() + 1));
        dayChanged();
    });
    connect(ok, &QPushButton::clicked, this, &Osoba::accept);
    connect(cancel, &QPushButton::clicked, this, &Osoba::reject);
    centreOnScreen(this);
}

Person Osoba::person() const {
    // The combo box was filled in order from month 1, so the index plus one is the month.
    const NameDay day{month_->currentIndex() + 1, day_->value()};
    // A day typed that is none of the name's keeps no name.
    return {label_->text().trimmed(), nameDays_.contains(day) ? name_ : QString(), day};
}

void Osoba::accept() {
    // A person without a label is refused; the dialog stays open with the note and the focus on
    // the label.
    if (label_->text().trimmed().isEmpty()) {
        note_->setText(QStringLiteral("Wpisz, kto to jest."));
        label_->setFocus();
        return;
    }
    QDialog::accept();
}

bool Osoba::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nameEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// name_ and nameDays_ are replaced even when nothing is found; a name with no days then keeps no
// name in person().
void Osoba::search() {
    search_.run(nameEdit_->text());
    found_->clear();
    for (const NameDay& day : search_.days())
        found_->addItem(day.text().trimmed());
    name_ = nameEdit_->text();
    nameDays_ = search_.days();
    if (nameDays_.isEmpty()) {
        QStringList told = search_.lines();
        told << search_.message();
        // Empty lines or an empty message would leave stray separators in the note.
        told.removeAll(QString());
        note_->setText(told.join(QStringLiteral(". ")));
        return;
    }
    // A name with one day has it picked at once; of several, the user picks the one kept.
    found_->setCurrentRow(0);
    if (search_.days().size() > 1)
        found_->setFocus();
}

void Osoba::pickFound(int row) {
    // Row -1 arrives when dayChanged clears the selection; it, and any row past the results,
    // changes nothing.
    if (row < 0 || row >= search_.days().size())
        return;
    const NameDay day = search_.days()[row];
    {
        // Set as one day, never passing through a day that is not the picked one.
        const QSignalBlocker quietMonth(month_);
        const QSignalBlocker quietDay(day_);
        month_->setCurrentIndex(day.month - 1);
        // The maximum goes up first, so a picked 29 February is not clamped to 28.
        day_->setMaximum(longestMonth(day.month));
        day_->setValue(day.day);
    }
    dayChanged();
}

void Osoba::dayChanged() {
    const NameDay day{month_->currentIndex() + 1, day_->value()};
    if (!search_.days().contains(day))
        found_->setCurrentRow(-1);
    // Any other day clears the note, including a search message or the request for a label.
    note_->setText(day == NameDay{2, 29} ? QStringLiteral("Imieniny 29 lutego przypomnę w latach "
                                                          "nieprzestępnych 28 lutego.")
                                         : QString());
}

} // namespace nomidar
