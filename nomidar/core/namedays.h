// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

namespace nomidar {

// The text with its first character in upper case and all others in lower case, by the
// Windows-1250 letter rules: "aDAM" becomes "Adam", "ŁUKASZA" becomes "Łukasza".
QString ProperName(const QString& text);

// The two names whose name day falls on one date.
struct Names {
    QString first;
    QString second;

    // The two names with the separator between them, even when one of them is empty.
    QString joined(const QString& separator) const { return first + separator + second; }
};

// The names of a day (1 to 31) and month (1 to 12), capitalised for display, taken from the
// day-th record of the month's file in the first of the folders that holds it; the day field of
// the record is not looked at. A missing or unreadable file, or one with fewer records, gives
// empty names.
Names NamesForDate(const QList<QDir>& folders, int day, int month);

// The same, from the bytes of a month file.
Names namesOfDay(const QByteArray& monthFile, int day);

} // namespace nomidar
