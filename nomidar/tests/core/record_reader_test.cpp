// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of month files on tricky lines: quotation marks, commas inside them, spaces, empty
// fields, line ends of every kind and a file that stops mid-record.

#include "record_reader.h"

#include <QTest>

using namespace nomidar;

namespace {

// The records of the bytes, each written "day|first|second".
QStringList readAll(const QByteArray& bytes) {
    // next() gives one record per call and an empty optional once the bytes are used up, which
    // ends the loop.
    RecordReader reader(bytes);
    QStringList records;
    while (const std::optional<Record> record = reader.next())
        records << record->day + u'|' + record->first + u'|' + record->second;
    return records;
}

} // namespace

class RecordReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsRecords_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("plain lines") << QByteArray("1,Adama,Ewy\r\n2,Jana,Anny\r\n")
                                     << QStringList{"1|Adama|Ewy", "2|Jana|Anny"};
        QTest::newRow("last line without line end") << QByteArray("1,Adama,Ewy\r\n2,Jana,Anny")
                                                    << QStringList{"1|Adama|Ewy", "2|Jana|Anny"};
        QTest::newRow("quoted fields")
            << QByteArray("\"1\",\"Adama\",\"Ewy\"\r\n") << QStringList{"1|Adama|Ewy"};
        // Inside quotes, commas and spaces are kept as written, unlike unquoted values.
        QTest::newRow("comma and spaces inside quotes")
            << QByteArray("1,\"Adama, Ewy\",\"  Jana \"\r\n")
            << QStringList{"1|Adama, Ewy|  Jana "};
        // Unquoted values lose the spaces around them.
        QTest::newRow("spaces around unquoted values")
            << QByteArray("  1,   Adama  ,  Ewy \r\n") << QStringList{"1|Adama|Ewy"};
        QTest::newRow("empty third field")
            << QByteArray("1,Adama,\r\n2,Jana,Anny\r\n") << QStringList{"1|Adama|", "2|Jana|Anny"};
        QTest::newRow("empty quoted field")
            << QByteArray("1,\"\",Ewy\r\n") << QStringList{"1||Ewy"};
        // Text after a closing mark, up to the next comma, is dropped.
        QTest::newRow("text after a closing mark is dropped")
            << QByteArray("1,\"Adama\" x,Ewy\r\n") << QStringList{"1|Adama|Ewy"};
        // The unclosed mark takes the rest of its line, comma included, so "2" from the next line
        // becomes the first record's third field; "Jana" and "Anny" then start the second record,
        // whose third field is empty at the end of the file.
        QTest::newRow("unclosed mark ends with its line")
            << QByteArray("1,\"Adama,Ewy\r\n2,Jana,Anny\r\n")
            << QStringList{"1|Adama,Ewy|2", "Jana|Anny|"};
        // LF, CR and CRLF each end a line.
        QTest::newRow("LF and CR line ends")
            << QByteArray("1,Adama,Ewy\n2,Jana,Anny\r3,Ali,Oli")
            << QStringList{"1|Adama|Ewy", "2|Jana|Anny", "3|Ali|Oli"};
        // Line ends do not close a record: each record takes the next three fields wherever they
        // lie.
        QTest::newRow("a record takes the next three fields across lines")
            << QByteArray("1,Adama\r\nEwy,2,Jana\r\nAnny\r\n")
            << QStringList{"1|Adama|Ewy", "2|Jana|Anny"};
        // Empty lines and lines of only spaces give no fields.
        QTest::newRow("blank lines between records")
            << QByteArray("\r\n1,Adama,Ewy\r\n\r\n  \r\n2,Jana,Anny\r\n\r\n")
            << QStringList{"1|Adama|Ewy", "2|Jana|Anny"};
        // Fields the file never reaches are empty.
        QTest::newRow("file ends mid-record")
            << QByteArray("1,Adama,Ewy\r\n2,Jana") << QStringList{"1|Adama|Ewy", "2|Jana|"};
        // The bytes are read as Windows-1250.
        QTest::newRow("Windows-1250 letters")
            << QByteArray("1,\xa3ukasza,\x8cwi\xeatos\xb3\x61wa\r\n")
            << QStringList{u"1|Łukasza|Świętosława"_qs};
        // An empty file gives no records.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    void readsRecords() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, records);
        QCOMPARE(readAll(bytes), records);
    }
};

QTEST_GUILESS_MAIN(RecordReaderTest)
#include "record_reader_test.moc"
