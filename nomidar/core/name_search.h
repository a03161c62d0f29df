// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "month_table.h"
#include "people.h"
#include "services.h"

#include <QString>
#include <QStringList>

namespace nomidar {

// The search by name: every date on which a name (in the genitive) stands in the month files,
// as result lines " 12 stycznia", in calendar order, and a message line.
class NameSearch {
public:
    explicit NameSearch(DataFolder& dataFolder);

    // Replaces the previous result. The name matches a stored one when both read the same in
    // upper case: no trimming, no partial match, no folding of Polish letters.
    void run(const QString& name);

    const QStringList& lines() const { return lines_; }
    // The dates of the result lines, one for each line that names a date a name day can fall
    // on, in the same order.
    const QList<NameDay>& days() const { return days_; }
    const QString& message() const { return message_; }

private:
    // Adds the matches of one month; false when its file cannot be read.
    bool searchMonth(const QString& key, int month);

    DataFolder& dataFolder_;
    QStringList lines_;
    QList<NameDay> days_;
    QString message_;
};

// A date a name stands on: the day the month file gives for it (or the record's place, where
// that is no number), and its result line.
struct Match {
    int day;
    QString line;
};

// The matches in one month file's bytes for a key already in upper case, in file order.
QList<Match> monthMatches(const QByteArray& monthFile, const QString& key, const Month& month);

} // namespace nomidar
