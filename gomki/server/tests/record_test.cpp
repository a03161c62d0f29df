// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "submissionrecord.h"

#include <QRandomGenerator>
#include <QTest>
#include <QUrl>

#include <limits>

using namespace gomki;

// Lets RecordFault be a column of the data table, so that QFETCH can take it and QCOMPARE can
// compare it in recordsAreReadOrRefused.
Q_DECLARE_METATYPE(RecordFault)

class RecordTest : public QObject {
    Q_OBJECT
private slots:
    void recordsAreReadOrRefused_data();
    void recordsAreReadOrRefused();
    void everyRecordTheGameWritesReadsBack();
    void everyPolishNameInWindows1250ReadsBack();
    void controlCharactersAreShownAsEscapes_data();
    void controlCharactersAreShownAsEscapes();
};

namespace {

// The query of the address the game opens, as the server takes it from the request.
QByteArray encoded(const QString& name, const QString& country, qint32 score) {
    // Only the query is kept, so the host is never read. The rows built with this are what gomki
    // itself sends, while the literal rows stand for other clients.
    return submissionAddress(QStringLiteral("http://norvik.example"),
                             WWWScore(name, country, score))
        .query(QUrl::FullyEncoded)
        .toUtf8();
}

// Draws a length from 0 to longest inclusive, so empty texts come up too. Each character is then
// picked from letters with equal chances, so a character listed several times is drawn that much
// more often.
QString randomText(QRandomGenerator& random, const QString& letters, qsizetype longest) {
    QString text;
    for (qsizetype n = random.bounded(longest + 1); n > 0; --n)
        text += letters.at(random.bounded(letters.size()));
    return text;
}

void verifyReadBack(const QByteArray& query, const QString& name, const QString& country,
                    qint32 score) {
    const auto read = readRecord(query);
    // The message carries the name, country and query that were sent, so a failing random draw can
    // be read from the log.
    QVERIFY2(std::holds_alternative<Submission>(read),
             qPrintable(name + ':' + country + " sent as " + query));
    const Submission submission = std::get<Submission>(read);
    // Where the country holds a colon, its head may be read as the end of the name.
    QCOMPARE(submission.name + ':' + submission.country, name + ':' + country);
    QCOMPARE(submission.score, score);
}

// A row that must read back as the given fields. Its fault column holds a default that is never
// looked at when reads is true.
void accepted(const char* row, const QByteArray& query, const QString& name, const QString& country,
              qint32 score) {
    QTest::newRow(row) << query << true << name << country << score << RecordFault{};
}

// A row that must be refused with the given fault. Its name, country and score columns are unused.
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

    // Unescaped records are read just like the percent-encoded ones gomki sends (next row).
    accepted("raw", "Ala:POLAND:-256001:-16001", "Ala", "POLAND", 1000);
    accepted("encoded, as gomki sends it", encoded("Ala", "POLAND", 1000), "Ala", "POLAND", 1000);
    // The signs '&', ' ', '#' and '+' reach the reader unescaped and stay in the name as they are.
    // In particular, '+' is not turned into a space.
    accepted("raw with the signs a client leaves as they are", "A&b #+1:PL:-257:-17", "A&b #+1",
             "PL", 1);
    accepted("encoded signs", "A%26b%20%23%2B1%3APL%3A-257%3A-17", "A&b #+1", "PL", 1);
    // A percent sign not followed by two hex digits is kept as a literal character, and the record
    // is still read.
    accepted("a percent sign that escapes nothing", "100%:P%L%4:-257:-17", "100%", "P%L%4", 1);
    accepted("empty name and country", "::-1:-1", "", "", 0);

    accepted("colons in the name", encoded(":-):", "PL", 5), ":-):", "PL", 5);
    // 'Ola ma kota 12::PL' is split at its last colon, which leaves the 15-character name with its
    // colon, just within the limit.
    accepted("colon at the end of the longest name", encoded("Ola ma kota 12:", "PL", 5),
             "Ola ma kota 12:", "PL", 5);
    // 'Ala:PL:Mazowsze' is split at its last colon, giving the name 'Ala:PL' and the country
    // 'Mazowsze'.
    accepted("colon in the country joins its head to the name", encoded("Ala", "PL:Mazowsze", 5),
             "Ala:PL", "Mazowsze", 5);
    // Splitting 'Ala ma kota 123:PL:X' at its last colon would give an 18-character name, past the
    // 15 a name may hold. So the split falls at the first colon, and the country keeps 'PL:X'.
    accepted("colon in the country after the longest name", encoded("Ala ma kota 123", "PL:X", 5),
             "Ala ma kota 123", "PL:X", 5);

    // Both UTF-8 and Windows-1250 bytes are accepted, percent-encoded or raw, and each pair of
    // rows gives the same Submission whichever way its bytes arrive.
    accepted("UTF-8 encoded", encoded("Zażółć", "Polska", 7), "Zażółć", "Polska", 7);
    accepted("UTF-8 raw", QByteArray("Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87:Polska:-1793:-113"),
             "Zażółć", "Polska", 7);
    accepted("Windows-1250 encoded", "%A3%F3d%9F:Polska:-1793:-113", "Łódź", "Polska", 7);
    accepted("Windows-1250 raw",
             QByteArray("\xa3\xf3"
                        "d\x9f:Polska:-1793:-113"),
             "Łódź", "Polska", 7);
    // Windows-1250 whose bytes are valid UTF-8 too (JÓŹWIAK would be "JӏWIAK"), and the same
    // names in UTF-8, as a browser sends them.
    accepted("JÓŹWIAK in Windows-1250", "J%D3%8FWIAK:POLSKA:-257:-17", "JÓŹWIAK", "POLSKA", 1);
    accepted("JÓŹWIAK in Windows-1250, raw", "J\xd3\x8fWIAK:POLSKA:-257:-17", "JÓŹWIAK", "POLSKA",
             1);
    accepted("DRÓŻKA in Windows-1250", "DR%D3%AFKA:PL:-257:-17", "DRÓŻKA", "PL", 1);
    accepted("PRÓŻNY in Windows-1250", "PR%D3%AFNY:PL:-257:-17", "PRÓŻNY", "PL", 1);
    accepted("KSIĘŻNA in Windows-1250", "KSI%CA%AFNA:PL:-257:-17", "KSIĘŻNA", "PL", 1);
    accepted("GĘŚ in Windows-1250", "G%CA%8C:PL:-257:-17", "GĘŚ", "PL", 1);
    accepted("ŃŹ in Windows-1250, in the country", "Ala:%D1%8F:-257:-17", "Ala", "ŃŹ", 1);
    accepted("JÓŹWIAK in UTF-8", "J%C3%93%C5%B9WIAK:POLSKA:-257:-17", "JÓŹWIAK", "POLSKA", 1);
    accepted("DRÓŻKA in UTF-8", "DR%C3%93%C5%BBKA:PL:-257:-17", "DRÓŻKA", "PL", 1);
    accepted("PRÓŻNY in UTF-8", "PR%C3%93%C5%BBNY:PL:-257:-17", "PRÓŻNY", "PL", 1);
    accepted("KSIĘŻNA in UTF-8", "KSI%C4%98%C5%BBNA:PL:-257:-17", "KSIĘŻNA", "PL", 1);
    accepted("GĘŚ in UTF-8", "G%C4%98%C5%9A:PL:-257:-17", "GĘŚ", "PL", 1);
    // Other scripts in UTF-8: their Windows-1250 reading has signs among its letters.
    accepted("Иван in UTF-8", "%D0%98%D0%B2%D0%B0%D0%BD:RU:-257:-17", "Иван", "RU", 1);
    accepted("Ελένη in UTF-8", "%CE%95%CE%BB%CE%AD%CE%BD%CE%B7:GR:-257:-17", "Ελένη", "GR", 1);
    accepted("José in UTF-8", "Jos%C3%A9:ES:-257:-17", "José", "ES", 1);
    accepted("Иван, raw", "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd:RU:-257:-17", "Иван", "RU", 1);
    // The name limit counts characters, not bytes: 15 letters of two UTF-8 bytes each, 30 bytes in
    // all, are accepted.
    accepted("15 letters of two bytes each", encoded(QString(15, u'ł'), "PL", 1), QString(15, u'ł'),
             "PL", 1);
    // A country exactly CountryLimit characters long is accepted; one character more is refused
    // further down.
    accepted("longest country", encoded("Ala", QString(CountryLimit, u'x'), 1), "Ala",
             QString(CountryLimit, u'x'), 1);

    accepted("score 0", encoded("Ala", "PL", 0), "Ala", "PL", 0);
    accepted("first number wrapped past 32 bits", "Ola:POLAND:2147483647:-134217729", "Ola",
             "POLAND", 8388608);
    accepted("largest score", encoded("Ala", "PL", LargestScore), "Ala", "PL", LargestScore);
    // WWWScore is given qint32's maximum here, yet the record reads back as LargestScore.
    accepted("a larger score keeps only what the numbers hold",
             encoded("Ala", "PL", std::numeric_limits<qint32>::max()), "Ala", "PL", LargestScore);

    // A record with fewer than four colon-separated fields is Incomplete. ':-257:-17' has only
    // three, so it is not read as an empty name.
    refused("empty", "", RecordFault::Incomplete);
    refused("name only", "Ala", RecordFault::Incomplete);
    refused("three fields", "Ala:-257:-17", RecordFault::Incomplete);
    refused("no name field", ":-257:-17", RecordFault::Incomplete);
    // Each number must be a bare decimal, with or without a minus sign, that fits in 32 bits.
    // Letters, a '+' sign, a space, an empty field or -2147483649 each give NotANumber.
    refused("letters for a number", "Ala:PL:abc:-17", RecordFault::NotANumber);
    refused("plus sign", "Ala:PL:+1:-17", RecordFault::NotANumber);
    refused("space in a number", "Ala:PL:-257: -17", RecordFault::NotANumber);
    refused("empty number", "Ala:PL:-257:", RecordFault::NotANumber);
    refused("past 32 bits", "Ala:PL:-2147483649:-17", RecordFault::NotANumber);
    // Numbers that parse but do not agree with each other are Forged: a changed digit in either,
    // one off by one, or the pair swapped.
    refused("forged second number", "Ala:PL:-256001:-16017", RecordFault::Forged);
    refused("forged first number", "Ala:PL:-256000:-16001", RecordFault::Forged);
    refused("second number not shifted", "Ala:PL:-257:-18", RecordFault::Forged);
    refused("first number not shifted", "Ala:PL:-1:-17", RecordFault::Forged);
    refused("numbers swapped", "Ala:PL:-17:-257", RecordFault::Forged);
    // Sixteen characters are one past the name limit, whether each takes one byte or two.
    refused("16 letters", encoded("Ala ma kota 1234", "PL", 1), RecordFault::NameTooLong);
    refused("16 letters of two bytes each", encoded(QString(16, u'ł'), "PL", 1),
            RecordFault::NameTooLong);
    refused("country too long", encoded("Ala", QString(CountryLimit + 1, u'x'), 1),
            RecordFault::CountryTooLong);
    // Control and invisible formatting characters are refused after decoding, in the name or the
    // country, whether they came raw or percent-encoded, as UTF-8 or as Windows-1250, or from
    // beyond 16 bits.
    refused("tab", "A\tla:PL:-257:-17", RecordFault::ControlCharacter);
    refused("encoded new line", "Ala:P%0AL:-257:-17", RecordFault::ControlCharacter);
    refused("encoded zero byte", "Al%00a:PL:-257:-17", RecordFault::ControlCharacter);
    refused("delete", "Ala%7F:PL:-257:-17", RecordFault::ControlCharacter);
    refused("C1 control in UTF-8", "Ala%C2%85:PL:-257:-17", RecordFault::ControlCharacter);
    refused("right-to-left override", "Ala%E2%80%AE:PL:-257:-17", RecordFault::ControlCharacter);
    refused("right-to-left override, raw", "Ala\xe2\x80\xae:PL:-257:-17",
            RecordFault::ControlCharacter);
    refused("zero-width space in the country", "Ala:P%E2%80%8BL:-257:-17",
            RecordFault::ControlCharacter);
    refused("byte order mark first", "%EF%BB%BFAla:PL:-257:-17", RecordFault::ControlCharacter);
    refused("byte order mark inside", "A%EF%BB%BFla:PL:-257:-17", RecordFault::ControlCharacter);
    refused("soft hyphen in UTF-8", "A%C2%ADla:PL:-257:-17", RecordFault::ControlCharacter);
    refused("soft hyphen in Windows-1250", "A%ADla:PL:-257:-17", RecordFault::ControlCharacter);
    refused("tag letter beyond 16 bits", "Ala%F3%A0%81%81:PL:-257:-17",
            RecordFault::ControlCharacter);
    // A byte that no character can be read from is Unreadable rather than a control-character
    // fault, and so is a character that stands for one already lost.
    refused("a byte Windows-1250 leaves unused", "A%81la:PL:-257:-17", RecordFault::Unreadable);
    refused("a character lost on the way", "Al%EF%BF%BDa:PL:-257:-17", RecordFault::Unreadable);
}

// Runs one row. An accepted row must give exactly the listed Submission and a refused one exactly
// the listed fault, so a wrong fault fails as surely as a wrong reading.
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

// Every name and country the entry window takes, written and sent as the game does: any of the
// characters it lets a player type, colons and signs that need escaping among them.
void RecordTest::everyRecordTheGameWritesReadsBack() {
    // Collects every code point writable() accepts by scanning the whole Unicode range, so the
    // count below notices any change to that set.
    QString letters;
    for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
        if (writable(c))
            letters += QString::fromUcs4(&c, 1);
    }
    // Windows-1250's 251 characters less its 33 control characters and the soft hyphen.
    QCOMPARE(letters.size(), 217);
    for (QChar c : QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ€„”–:%#&+ ~"))
        QVERIFY(letters.contains(c));

    // A fresh seed each run, printed so that a failure can be repeated by seeding the generator
    // with the logged number.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    for (int i = 0; i < 2000; ++i) {
        const QString name = randomText(random, letters, NameLimit);
        const QString country = randomText(random, letters, CountryLimit);
        // bounded excludes its bound, so LargestScore + 1 lets the largest score itself be drawn.
        const qint32 score = static_cast<qint32>(random.bounded(LargestScore + 1));
        verifyReadBack(encoded(name, country, score), name, country, score);
        // Stops at the first failing draw, so the log shows that one case instead of up to 2000.
        if (QTest::currentTestFailed())
            return;
    }
}

// Records in Windows-1250, percent-encoded as a browser sends them, of Polish names: the bytes of
// Ó, Ę, Ń and Ć before a letter often make valid UTF-8.
void RecordTest::everyPolishNameInWindows1250ReadsBack() {
    // The two strings are paired by index: the byte at each position of windows1250 is the one
    // written for the letter at the same position of polish.
    const QString polish = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const QByteArray windows1250 =
        "\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf";
    // The Polish letters appear three times so that they are drawn often against the 95 printable
    // ASCII characters added next, ':' and '%' among them.
    QString letters = polish + polish + polish;
    for (char c = ' '; c <= '~'; ++c)
        letters += QLatin1Char(c);
    const auto encoded = [&](const QString& text) {
        QByteArray bytes;
        for (QChar c : text) {
            const qsizetype polishLetter = polish.indexOf(c);
            // Any other character is one of those ASCII ones, so toLatin1 gives its own byte.
            bytes += polishLetter < 0 ? c.toLatin1() : windows1250[polishLetter];
        }
        return bytes;
    };

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    for (int i = 0; i < 2000; ++i) {
        const QString name = randomText(random, letters, NameLimit);
        const QString country = randomText(random, letters, CountryLimit);
        const qint32 score = static_cast<qint32>(random.bounded(LargestScore + 1));
        // With an empty name and country, WWWScore's record starts with two colons, which
        // sliced(2) drops. Only the numbers for the score are left, to follow the hand-written
        // text.
        const QByteArray record =
            encoded(name + ':' + country + ':') + WWWScore(QString(), QString(), score).sliced(2);
        // toPercentEncoding escapes the colons and every non-ASCII byte, as a browser does. The
        // reader must therefore undo the escapes before it tells Windows-1250 from UTF-8.
        verifyReadBack(record.toPercentEncoding(), name, country, score);
        if (QTest::currentTestFailed())
            return;
    }
}

void RecordTest::controlCharactersAreShownAsEscapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("Łódź: A&B") << QStringLiteral("Łódź: A&B");
    QTest::newRow("right-to-left override")
        << QStringLiteral("Ala\u202Etok") << QStringLiteral("Ala\\u{202E}tok");
    QTest::newRow("zero-width space and byte order mark")
        << QStringLiteral("\uFEFFA\u200Bla") << QStringLiteral("\\u{FEFF}A\\u{200B}la");
    QTest::newRow("terminal escape")
        << QStringLiteral("\x1b[2JAla") << QStringLiteral("\\u{001B}[2JAla");
    QTest::newRow("tag letter beyond 16 bits")
        << QString::fromUcs4(U"Ala\U000E0041") << QStringLiteral("Ala\\u{E0041}");
    QTest::newRow("letter beyond 16 bits")
        << QString::fromUcs4(U"\U0001D400") << QString::fromUcs4(U"\U0001D400");
}

void RecordTest::controlCharactersAreShownAsEscapes() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(controlCharactersShown(text), shown);
}

QTEST_GUILESS_MAIN(RecordTest)
#include "record_test.moc"
