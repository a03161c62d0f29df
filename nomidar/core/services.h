// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QString>

namespace nomidar {

// The outside world reaches the program's rules through these, so a test can fix the date and
// the place of the data, and hear what the program tells the desktop.

// The local date and time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// Finds the folders that may hold the month files, in the order they are looked in. Finding
// them may change the process's current directory.
class DataFolder {
public:
    virtual ~DataFolder() = default;
    virtual QList<QDir> locate() = 0;
};

// Tells the user something outside the program's windows, as a desktop notification. Where
// the desktop cannot show one, nothing is shown and the program carries on.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void notify(const QString& summary, const QString& body) = 0;
};

// The folder where the program keeps what the user tells it (the people they care about): the
// user's data folder. It need not exist yet.
class StorageFolder {
public:
    virtual ~StorageFolder() = default;
    virtual QString path() const = 0;
};

} // namespace nomidar
