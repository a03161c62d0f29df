#include "record_reader.h"

#include "cp1250.h"

#include <QIODevice>

namespace nomidar {

RecordReader::RecordReader(QIODevice& device) : device_(device) {}

std::optional<Record> RecordReader::next() {
    char c = 0;
    while (peek(c) && (c == ' ' || c == '\r' || c == '\n'))
        device_.getChar(&c);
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
        device_.getChar(&c);
    QByteArray value;
    if (peek(c) && c == '"') {
        device_.getChar(&c);
        while (device_.getChar(&c)) {
            if (c == '"') {
                // Whatever stands between the closing mark and the next delimiter is dropped.
                while (device_.getChar(&c) && !endsField(c)) {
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
    while (device_.getChar(&c) && !endsField(c))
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
        device_.getChar(&lineFeed);
    return true;
}

bool RecordReader::peek(char& c) {
    return device_.peek(&c, 1) == 1;
}

} // namespace nomidar
