// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QDir>
#include <QList>

namespace nomidar {

// The outside world reaches the program's rules through these two, so a test can fix the date
// and the place of the data.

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

} // namespace nomidar
