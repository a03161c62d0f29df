// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

#include <QDate>
#include <QDir>
#include <QString>

namespace nomidar {

// What the main window shows: the date and names of the day the program started on, set once,
// and the clock, which follows the time.
class Today {
public:
    // Takes the date from the clock, finds the data folder (making the program's folder current)
    // and looks up the names of the day.
    Today(const Clock& clock, DataFolder& dataFolder);

    // The data folder found at start; the calendar reads its files from here.
    const QList<QDir>& folder() const { return folder_; }

    QString dayText() const;
    QString monthText() const;
    QString yearText() const;
    // The two names, four spaces apart.
    QString namesText() const { return namesText_; }
    // The time now, "08:05:09".
    QString clockText() const;

private:
    const Clock& clock_;
    QDate date_;
    QList<QDir> folder_;
    QString namesText_;
};

} // namespace nomidar
