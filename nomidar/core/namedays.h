#pragma once

#include <QDir>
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
// day-th record of the month's file in folder; the day field of the record is not looked at.
// A missing file, or one with fewer records, gives empty names.
Names NamesForDate(const QDir& folder, int day, int month);

} // namespace nomidar
