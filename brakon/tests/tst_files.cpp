// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"
#include "FileStorage.h"
#include "ProgramFolder.h"
#include "ScoresFile.h"
#include "SeriesFile.h"
#include "SettingsFile.h"

#include <QTemporaryDir>
#include <QTest>

// Checks the byte formats and file helpers the game relies on: the scores file of cp1250 names and
// points with every field closed by a \a byte, the series record of six little-endian 32-bit
// integers, the four-byte settings file, whole-file reads and writes, and the choice of the folder
// files go to. Each slot calls free functions directly and shares no state with the others, and
// each _data slot supplies the rows its twin slot runs once each. The metatype declaration lets
// ScoreEntry serve as a QTest column type.
Q_DECLARE_METATYPE(ScoreEntry)

namespace {
// Five entries, each a name field and a points field closed by \a, and the space at the end of the
// last name is kept. The table is 9 + 8 + 8 + 8 + 10 = 43 bytes, and the default file is this
// table twice, the single-game table first and then the series table.
const QByteArray DefaultTable = "Rudoro\a5\aRaver\a4\aVeviv\a3\aZuvid\a2\aVezuve \a1\a";

// Slot i gets the name N<i> and the i-th points value, so table({50, 40, 30, 20, 10}) holds 50 in
// slot 0.
ScoreTable table(std::initializer_list<int> points) {
    ScoreTable t;
    int i = 0;
    for (int p : points) {
        t[i] = {QStringLiteral("N%1").arg(i), p};
        ++i;
    }
    return t;
}
} // namespace

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void defaultScoresFileIsThe86Bytes() {
        const QByteArray bytes = encodeScores(defaultScoreTables(), cp1250());
        QCOMPARE(bytes, DefaultTable + DefaultTable);
        QCOMPARE(bytes.size(), 86);
        QCOMPARE(decodeScores(bytes, cp1250()), defaultScoreTables());
    }

    void scoresFileKeepsPolishNamesAndMarksTheRest() {
        ScoreTables tables = defaultScoreTables();
        tables.single[0] = {QStringLiteral("Łucja"), 12345};
        // è, the ideograph and the \a are each written as one '?', so this name cannot close its
        // field early; the series entry comes last in the file, which is why the check is on the
        // end.
        tables.series[4] = {QStringLiteral("Zo\u00e8\u4e00\a"), -3};
        const QByteArray bytes = encodeScores(tables, cp1250());
        QVERIFY(bytes.startsWith("\xa3"
                                 "ucja\a12345\a"));
        QVERIFY(bytes.endsWith("\aZo???\a-3\a"));
        QCOMPARE(decodeScores(bytes, cp1250()).single[0], tables.single[0]);
    }

    void damagedScoresFileReadsWhatItCan_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ScoreEntry>("first");
        QTest::addColumn<ScoreEntry>("second");
        QTest::addColumn<ScoreEntry>("last");
        const ScoreEntry vezuve{QStringLiteral("Vezuve "), 1};
        const ScoreEntry raver{QStringLiteral("Raver"), 4};
        QTest::newRow("empty") << QByteArray() << ScoreEntry{QStringLiteral("Rudoro"), 5} << raver
                               << vezuve;
        // A name with no terminator still counts, with 0 points, and every later entry keeps its
        // default, so single[1] is still Raver.
        QTest::newRow("one field, no terminator")
            << QByteArray("Ala") << ScoreEntry{QStringLiteral("Ala"), 0} << raver << vezuve;
        // Names are cut to 11 characters and points to five digits, so 1234567 reads as 12345.
        QTest::newRow("long name and points are cut")
            << QByteArray("Abcdefghijklmnop\a1234567\a")
            << ScoreEntry{QStringLiteral("Abcdefghijk"), 12345} << raver << vezuve;
        // xyz reads as 0 points, and the fields keep their order, so Ola is the second name and
        // its empty points field gives 0.
        QTest::newRow("points not a number")
            << QByteArray("Ala\axyz\aOla\a\a") << ScoreEntry{QStringLiteral("Ala"), 0}
            << ScoreEntry{QStringLiteral("Ola"), 0} << vezuve;
        QTest::newRow("extra fields ignored")
            << (DefaultTable + DefaultTable + "More\a9\a")
            << ScoreEntry{QStringLiteral("Rudoro"), 5} << raver << vezuve;
    }
    void damagedScoresFileReadsWhatItCan() {
        QFETCH(QByteArray, bytes);
        QFETCH(ScoreEntry, first);
        QFETCH(ScoreEntry, second);
        QFETCH(ScoreEntry, last);
        const ScoreTables tables = decodeScores(bytes, cp1250());
        QCOMPARE(tables.single[0], first);
        QCOMPARE(tables.single[1], second);
        QCOMPARE(tables.series[4], last);
    }

    // The default single table holds 5, 4, 3, 2, 1 points. An equal score goes above the entry it
    // ties: 1 enters at index 4 ahead of the old 1, and 3 enters at index 2 ahead of the old 3.
    void insertionPutsEqualScoresAbove_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("enters");
        QTest::addColumn<int>("rank");
        QTest::newRow("equal to rank 5") << 1 << true << 4;
        QTest::newRow("equal to rank 1") << 5 << true << 0;
        QTest::newRow("between") << 3 << true << 2;
        QTest::newRow("zero never enters") << 0 << false << -1;
        QTest::newRow("negative never enters") << -4 << false << -1;
    }
    void insertionPutsEqualScoresAbove() {
        QFETCH(int, score);
        QFETCH(bool, enters);
        QFETCH(int, rank);
        const ScoreTable before = defaultScoreTables().single;
        QCOMPARE(qualifies(before, score), enters);
        if (!enters)
            return;
        // Entries above the rank stay where they were, entries below move down one, and the old
        // fifth entry drops out.
        ScoreTable after = before;
        const ScoreEntry entry{QStringLiteral("Nowy"), score};
        insertScore(after, entry);
        QCOMPARE(after[rank], entry);
        for (int i = 0; i < rank; ++i)
            QCOMPARE(after[i], before[i]);
        for (int i = rank + 1; i < 5; ++i)
            QCOMPARE(after[i], before[i - 1]);
    }

    void codePageReadsAndWritesEveryByteAsItself() {
        // All 256 byte values decode to characters that encode back to the same bytes, so the '?'
        // fallback is never used for them.
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        QCOMPARE(cp1250().encode(cp1250().decode(all), '?'), all);
        QCOMPARE(cp1250().decode("\xa3\xb9\x9c"), QStringLiteral("Łąś"));
        QVERIFY(!CodePage::load("no-such-code-page"));
    }

    void qualifyingNeedsRankFive() {
        // A score must reach the fifth entry: 9 is below 10 and fails, while 10 ties and enters.
        QVERIFY(!qualifies(table({50, 40, 30, 20, 10}), 9));
        QVERIFY(qualifies(table({50, 40, 30, 20, 10}), 10));
    }

    void tableName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cheat");
        QTest::addColumn<QString>("name");
        // Empty names become Nienazwany, and names are cut to 10 characters, so 15 typed give
        // Abcdefghij.
        QTest::newRow("plain") << "Ola" << false << "Ola";
        QTest::newRow("empty") << "" << false << "Nienazwany";
        QTest::newRow("fifteen characters") << "Abcdefghijklmno" << false << "Abcdefghij";
        QTest::newRow("Polish kept") << "Żółć Łucja" << false << "Żółć Łucja";
        // Each character outside cp1250 becomes one '?', even one beyond 16 bits, and the cut to
        // 10 characters leaves seven of the eight.
        QTest::newRow("outside the code page")
            << "Ala\U0001F600\U0001F600\u4e00\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
            << false << "Ala???????";
        QTest::newRow("cheat") << "Ola" << true << "Oszust!";
        QTest::newRow("cheat with empty name") << "" << true << "Oszust!";
    }
    void tableName() {
        QFETCH(QString, typed);
        QFETCH(bool, cheat);
        QFETCH(QString, name);
        QCOMPARE(::tableName(typed, cheat, cp1250()), name);
    }

    void seriesFileIsSixLittleEndianIntegers() {
        // -7 is f9ffffff in two's complement and 250 is fa000000, low byte first. The last four
        // values are the game number, colours, guesses and repeats.
        const SeriesRecord record{-7, 250, 3, 8, 5, 1};
        const QByteArray bytes = encodeSeries(record);
        QCOMPARE(bytes, QByteArray::fromHex("f9ffffff"
                                            "fa000000"
                                            "03000000"
                                            "08000000"
                                            "05000000"
                                            "01000000"));
        QCOMPARE(decodeSeries(bytes), std::optional(record));
        // Bytes past the first 24 are ignored.
        QCOMPARE(decodeSeries(bytes + "tail"), std::optional(record));
    }

    void seriesFileOutsideItsRangesIsRejected_data() {
        QTest::addColumn<QByteArray>("bytes");
        // A record that decodes; each row below either changes one of its fields to a value just
        // outside that field's range or cuts the bytes short.
        const SeriesRecord good{10, 100, 3, 6, 8, 0};
        const auto with = [&](auto change) {
            SeriesRecord r = good;
            change(r);
            return encodeSeries(r);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("23 bytes") << encodeSeries(good).left(23);
        QTest::newRow("game 0") << with([](SeriesRecord& r) { r.gameNumber = 0; });
        QTest::newRow("game 10") << with([](SeriesRecord& r) { r.gameNumber = 10; });
        QTest::newRow("3 colours") << with([](SeriesRecord& r) { r.colourCount = 3; });
        QTest::newRow("9 colours") << with([](SeriesRecord& r) { r.colourCount = 9; });
        QTest::newRow("4 tries") << with([](SeriesRecord& r) { r.tryCount = 4; });
        QTest::newRow("9 tries") << with([](SeriesRecord& r) { r.tryCount = 9; });
        QTest::newRow("repeats 2") << with([](SeriesRecord& r) { r.repeatsAllowed = 2; });
    }
    void seriesFileOutsideItsRangesIsRejected() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!decodeSeries(bytes));
    }

    void settingsFileFallsBackPerValue_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("settings");
        // The bytes are colours, guesses, repeats and shape, and 06 08 00 03 are the defaults.
        QTest::newRow("all set") << QByteArray::fromHex("04050102")
                                 << QByteArray::fromHex("04050102");
        QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("06080003");
        // Values fall back one at a time, so the two bytes present are kept.
        QTest::newRow("two bytes")
            << QByteArray::fromHex("0706") << QByteArray::fromHex("07060003");
        QTest::newRow("out of range")
            << QByteArray::fromHex("09040200") << QByteArray::fromHex("06080003");
        QTest::newRow("signed bytes")
            << QByteArray::fromHex("fcf8ff83") << QByteArray::fromHex("06080003");
        QTest::newRow("longer file")
            << QByteArray::fromHex("0808010101") << QByteArray::fromHex("08080101");
    }
    void settingsFileFallsBackPerValue() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, settings);
        // Starting from 5 shows that decodeSettings writes the default over a value it cannot read
        // instead of keeping the old one, which is why the empty row gives 06.
        GameSettings read;
        read.colourCount = 5;
        decodeSettings(bytes, read);
        QCOMPARE(encodeSettings(read), settings);
    }

    void fileStorageWritesWholeFiles() {
        QTemporaryDir dir;
        FileStorage storage;
        const QString path = dir.filePath(QStringLiteral("wyniki.dat"));
        // The second argument is a size limit: six bytes read whole under a limit of 6, and a
        // limit of 5 makes the file Unreadable rather than cutting it.
        QCOMPARE(storage.read(path, 100).status, FileRead::Missing);
        QVERIFY(storage.write(path, "abcdef"));
        QCOMPARE(storage.read(path, 6).bytes, QByteArray("abcdef"));
        QCOMPARE(storage.read(path, 5).status, FileRead::Unreadable);
        // Writing fails both for an empty path and inside a folder that does not exist.
        QVERIFY(!storage.write(QString(), "x"));
        QVERIFY(!storage.write(dir.filePath(QStringLiteral("missing/x.brs")), "x"));
    }

    void programFolderChoice_data() {
        QTest::addColumn<QByteArray>("fileSystem");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("readOnlyMedium");
        // A writable program folder is kept. On iso9660 or UDF it is kept but flagged as a
        // read-only medium, and on other file systems that cannot be written the data folder is
        // chosen instead.
        QTest::newRow("ordinary disk") << QByteArray("ext4") << true << "/prog" << false;
        QTest::newRow("optical disc") << QByteArray("iso9660") << false << "/prog" << true;
        QTest::newRow("udf disc") << QByteArray("UDF") << false << "/prog" << true;
        QTest::newRow("write-protected disk") << QByteArray("ext4") << false << "/data" << false;
    }
    void programFolderChoice() {
        QFETCH(QByteArray, fileSystem);
        QFETCH(bool, writable);
        QFETCH(QString, folder);
        QFETCH(bool, readOnlyMedium);
        const ProgramFolder chosen =
            chooseProgramFolder(QStringLiteral("/prog"), fileSystem, writable, "/data");
        QCOMPARE(chosen.path, folder);
        QCOMPARE(chosen.readOnlyMedium, readOnlyMedium);
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
