// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

#include <optional>

namespace nomidar {

// The most a month file may hold; a real one holds a few hundred bytes.
constexpr qint64 MonthFileLimit = 64 * 1024;

// The bytes of a month file ("sty.dat" ...): from the first of the folders that holds it, under
// its name in any letter case, as a regular file of at most MonthFileLimit bytes. Nothing when
// no folder holds one that can be read, or when the month files' code page cannot be read at
// all. Never waits: a pipe, a device or a folder of that name is passed over.
std::optional<QByteArray> readMonthFile(const QList<QDir>& folders, const QString& name);

} // namespace nomidar
