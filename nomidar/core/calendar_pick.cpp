// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar_pick.h"

#include "month_table.h"
#include "namedays.h"

#include <QStringList>

namespace nomidar {

// The folder is kept so that every pick and every spoken day looks its names up again.
CalendarPick::CalendarPick(QList<QDir> folder) : folder_(std::move(folder)) {}

void CalendarPick::pick(const QDate& date) {
    date_ = date;
    // The date's names joined three spaces apart, the form the window shows.
    namesText_ = NamesForDate(folder_, date.day(), date.month()).joined(QStringLiteral("   "));
}

QString CalendarPick::spokenDay(const QDate& date) const {
    const Names names = NamesForDate(folder_, date.day(), date.month());
    QStringList shown{names.first, names.second};
    // A day with one name or none keeps no empty entry in the spoken list.
    shown.removeAll(QString());
    // The month comes in the genitive, as in "14 grudnia 2026".
    const QString day = QStringLiteral("%1 %2 %3")
                            .arg(date.day())
                            .arg(monthTable(date.month()).genitive)
                            .arg(date.year());
    // A day with no names is said as its date alone.
    return shown.isEmpty() ? day : day + QStringLiteral(", imieniny: ") + shown.join(u", ");
}

} // namespace nomidar
