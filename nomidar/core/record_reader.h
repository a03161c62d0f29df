// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace nomidar {

// One record of a month file, its three fields as the file holds them: the day number and the
// two names.
struct Record {
    QString day;
    QString first;
    QString second;
};

// Reads the records of a month file's bytes one after another. Fields are separated by commas, and
// the end of a line (CR LF, LF or CR) ends a field too; each record takes the next three fields,
// wherever the lines break. Spaces before a value and after an unquoted one are dropped; a
// value in double quotation marks is taken as it stands, commas and spaces included, up to the
// closing mark or the end of its line. Blank lines between records are skipped.
class RecordReader {
public:
    // The bytes must outlive the reader.
    explicit RecordReader(QByteArrayView bytes);

    // The next record; nothing once the file is used up. A record cut short by the end of the
    // file has its missing fields empty.
    std::optional<Record> next();

private:
    QString field();
    bool endsField(char c);
    bool peek(char& c) const;
    bool get(char& c);

    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

} // namespace nomidar
