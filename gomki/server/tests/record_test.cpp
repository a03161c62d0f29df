// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "submissionrecord.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>

using namespace gomki;

Q_DECLARE_METATYPE(RecordFault)

class RecordTest : public QObject {
    Q_OBJECT
private slots:
    void recordsAreReadOrRefused_data();
    void recordsAreReadOrRefused();
    void everyRecordTheGameWritesReadsBack();
};

namespace {

QByteArray encoded(const QString& name, const QString& country, qint32 score) {
    return WWWScore(name, country, score).toPercentEncoding();
}

void accepted(const char* row, const QByteArray& query, const QString& name, const QString& country,
              qint32 score) {
    QTest::newRow(row) << query << true << name << country << score << RecordFault{};
}

void refused(const char* row, const QByteArray& query, RecordFault fault) {
    QTest::newRow(row) << query << false << QString() << QString() << 0 << fault;
}

} // namespace

void RecordTest::recordsAreReadOrRefused_data() {
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("country");
    QTest::addColumn<qint32>("score");
    QTest::addColumn<RecordFault>("fault");

    accepted("raw", "Ala:POLAND:-256001:-16001", "Ala", "POLAND", 1000);
    accepted("encoded, as gomki sends it", encoded("Ala", "POLAND", 1000), "Ala", "POLAND", 1000);
    accepted("raw with the signs a client leaves as they are", "A&b #+1:PL:-257:-17", "A&b #+1",
             "PL", 1);
    accepted("encoded signs", "A%26b%20%23%2B1%3APL%3A-257%3A-17", "A&b #+1", "PL", 1);
    accepted("a percent sign that escapes nothing", "100%:P%L%4:-257:-17", "100%", "P%L%4", 1);
    accepted("empty name and country", "::-1:-1", "", "", 0);

    accepted("colons in the name", encoded(":-):", "PL", 5), ":-):", "PL", 5);
    accepted("colon at the end of the longest name", encoded("Ola ma kota 12:", "PL", 5),
             "Ola ma kota 12:", "PL", 5);
    accepted("colon in the country joins its head to the name", encoded("Ala", "PL:Mazowsze", 5),
             "Ala:PL", "Mazowsze", 5);
    accepted("colon in the country after the longest name", encoded("Ala ma kota 123", "PL:X", 5),
             "Ala ma kota 123", "PL:X", 5);

    accepted("UTF-8 encoded", encoded("Zażółć", "Polska", 7), "Zażółć", "Polska", 7);
    accepted("UTF-8 raw", QByteArray("Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87:Polska:-1793:-113"),
             "Zażółć", "Polska", 7);
    accepted("Windows-1250 encoded", "%A3%F3d%9F:Polska:-1793:-113", "Łódź", "Polska", 7);
    accepted("Windows-1250 raw",
             QByteArray("\xa3\xf3"
                        "d\x9f:Polska:-1793:-113"),
             "Łódź", "Polska", 7);
    accepted("15 letters of two bytes each", encoded(QString(15, u'ł'), "PL", 1), QString(15, u'ł'),
             "PL", 1);
    accepted("longest country", encoded("Ala", QString(CountryLimit, u'x'), 1), "Ala",
             QString(CountryLimit, u'x'), 1);

    accepted("score 0", encoded("Ala", "PL", 0), "Ala", "PL", 0);
    accepted("first number wrapped past 32 bits", "Ola:POLAND:2147483647:-134217729", "Ola",
             "POLAND", 8388608);
    accepted("largest score", encoded("Ala", "PL", LargestScore), "Ala", "PL", LargestScore);
    accepted("a larger score keeps only what the numbers hold",
             encoded("Ala", "PL", std::numeric_limits<qint32>::max()), "Ala", "PL", LargestScore);

    refused("empty", "", RecordFault::Incomplete);
    refused("name only", "Ala", RecordFault::Incomplete);
    refused("three fields", "Ala:-257:-17", RecordFault::Incomplete);
    refused("no name field", ":-257:-17", RecordFault::Incomplete);
    refused("letters for a number", "Ala:PL:abc:-17", RecordFault::NotANumber);
    refused("plus sign", "Ala:PL:+1:-17", RecordFault::NotANumber);
    refused("space in a number", "Ala:PL:-257: -17", RecordFault::NotANumber);
    refused("empty number", "Ala:PL:-257:", RecordFault::NotANumber);
    refused("past 32 bits", "Ala:PL:-2147483649:-17", RecordFault::NotANumber);
    refused("forged second number", "Ala:PL:-256001:-16017", RecordFault::Forged);
    refused("forged first number", "Ala:PL:-256000:-16001", RecordFault::Forged);
    refused("second number not shifted", "Ala:PL:-257:-18", RecordFault::Forged);
    refused("first number not shifted", "Ala:PL:-1:-17", RecordFault::Forged);
    refused("numbers swapped", "Ala:PL:-17:-257", RecordFault::Forged);
    refused("16 letters", encoded("Ala ma kota 1234", "PL", 1), RecordFault::NameTooLong);
    refused("16 letters of two bytes each", encoded(QString(16, u'ł'), "PL", 1),
            RecordFault::NameTooLong);
    refused("country too long", encoded("Ala", QString(CountryLimit + 1, u'x'), 1),
            RecordFault::CountryTooLong);
    refused("tab", "A\tla:PL:-257:-17", RecordFault::ControlCharacter);
    refused("encoded new line", "Ala:P%0AL:-257:-17", RecordFault::ControlCharacter);
    refused("encoded zero byte", "Al%00a:PL:-257:-17", RecordFault::ControlCharacter);
    refused("delete", "Ala%7F:PL:-257:-17", RecordFault::ControlCharacter);
    refused("C1 control in UTF-8", "Ala%C2%85:PL:-257:-17", RecordFault::ControlCharacter);
    refused("a character lost on the way", "Al%EF%BF%BDa:PL:-257:-17", RecordFault::Unreadable);
}

void RecordTest::recordsAreReadOrRefused() {
    QFETCH(QByteArray, query);
    QFETCH(bool, reads);
    QFETCH(QString, name);
    QFETCH(QString, country);
    QFETCH(qint32, score);
    QFETCH(RecordFault, fault);
    const auto read = readRecord(query);
    if (reads) {
        QVERIFY(std::holds_alternative<Submission>(read));
        QCOMPARE(std::get<Submission>(read), (Submission{name, country, score}));
    } else {
        QVERIFY(std::holds_alternative<RecordFault>(read));
        QCOMPARE(std::get<RecordFault>(read), fault);
    }
}

// Names as the name box takes them and countries up to the limit, colons and signs that need
// escaping among the letters.
void RecordTest::everyRecordTheGameWritesReadsBack() {
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    const QString letters = QStringLiteral("a:ł Ż#%&?+=/Z9");
    const auto text = [&](qsizetype longest) {
        QString t;
        for (qsizetype n = random.bounded(longest + 1); n > 0; --n)
            t += letters.at(random.bounded(letters.size()));
        return t;
    };
    for (int i = 0; i < 2000; ++i) {
        const QString name = text(NameLimit);
        const QString country = text(CountryLimit);
        const qint32 score = static_cast<qint32>(random.bounded(LargestScore + 1));
        const auto read = readRecord(encoded(name, country, score));
        QVERIFY2(std::holds_alternative<Submission>(read), qPrintable(name + ':' + country));
        const Submission submission = std::get<Submission>(read);
        QCOMPARE(submission.name + ':' + submission.country, name + ':' + country);
        QCOMPARE(submission.score, score);
    }
}

QTEST_GUILESS_MAIN(RecordTest)
#include "record_test.moc"
