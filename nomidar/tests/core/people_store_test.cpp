// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The people's file: what is saved is read back as it was; a file that is not whole is refused
// whole, and at start it is moved aside with a message, kept as it stood, and the program goes
// on with nobody on the list.

#include "BadFiles.h"
#include "KilledWriter.h"
#include "fixtures.h"
#include "people_store.h"

#include <QTest>

using namespace nomidar;

namespace {

// The second label holds quotes, a comma, a backslash and a semicolon, the third holds Polish
// letters, and the second date is 29 February, so a round trip must keep characters that need
// escaping and a date only leap years have.
People somePeople() {
    People people;
    people.add({QStringLiteral("Mama"), QStringLiteral("Jana"), {6, 24}});
    people.add({QStringLiteral("Kasia \"z pracy\", ta od \\ i ;"), QString(), {2, 29}});
    people.add({QStringLiteral("Żaneta Łączyńska"), QStringLiteral("Żanety"), {10, 22}});
    people.setDaysBefore({0, 3, 7});
    return people;
}

// %1 is the people's file and %2 the name it is moved to, which is that path with ".uszkodzony"
// added.
const QString NotReadable = QStringLiteral("Lista bliskich w pliku %1 jest uszkodzona i nie można "
                                           "jej odczytać. Plik odłożono jako %2, a lista "
                                           "bliskich zaczyna się od nowa.");

} // namespace

class PeopleStoreTest : public QObject {
    Q_OBJECT

private slots:
    void savedPeopleComeBack() {
        TemporaryStorage storage;
        const PeopleStore store(storage);
        QVERIFY(store.save(somePeople()));
        const PeopleStore::Loaded loaded = store.load();
        QCOMPARE(loaded.people, somePeople());
        QCOMPARE(loaded.message, QString());
        QCOMPARE(store.path(), QDir(storage.path()).filePath(QStringLiteral("bliscy.json")));
        // After a good save only bliscy.json is left in the folder, no temporary file.
        QCOMPARE(entriesBeside(store.path()), QStringList{"bliscy.json"});
    }

    void noFileIsNobodyWithTheUsualDays() {
        TemporaryStorage storage;
        const PeopleStore store(storage);
        // read() tells a missing file apart; load() then gives an empty list with days before 0
        // and 1 and no message.
        QCOMPARE(store.read().state, PeopleStore::State::Missing);
        const PeopleStore::Loaded loaded = store.load();
        QCOMPARE(loaded.people, People());
        QCOMPARE(loaded.people.daysBefore(), (DaysBefore{0, 1}));
        QCOMPARE(loaded.message, QString());
    }

    void onlyAWholeFileIsRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        const QByteArray mama = R"({"label": "Mama", "name": "Jana", "month": 6, "day": 24})";
        // Builds a file from the given people and daysBefore arrays, so each row can vary one part
        // at a time.
        const auto file = [](const QByteArray& people, const QByteArray& days) {
            return R"({"people": [)" + people + R"(], "daysBefore": [)" + days + "]}";
        };
        QTest::newRow("good") << file(mama, "0, 1") << true;
        QTest::newRow("nobody, no days") << file("", "") << true;
        // Keys the reader does not know are skipped and do not make a file damaged.
        QTest::newRow("unknown keys passed over")
            << QByteArray(R"({"people": [], "daysBefore": [], "later": 1})") << true;
        QTest::newRow("not JSON") << QByteArray("Mama 24.06") << false;
        // Dropping the last two bytes removes the closing "]}", leaving JSON that never ends.
        QTest::newRow("cut short") << file(mama, "0, 1").chopped(2) << false;
        QTest::newRow("a list at the top") << QByteArray("[]") << false;
        // Both top-level keys must be present, even though their arrays may be empty.
        QTest::newRow("no people") << QByteArray(R"({"daysBefore": []})") << false;
        QTest::newRow("no days before") << QByteArray(R"({"people": []})") << false;
        // A day must be a real date of its month.
        QTest::newRow("30 February")
            << file(R"({"label": "A", "name": "", "month": 2, "day": 30})", "") << false;
        // The day must be a JSON whole number: text, a fraction and a value far beyond int range
        // are each refused.
        QTest::newRow("day as text")
            << file(R"({"label": "A", "name": "", "month": 2, "day": "3"})", "") << false;
        QTest::newRow("day 1.5") << file(R"({"label": "A", "name": "", "month": 2, "day": 1.5})",
                                         "")
                                 << false;
        QTest::newRow("day 1e300")
            << file(R"({"label": "A", "name": "", "month": 2, "day": 1e300})", "") << false;
        // A label of only spaces counts as blank.
        QTest::newRow("blank label")
            << file(R"({"label": " ", "name": "", "month": 2, "day": 3})", "") << false;
        // The name key must be there, though its value may be empty.
        QTest::newRow("no name") << file(R"({"label": "A", "month": 2, "day": 3})", "") << false;
        QTest::newRow("a person that is a number") << file("7", "") << false;
        // Days before must lie in 0 to 7; in a file a value outside that range is refused, where
        // setDaysBefore would drop it.
        QTest::newRow("8 days before") << file(mama, "8") << false;
        QTest::newRow("-1 day before") << file(mama, "-1") << false;
        // 31 April in the second person refuses the whole file, not only that person.
        QTest::newRow("one good person of two")
            << file(mama + R"(, {"label": "B", "name": "", "month": 4, "day": 31})", "") << false;
    }
    void onlyAWholeFileIsRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QCOMPARE(readPeopleFile(bytes).has_value(), read);
    }

    void aDamagedFileIsMovedAsideAsItStands_data() { addBadFileRows(); }
    void aDamagedFileIsMovedAsideAsItStands() {
        QFETCH(BadFile, kind);
        TemporaryStorage storage;
        const PeopleStore store(storage);
        QVERIFY(store.save(somePeople()));
        QFile good(store.path());
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray goodBytes = good.readAll();
        // Damages the saved file in the row's way; before is taken afterwards, so the comparisons
        // below check that the moved file is exactly what stood there.
        const BadFileAt badFile(kind, store.path(), goodBytes);
        const QByteArray before = entryAt(store.path());

        const PeopleStore::Loaded loaded = store.load();
        // A missing file is an ordinary first start: nothing is moved and nothing said.
        if (kind == BadFile::Missing) {
            QCOMPARE(loaded.message, QString());
            return;
        }
        if (keepsGoodBytes(kind) && loaded.message.isEmpty())
            return; // what was left still reads as a whole file
        // The damaged file is moved to its own path with ".uszkodzony" added.
        const QString aside = store.path() + QStringLiteral(".uszkodzony");
        QCOMPARE(loaded.message, NotReadable.arg(store.path(), aside));
        QCOMPARE(loaded.people, People());
        QCOMPARE(entryAt(aside), before);
        QCOMPARE(entriesBeside(store.path()), QStringList{"bliscy.json.uszkodzony"});
        // The next start finds no file and says nothing; a save writes a new one beside.
        QCOMPARE(store.load().message, QString());
        QVERIFY(store.save(somePeople()));
        // Saving anew leaves the moved-aside file untouched.
        QCOMPARE(entryAt(aside), before);
    }

    void anEarlierDamagedFileIsKeptToo() {
        TemporaryStorage storage;
        const PeopleStore store(storage);
        QVERIFY(QDir().mkpath(storage.path()));
        // Each pass writes bytes that are not JSON, and each load moves them aside.
        for (const QByteArray bytes : {"first", "second", "third"}) {
            QFile file(store.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            QVERIFY(!store.load().message.isEmpty());
        }
        // A later damaged file does not overwrite an earlier one: the name gets -2, then -3.
        QCOMPARE(entriesBeside(store.path()),
                 (QStringList{"bliscy.json.uszkodzony", "bliscy.json.uszkodzony-2",
                              "bliscy.json.uszkodzony-3"}));
        QFile third(store.path() + QStringLiteral(".uszkodzony-3"));
        QVERIFY(third.open(QIODevice::ReadOnly));
        // The numbers follow the order of the moves: the third damaged file's bytes are in -3.
        QCOMPARE(third.readAll(), QByteArray("third"));
    }

    void readingForAnExportMovesNothing() {
        TemporaryStorage storage;
        const PeopleStore store(storage);
        QVERIFY(QDir().mkpath(storage.path()));
        QFile file(store.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{");
        file.close();
        // read() only reports the damage; moving aside happens in load().
        QCOMPARE(store.read().state, PeopleStore::State::Damaged);
        QCOMPARE(entriesBeside(store.path()), QStringList{"bliscy.json"});
    }

    void aFailedSaveKeepsTheOldFile() {
        TemporaryStorage storage;
        const PeopleStore store(storage);
        QVERIFY(store.save(somePeople()));
        // A folder in the temporary file's place: the new file cannot be made.
        QVERIFY(QDir().mkpath(store.path() + QStringLiteral(".tmp/x")));
        // save reports failure when the temporary file cannot be made, and the old file must still
        // load as before.
        QVERIFY(!store.save(People()));
        QCOMPARE(store.load().people, somePeople());
    }
};

QTEST_GUILESS_MAIN(PeopleStoreTest)
#include "people_store_test.moc"
