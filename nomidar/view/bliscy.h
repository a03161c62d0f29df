// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "autostart.h"
#include "people.h"
#include "people_store.h"

#include <QDialog>

class QCheckBox;
class QTreeWidget;

namespace nomidar {

// The people the user cares about: the list with each one's name day, the buttons that add,
// change and remove one, the days before a name day on which the program reminds of it, and
// whether the desktop starts the program at login. Every change is saved at once.
class Bliscy : public QDialog {
    Q_OBJECT

public:
    Bliscy(People& people, const PeopleStore& store, const AutostartEntry& autostart,
           DataFolder& dataFolder, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void add();
    void change();
    void remove();
    void daysBeforeToggled();
    void autostartToggled(bool on);
    void fill();
    void save();
    void warn(const QString& text);

    People& people_;
    const PeopleStore& store_;
    const AutostartEntry& autostart_;
    DataFolder& dataFolder_;
    QTreeWidget* list_ = nullptr;
    QList<QCheckBox*> daysBefore_;
    QCheckBox* autostartBox_ = nullptr;
};

} // namespace nomidar
