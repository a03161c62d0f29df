// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "name_search.h"

#include "cp1250.h"
#include "month_file.h"
#include "month_table.h"
#include "record_reader.h"
#include "texts.h"

namespace nomidar {

namespace {

// As many file names as the window's two-line message line holds.
constexpr qsizetype MaxNamedFiles = 4;

} // namespace

NameSearch::NameSearch(DataFolder& dataFolder) : dataFolder_(dataFolder) {}

// All three results are cleared first, so an empty name leaves no lines or days from the previous
// search, only the prompt.
void NameSearch::run(const QString& name) {
    message_.clear();
    lines_.clear();
    days_.clear();
    if (name.isEmpty()) {
        message_ = QStringLiteral("Wpisz imię nomidara");
        return;
    }
    // The key is put in upper case once here; monthMatches puts each stored name in upper case by
    // the same rules before comparing.
    const QString key = upperCp1250(name);
    QStringList unreadable;
    // Every month is searched even after a file fails, so matches from the readable files still
    // show and the failures are gathered.
    for (int month = 1; month <= 12; ++month) {
        if (!searchMonth(key, month))
            unreadable << monthTable(month).file;
    }
    // Any match returns with an empty message, even when some files could not be read.
    if (!lines_.isEmpty())
        return;
    lines_ << QStringLiteral("Brak podanego imienia w bazie");
    // With no match, the message depends on how many files failed: none means the name is absent,
    // up to four are named, e.g. "sty.dat, lut.dat", and five or more give a count such as "5 z
    // 12".
    if (unreadable.isEmpty())
        message_ = QStringLiteral("Pewnie popełniłeś błąd w pisowni. Imona pisz w Dopełniaczu "
                                  "(np. Zbigniewa ale nie Zbigniew)");
    else if (unreadable.size() <= MaxNamedFiles)
        message_ = QStringLiteral("Nie można odczytać plików z imionami: ") +
                   unreadable.join(QStringLiteral(", "));
    else
        message_ =
            QStringLiteral("Nie można odczytać %1 z 12 plików z imionami").arg(unreadable.size());
}

bool NameSearch::searchMonth(const QString& key, int month) {
    const std::optional<QByteArray> bytes =
        readMonthFile(dataFolder_.locate(), monthTable(month).file);
    if (!bytes)
        return false;
    for (const Match& match : monthMatches(*bytes, key, monthTable(month))) {
        lines_ << match.line;
        // Every match adds a line, but a day only when month and day form a valid NameDay, so
        // days() can be shorter than lines(): a file giving day 32 adds a line and no day.
        if (const NameDay day{month, match.day}; day.isValid())
            days_ << day;
    }
    return true;
}

QList<Match> monthMatches(const QByteArray& monthFile, const QString& key, const Month& table) {
    RecordReader reader(monthFile);
    QList<Match> matches;
    // Counts records from 1 in file order; it stands in for the day when the day field is not a
    // number.
    int position = 0;
    while (const std::optional<Record> record = reader.next()) {
        ++position;
        // The line shows the day the file gives; a day field that is no number gives way to
        // the record's place in the file.
        bool isNumber = false;
        // An empty field or one such as "12a" fails toInt, so a third record with day field "x"
        // gives day 3.
        int day = record->day.toInt(&isNumber);
        if (!isNumber)
            day = position;
        const Match match{day, signedNumber(day) + QLatin1Char(' ') + table.genitive};
        // Both names are checked separately, so a record whose two names both match adds the same
        // match twice.
        if (upperCp1250(record->first) == key)
            matches << match;
        if (upperCp1250(record->second) == key)
            matches << match;
    }
    return matches;
}

} // namespace nomidar
