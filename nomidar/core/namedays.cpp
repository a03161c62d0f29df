// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "namedays.h"

#include "cp1250.h"
#include "month_file.h"
#include "month_table.h"
#include "record_reader.h"

namespace nomidar {

// Upper-cases only the first UTF-16 unit and lower-cases the rest, both by Windows-1250 rules.
QString ProperName(const QString& text) {
    if (text.isEmpty())
        return text;
    return upperCp1250(QStringView(text).left(1)) + lowerCp1250(QStringView(text).mid(1));
}

Names NamesForDate(const QList<QDir>& folders, int day, int month) {
    // Only the lower bound of day is checked here; a day past the file's last record gives empty
    // names through namesOfDay.
    if (day < 1 || month < 1 || month > 12)
        return {};
    const std::optional<QByteArray> bytes = readMonthFile(folders, monthTable(month).file);
    return bytes ? namesOfDay(*bytes, day) : Names{};
}

Names namesOfDay(const QByteArray& monthFile, int day) {
    RecordReader reader(monthFile);
    std::optional<Record> record;
    // Reads day records and keeps the last one, so day 3 takes the third record; a file with fewer
    // records returns empty names early.
    for (int count = 1; count <= day; ++count) {
        record = reader.next();
        if (!record)
            return {};
    }
    return {ProperName(record->first), ProperName(record->second)};
}

} // namespace nomidar
