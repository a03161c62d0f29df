// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record_reader.h"

#include "cp1250.h"

namespace nomidar {

RecordReader::RecordReader(QByteArrayView bytes) : bytes_(bytes) {}

std::optional<Record> RecordReader::next() {
    char c = 0;
    while (peek(c) && (c == ' ' || c == '\r' || c == '\n'))
        get(c);
    if (!peek(c))
        return std::nullopt;
    Record record;
    record.day = field();
    record.first = field();
    record.second = field();
    return record;
}

QString RecordReader::field() {
    char c = 0;
    while (peek(c) && c == ' ')
        get(c);
    QByteArray value;
    if (peek(c) && c == '"') {
        get(c);
        while (get(c)) {
            if (c == '"') {
                // Whatever stands between the closing mark and the next delimiter is dropped.
                while (get(c) && !endsField(c)) {
                }
                break;
            }
            // A missing closing mark spoils one line, not the rest of the file.
            if (c == '\r' || c == '\n') {
                endsField(c);
                break;
            }
            value.append(c);
        }
        return decodeCp1250(value);
    }
    while (get(c) && !endsField(c))
        value.append(c);
    while (value.endsWith(' '))
        value.chop(1);
    return decodeCp1250(value);
}

// True for a comma or a line end; a CR LF pair is taken whole.
bool RecordReader::endsField(char c) {
    if (c == ',' || c == '\n')
        return true;
    if (c != '\r')
        return false;
    char lineFeed = 0;
    if (peek(lineFeed) && lineFeed == '\n')
        get(lineFeed);
    return true;
}

bool RecordReader::peek(char& c) const {
    if (position_ >= bytes_.size())
        return false;
    c = bytes_[position_];
    return true;
}

bool RecordReader::get(char& c) {
    if (!peek(c))
        return false;
    ++position_;
    return true;
}

} // namespace nomidar
