// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QDir>
#include <QString>

namespace nomidar {

// The calendar window's state: the date last picked and its names, three spaces apart.
class CalendarPick {
public:
    // folder: the data folder the main window found at start.
    explicit CalendarPick(QList<QDir> folder);

    void pick(const QDate& date);

    QDate date() const { return date_; }
    QString namesText() const { return namesText_; }

    // What a screen reader says of a day of the calendar: its date and its names, as in
    // "14 grudnia 2026, imieniny: Alfreda, Izydora".
    QString spokenDay(const QDate& date) const;

private:
    QList<QDir> folder_;
    QDate date_;
    QString namesText_;
};

} // namespace nomidar
