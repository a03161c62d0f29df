#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

namespace nomidar {

// One record of a month file, its three fields as the file holds them: the day number and the
// two names.
struct Record {
    QString day;
    QString first;
    QString second;
};

// Reads the records of a month file one after another. Fields are separated by commas, and the
// end of a line (CR LF, LF or CR) ends a field too; each record takes the next three fields,
// wherever the lines break. Spaces before a value and after an unquoted one are dropped; a
// value in double quotation marks is taken as it stands, commas and spaces included, up to the
// closing mark or the end of its line. Blank lines between records are skipped.
class RecordReader {
public:
    explicit RecordReader(QIODevice& device);

    // The next record; nothing once the file is used up. A record cut short by the end of the
    // file has its missing fields empty.
    std::optional<Record> next();

private:
    QString field();
    bool endsField(char c);
    bool peek(char& c);

    QIODevice& device_;
};

} // namespace nomidar
