// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bliscy.h"

#include "osoba.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

namespace nomidar {

namespace {

// Every action button shares the right-hand column, its left edge and its size, so only the top
// varies from call to call.
QPushButton* button(QWidget* parent, const QString& name, int top, const QString& text) {
    auto* b = place<QPushButton>(parent, name, 4200, top, 1080, 375);
    b->setText(text);
    return b;
}

// What a screen reader says of the check box of so many days before a name day.
QString daysBeforeName(int days) {
    // The day itself, a single day and any larger count each get their own wording. For example, 3
    // gives the plural form with the number inserted.
    if (days == 0)
        return QStringLiteral("w dniu imienin");
    if (days == 1)
        return QStringLiteral("1 dzień przed");
    return QStringLiteral("%1 dni przed").arg(days);
}

} // namespace

Bliscy::Bliscy(People& people, const PeopleStore& store, const AutostartEntry& autostart,
               DataFolder& dataFolder, QWidget* parent)
    : QDialog(parent), people_(people), store_(store), autostart_(autostart),
      dataFolder_(dataFolder) {
    setUpFixedWindow(this, QStringLiteral("Bliscy"), 5400, 4335);

    list_ = place<QTreeWidget>(this, QStringLiteral("List1"), 120, 360, 3975, 2055);
    auto* label1 = place<QLabel>(this, QStringLiteral("Label1"), 120, 120, 3975, 255);
    label1->setText(QStringLiteral("&Osoby i ich imieniny:"));
    label1->setBuddy(list_);
    list_->setAccessibleName(QStringLiteral("Osoby i ich imieniny"));
    list_->setHeaderLabels({QStringLiteral("Kto"), QStringLiteral("Imieniny")});
    list_->setRootIsDecorated(false);
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(0, Twips(this).pixels(2295));
    auto* add = button(this, QStringLiteral("Dodaj"), 360, QStringLiteral("&Dodaj..."));
    auto* change = button(this, QStringLiteral("Zmien"), 840, QStringLiteral("&Zmień..."));
    auto* remove = button(this, QStringLiteral("Usun"), 1320, QStringLiteral("&Usuń"));

    auto* label2 = place<QLabel>(this, QStringLiteral("Label2"), 120, 2520, 5160, 255);
    label2->setText(QStringLiteral("P&rzypominaj na tyle dni przed imieninami (0: w ich dniu):"));
    // One box per count from 0 to MostDaysBefore, 600 twips apart. A box's position in daysBefore_
    // equals its day count, which daysBeforeToggled relies on.
    for (int days = 0; days <= MostDaysBefore; ++days) {
        auto* box = place<QCheckBox>(this, QStringLiteral("Dni%1").arg(days), 120 + days * 600,
                                     2790, 555, 285);
        box->setText(QString::number(days));
        box->setAccessibleName(daysBeforeName(days));
        // The box is checked before its toggled signal is connected, so setting the saved state
        // does not trigger a save.
        box->setChecked(people_.daysBefore().contains(days));
        connect(box, &QCheckBox::toggled, this, &Bliscy::daysBeforeToggled);
        daysBefore_ << box;
    }
    label2->setBuddy(daysBefore_.first());
    auto* note = place<QLabel>(this, QStringLiteral("Label3"), 120, 3150, 5160, 255);
    note->setText(
        QStringLiteral("Imieniny 29 lutego przypomnę w latach nieprzestępnych 28 lutego."));
    autostartBox_ = place<QCheckBox>(this, QStringLiteral("Autostart"), 120, 3525, 3975, 285);
    autostartBox_->setText(QStringLiteral("Uruchamiaj przy &logowaniu"));
    autostartBox_->setToolTip(QStringLiteral("Po zalogowaniu program czeka w tle i pokazuje się, "
                                             "gdy wypadają czyjeś imieniny."));
    auto* back = button(this, QStringLiteral("Command1"), 3840, QStringLiteral("&Powrót"));
    back->setDefault(true);

    // Focus moves from the list through the three buttons, then the day boxes in day order, then
    // autostart, and ends at Powrót.
    setTabOrder(list_, add);
    setTabOrder(add, change);
    setTabOrder(change, remove);
    setTabOrder(remove, daysBefore_.first());
    for (qsizetype i = 1; i < daysBefore_.size(); ++i)
        setTabOrder(daysBefore_[i - 1], daysBefore_[i]);
    setTabOrder(daysBefore_.last(), autostartBox_);
    setTabOrder(autostartBox_, back);

    connect(add, &QPushButton::clicked, this, &Bliscy::add);
    connect(change, &QPushButton::clicked, this, &Bliscy::change);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &Bliscy::change);
    // Enter on a person changes them; the list would pass it on to the default button too.
    list_->installEventFilter(this);
    connect(remove, &QPushButton::clicked, this, &Bliscy::remove);
    connect(autostartBox_, &QCheckBox::toggled, this, &Bliscy::autostartToggled);
    connect(back, &QPushButton::clicked, this, &Bliscy::reject);
    fill();
    centreOnScreen(this);
}

bool Bliscy::eventFilter(QObject* watched, QEvent* event) {
    // Enter is taken only while a person is current. With no current item it passes on to the
    // default button, which closes the dialog. Returning true stops the event from reaching the
    // button.
    if (watched == list_ && event->type() == QEvent::KeyPress && list_->currentItem()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            change();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The entry may have been put in place or taken away by hand since the last showing.
void Bliscy::showEvent(QShowEvent* event) {
    // Without the blocker, setting the box would call autostartToggled and write or delete the
    // entry merely because the dialog was shown.
    const QSignalBlocker quiet(autostartBox_);
    autostartBox_->setChecked(autostart_.exists());
    list_->setFocus();
    QDialog::showEvent(event);
}

void Bliscy::add() {
    // The card starts from an empty person. A cancelled card, or an add that People refuses,
    // leaves the list unchanged and saves nothing.
    Osoba card(dataFolder_, {}, QStringLiteral("Dodaj osobę"), this);
    if (card.exec() != QDialog::Accepted || !people_.add(card.person()))
        return;
    fill();
    // After the refill the last row is made current.
    list_->setCurrentItem(list_->topLevelItem(list_->topLevelItemCount() - 1));
    save();
}

void Bliscy::change() {
    // The row in the view matches the index in people_.persons(), because fill adds one top-level
    // item per person in that order.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0)
        return;
    Osoba card(dataFolder_, people_.persons()[row], QStringLiteral("Zmień osobę"), this);
    if (card.exec() != QDialog::Accepted || !people_.change(row, card.person()))
        return;
    fill();
    // fill cleared the list, so the same row is selected again.
    list_->setCurrentItem(list_->topLevelItem(row));
    save();
}

void Bliscy::remove() {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0)
        return;
    people_.remove(row);
    fill();
    // qMin keeps the selection in range. Removing row 2 of three selects the new last row, 1.
    // Removing the only person asks for row -1, which gives no item and so no current row.
    list_->setCurrentItem(list_->topLevelItem(qMin(row, list_->topLevelItemCount() - 1)));
    save();
}

void Bliscy::daysBeforeToggled() {
    // The set is rebuilt from all the boxes on every toggle. For example, boxes 0 and 3 checked
    // give the days {0, 3}.
    DaysBefore days;
    for (qsizetype i = 0; i < daysBefore_.size(); ++i)
        if (daysBefore_[i]->isChecked())
            days << int(i);
    people_.setDaysBefore(days);
    save();
}

void Bliscy::autostartToggled(bool on) {
    // If set fails, the box is turned back with its signals blocked, so the revert does not call
    // set again. The message then names the file that could not be written or removed.
    if (autostart_.set(on))
        return;
    const QSignalBlocker quiet(autostartBox_);
    autostartBox_->setChecked(!on);
    warn((on ? QStringLiteral("Nie można zapisać pliku %1.")
             : QStringLiteral("Nie można usunąć pliku %1."))
             .arg(autostart_.path()));
}

void Bliscy::fill() {
    list_->clear();
    for (const Person& person : people_.persons()) {
        // For example, the day text followed by the name in parentheses. The parentheses are left
        // out when the person's name is empty.
        QString day = person.nameDay.text().trimmed();
        if (!person.name.isEmpty())
            day += QStringLiteral(" (") + person.name + QLatin1Char(')');
        list_->addTopLevelItem(new QTreeWidgetItem(QStringList{person.label, day}));
    }
}

void Bliscy::save() {
    // A failed save only warns. people_ keeps the change in memory.
    if (!store_.save(people_))
        warn(QStringLiteral("Nie można zapisać listy bliskich w pliku %1.").arg(store_.path()));
}

void Bliscy::warn(const QString& text) {
    QMessageBox::warning(this, QStringLiteral("Bliscy"), text);
}

} // namespace nomidar
