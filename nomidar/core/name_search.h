// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "month_table.h"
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
    const QString& message() const { return message_; }

private:
    // Adds the matches of one month; false when its file cannot be read.
    bool searchMonth(const QString& key, int month);

    DataFolder& dataFolder_;
    QStringList lines_;
    QString message_;
};

// The result lines of one month file's bytes for a key already in upper case, in file order.
QStringList monthMatches(const QByteArray& monthFile, const QString& key, const Month& month);

} // namespace nomidar
