// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The store's rules against both databases: SQLite in a temporary folder, then a PostgreSQL
// server the test starts itself.

#include "checkpointer.h"
#include "postgrescluster.h"
#include "schema.h"
#include "scorestore.h"
#include "serverprocess.h"
#include "unprivileged.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using namespace gomki;
using namespace gomki::server;

class StoreTest : public QObject {
    Q_OBJECT
public:
    explicit StoreTest(test::PostgresCluster* cluster) : cluster_(cluster) {}

private slots:
    void init();
    void cleanup();
    void higherScoresComeFirstAndTiesGoBelow();
    void theSameRecordIsOneEntry();
    void severalRecordsAtOnceAreEnteredInTurn();
    void aCountryHasItsOwnPlaces();
    void entriesAroundAPlace_data();
    void entriesAroundAPlace();
    void twoStoresOnOneDatabaseSeeEachOther();
    void theLogIsCopiedIntoTheFileAsTheStoreGoesOn();
    void schemaIsMadeOnceAndNumbered();
    void aTableOfTheSecondVersionGetsItsSlices();
    void removedEntryLeavesItsPlace();
    void theRevisionChangesWithTheTableOnly();
    void placesAgreeWithTheTableInAnyMix();
    void unreachableDatabaseIsToldAndRecovers();
    void aDatabaseThatCannotBeUsedSaysWhy();
    void theFilesAreTheOwnersOnly();
    void submissionsAreCountedForAllStoresOfTheDatabase();
    void aServerWhoseDatabaseCannotBeUsedSaysSoAtStart_data();
    void aServerWhoseDatabaseCannotBeUsedSaysSoAtStart();
    void theLimitHoldsAcrossServersOnOneDatabase();
    void aChangeMadeElsewhereShowsOnThePages();
    void aKeptPageIsServedWithoutAskingTheDatabase();
    void theDatabaseTellsAWaitingStoreOfAChange();

private:
    // A connection of the test's own, as the database's owner.
    bool runAsOwner(const QString& statement);

    DatabaseConfig config() const;
    Recorded add(const QString& name, const QString& country, qint32 score);

    test::PostgresCluster* cluster_;
    QTemporaryDir folder_;
    QString conninfo_;
    std::unique_ptr<ScoreStore> store_;
    int connections_ = 0;
    const QDateTime now_ = QDateTime(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC);
};

DatabaseConfig StoreTest::config() const {
    return cluster_ ? DatabaseConfig::postgresql(conninfo_)
                    : DatabaseConfig::sqlite(
                          folder_.filePath(QStringLiteral("scores%1.sqlite").arg(connections_)));
}

void StoreTest::init() {
    ++connections_;
    if (cluster_) {
        QVERIFY2(cluster_->error().isEmpty(), qPrintable(cluster_->error()));
        conninfo_ = cluster_->createDatabase();
        QVERIFY2(!conninfo_.isEmpty(), qPrintable(cluster_->error()));
    }
    store_ = std::make_unique<ScoreStore>(config(), QStringLiteral("store%1").arg(connections_));
}

void StoreTest::cleanup() {
    store_.reset();
}

Recorded StoreTest::add(const QString& name, const QString& country, qint32 score) {
    const auto recorded = store_->record({name, country, score}, now_);
    // A failure that does not abort, so that the database server the test started is stopped.
    if (!recorded) {
        QTest::qFail(qPrintable(QStringLiteral("cannot record: ") + store_->lastError()), __FILE__,
                     __LINE__);
        return {};
    }
    return *recorded;
}

void StoreTest::higherScoresComeFirstAndTiesGoBelow() {
    QCOMPARE(add("Ala", "PL", 500).entry.place, 1);
    QCOMPARE(add("Bob", "UK", 900).entry.place, 1);
    QCOMPARE(add("Cyd", "PL", 500).entry.place, 3); // below Ala, who had 500 first
    const Recorded zero = add("Dan", "DE", 0);
    QCOMPARE(zero.entry.place, 4);
    QCOMPARE(zero.entry.entered, now_);
    QCOMPARE(add("Eva", "PL", LargestScore).entry.place, 1);

    const auto table = store_->world(1, 100);
    QVERIFY(table);
    QStringList order;
    for (const Entry& entry : *table)
        order << QStringLiteral("%1 %2 %3").arg(entry.place).arg(entry.name).arg(entry.score);
    QCOMPARE(order,
             (QStringList{"1 Eva 268435455", "2 Bob 900", "3 Ala 500", "4 Cyd 500", "5 Dan 0"}));
    const auto page = store_->world(3, 2);
    QVERIFY(page);
    QCOMPARE(page->size(), 2);
    QCOMPARE(page->at(0).name, QStringLiteral("Ala"));
    QCOMPARE(page->at(1).place, 4);
    QCOMPARE(store_->size(), 5);
}

void StoreTest::theSameRecordIsOneEntry() {
    const Recorded first = add("Ala", "PL", 500);
    QVERIFY(!first.alreadyThere);
    add("Bob", "PL", 900);
    const auto again = store_->record({"Ala", "PL", 500}, now_.addDays(1));
    QVERIFY(again);
    QVERIFY(again->alreadyThere);
    QCOMPARE(again->entry.id, first.entry.id);
    QCOMPARE(again->entry.entered, now_); // the first entry's date
    QCOMPARE(again->entry.place, 2);
    QCOMPARE(again->countryPlace, 2);
    // Any field that differs makes another entry.
    QVERIFY(!add("ala", "PL", 500).alreadyThere);
    QVERIFY(!add("Ala", "PL ", 500).alreadyThere);
    QVERIFY(!add("Ala", "PL", 501).alreadyThere);
    QCOMPARE(store_->size(), 5);
}

// Records entered together: each as if alone, in their order, and the table changes once.
void StoreTest::severalRecordsAtOnceAreEnteredInTurn() {
    add("Ala", "PL", 500);
    const auto before = store_->revision();
    QVERIFY2(before, qPrintable(store_->lastError()));
    const auto all = store_->recordAll(
        {{"Bob", "UK", 900}, {"Cyd", "PL", 700}, {"Bob", "UK", 900}, {"Ala", "PL", 500}}, now_, 1);
    QVERIFY2(all, qPrintable(store_->lastError()));
    QCOMPARE(all->size(), 4);
    QStringList told;
    for (const Recorded& r : *all)
        told << QStringLiteral("%1 %2/%3 %4 around %5")
                    .arg(r.entry.name)
                    .arg(r.entry.place)
                    .arg(r.countryPlace)
                    .arg(r.alreadyThere ? "again" : "new")
                    .arg(r.around.size());
    QCOMPARE(told, (QStringList{"Bob 1/1 new around 2", "Cyd 2/1 new around 3",
                                "Bob 1/1 again around 2", "Ala 3/2 again around 2"}));
    QCOMPARE(all->at(2).entry.id, all->at(0).entry.id);
    QCOMPARE(store_->size(), 3);
    const auto after = store_->revision();
    QVERIFY(after);
    QCOMPARE(*after, *before + 1);
    // A batch of records already there leaves the table as it was.
    QVERIFY(store_->recordAll({{"Ala", "PL", 500}, {"Cyd", "PL", 700}}, now_));
    QCOMPARE(store_->revision(), after);
}

void StoreTest::aCountryHasItsOwnPlaces() {
    add("Ala", "PL", 100);
    add("Bob", "UK", 900);
    const Recorded ola = add("Ola", "PL", 300);
    QCOMPARE(ola.entry.place, 2);
    QCOMPARE(ola.countryPlace, 1);
    const Recorded ela = add("Ela", "PL", 200);
    QCOMPARE(ela.entry.place, 3);
    QCOMPARE(ela.countryPlace, 2);
    add("Łucja", "Wielka Brytania: Anglia", 50);

    const auto poland = store_->country("PL", 10);
    QVERIFY(poland);
    QCOMPARE(poland->size(), 3);
    QCOMPARE(poland->at(0).name, QStringLiteral("Ola"));
    QCOMPARE(poland->at(2).place, 3);
    QCOMPARE(poland->at(2).name, QStringLiteral("Ala"));
    QCOMPARE(store_->country("PL", 1)->size(), 1);
    const auto england = store_->country("Wielka Brytania: Anglia", 10);
    QVERIFY(england);
    QCOMPARE(england->size(), 1);
    QCOMPARE(england->at(0).name, QStringLiteral("Łucja"));
    QVERIFY(store_->country("pl", 10)->isEmpty());
}

void StoreTest::entriesAroundAPlace_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("firstPlace");
    QTest::addColumn<int>("lastPlace");
    QTest::newRow("middle") << 10 << 3 << 7 << 13;
    QTest::newRow("top") << 1 << 3 << 1 << 4;
    QTest::newRow("near the top") << 2 << 3 << 1 << 5;
    QTest::newRow("bottom") << 20 << 3 << 17 << 20;
    QTest::newRow("just itself") << 5 << 0 << 5 << 5;
    QTest::newRow("past the end") << 21 << 3 << 0 << -1;
}

void StoreTest::entriesAroundAPlace() {
    QFETCH(int, place);
    QFETCH(int, radius);
    QFETCH(int, firstPlace);
    QFETCH(int, lastPlace);
    // Twenty entries, two of each score from 1000 down, so that ties are crossed.
    QList<qint64> ids;
    for (int i = 0; i < 20; ++i)
        ids << add(QStringLiteral("N%1").arg(i), "PL", 1000 - i / 2 * 10).entry.id;

    const auto byPlace = store_->aroundPlace(place, radius);
    QVERIFY(byPlace);
    QCOMPARE(byPlace->size(), lastPlace - firstPlace + 1);
    for (qsizetype i = 0; i < byPlace->size(); ++i) {
        QCOMPARE(byPlace->at(i).place, firstPlace + i);
        QCOMPARE(byPlace->at(i).name, QStringLiteral("N%1").arg(firstPlace + i - 1));
    }
    if (place <= ids.size()) {
        const auto byEntry = store_->aroundEntry(ids[place - 1], radius);
        // A submission gets the same table around its entry.
        const auto again = store_->record(
            {QStringLiteral("N%1").arg(place - 1), "PL", 1000 - (place - 1) / 2 * 10}, now_,
            radius);
        QVERIFY(byEntry && again);
        QList<QList<Entry>> lists{*byEntry};
        if (radius > 0)
            lists << again->around;
        for (const QList<Entry>& list : lists) {
            QCOMPARE(list.size(), byPlace->size());
            for (qsizetype i = 0; i < list.size(); ++i) {
                QCOMPARE(list.at(i).place, byPlace->at(i).place);
                QCOMPARE(list.at(i).id, byPlace->at(i).id);
            }
        }
    }
}

// Nothing of the table lives in a store: what one enters, the other shows at once.
void StoreTest::twoStoresOnOneDatabaseSeeEachOther() {
    ScoreStore other(config(), QStringLiteral("other%1").arg(connections_));
    add("Ala", "PL", 100);
    QVERIFY(other.record({"Bob", "UK", 200}, now_));
    QCOMPARE(other.world(1, 10)->size(), 2);
    QCOMPARE(store_->world(1, 10)->first().name, QStringLiteral("Bob"));
    const auto same = other.record({"Ala", "PL", 100}, now_);
    QVERIFY(same && same->alreadyThere);
}

// The entries reach the database file itself while the store's connection stays open: a copy of
// the file alone, without its log, holds them. A new file has small pages.
void StoreTest::theLogIsCopiedIntoTheFileAsTheStoreGoesOn() {
    if (cluster_)
        QSKIP("PostgreSQL keeps its own log");
    Checkpointer checkpointer(config());
    add("Ala", "PL", 100);
    add("Bob", "UK", 200);
    checkpointer.nudge();
    const QString copy = folder_.filePath(QStringLiteral("copy.sqlite"));
    qint64 pageSize = 0;
    const auto entriesInTheFile = [&] {
        QFile::remove(copy);
        QFile::copy(config().location, copy);
        qint64 entries = -1;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy"));
            db.setDatabaseName(copy);
            if (db.open()) {
                QSqlQuery count(QStringLiteral("SELECT COUNT(*) FROM entry"), db);
                if (count.next())
                    entries = count.value(0).toLongLong();
                QSqlQuery size(QStringLiteral("PRAGMA page_size"), db);
                if (size.next())
                    pageSize = size.value(0).toLongLong();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));
        return entries;
    };
    QTRY_COMPARE(entriesInTheFile(), 2);
    QCOMPARE(pageSize, 1024);
}

void StoreTest::schemaIsMadeOnceAndNumbered() {
    add("Ala", "PL", 100);
    const QString name = QStringLiteral("schema%1").arg(connections_);
    {
        QSqlDatabase db = addConnection(config(), name);
        QCOMPARE(openAndMigrate(db), QString());
        QCOMPARE(openAndMigrate(db), QString()); // opened again: nothing to do, nothing lost
        QSqlQuery versions(QStringLiteral("SELECT version FROM schema_version ORDER BY version"),
                           db);
        QList<int> numbers;
        while (versions.next())
            numbers << versions.value(0).toInt();
        QList<int> expected;
        for (int v = 1; v <= schemaVersion(); ++v)
            expected << v;
        QCOMPARE(numbers, expected);
        QSqlQuery entries(QStringLiteral("SELECT COUNT(*) FROM entry"), db);
        QVERIFY(entries.next());
        QCOMPARE(entries.value(0).toInt(), 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// A table kept before the slices existed gets them from its tallies: the places stay right, also
// below the first hundred, where a place is found by walking the tallies.
void StoreTest::aTableOfTheSecondVersionGetsItsSlices() {
    for (int i = 0; i < 150; ++i)
        add(QStringLiteral("N%1").arg(i), i % 3 ? "PL" : "UK", i % 50 * 61);
    store_.reset();
    const QString name = QStringLiteral("old%1").arg(connections_);
    {
        QSqlDatabase db = addConnection(config(), name);
        QVERIFY(db.open());
        QStringList statements{"DROP TABLE score_slice", "DROP TABLE country_slice",
                               "DROP TABLE submission_log",
                               "DELETE FROM schema_version WHERE version > 2"};
        if (cluster_)
            statements << "DROP FUNCTION revision_moved() CASCADE";
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(statement), qPrintable(statement));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    store_ = std::make_unique<ScoreStore>(config(), QStringLiteral("new%1").arg(connections_));

    const auto table = store_->world(1, 1000);
    QVERIFY(table);
    QCOMPARE(table->size(), 150);
    QHash<QString, qint64> inCountry;
    for (const Entry& entry : *table) {
        const auto again = store_->record({entry.name, entry.country, entry.score}, now_);
        QVERIFY(again && again->alreadyThere);
        QCOMPARE(again->entry.place, entry.place);
        QCOMPARE(again->countryPlace, ++inCountry[entry.country]);
    }
    for (const qint64 place : {101, 137, 150}) {
        const auto page = store_->world(place, 1);
        QVERIFY(page && page->size() == 1);
        QCOMPARE(page->first().id, table->at(place - 1).id);
    }
}

void StoreTest::removedEntryLeavesItsPlace() {
    add("Ala", "PL", 300);
    const qint64 bob = add("Bob", "PL", 200).entry.id;
    add("Cyd", "PL", 100);
    QCOMPARE(store_->remove(bob), true);
    QCOMPARE(store_->remove(bob), false);
    const auto table = store_->world(1, 10);
    QCOMPARE(table->size(), 2);
    QCOMPARE(table->at(1).name, QStringLiteral("Cyd"));
    QCOMPARE(table->at(1).place, 2);
    // Sent again, a removed record is entered anew.
    QVERIFY(!add("Bob", "PL", 200).alreadyThere);
}

// Another store on the same database stands for another process: the revision it reads moves
// with every change the first one makes, and only then.
void StoreTest::theRevisionChangesWithTheTableOnly() {
    ScoreStore other(config(), QStringLiteral("other%1").arg(connections_));
    const auto start = other.revision();
    QVERIFY2(start, qPrintable(other.lastError()));
    const qint64 ala = add("Ala", "PL", 300).entry.id;
    const auto afterEntry = other.revision();
    QVERIFY(afterEntry && *afterEntry != *start);
    QVERIFY(add("Ala", "PL", 300).alreadyThere);
    QCOMPARE(store_->remove(ala + 1), false);
    QVERIFY(store_->world(1, 100) && store_->size());
    QCOMPARE(other.revision(), afterEntry);
    QCOMPARE(other.remove(ala), true);
    const auto afterRemoval = store_->revision();
    QVERIFY(afterRemoval && *afterRemoval != *afterEntry);
}

// Scores over several buckets of the tallies, ties among them, a few countries and removals:
// every place the store finds is the entry's place in the table sorted plainly.
void StoreTest::placesAgreeWithTheTableInAnyMix() {
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    QList<Entry> table; // as recorded, in the order of entry
    for (int i = 0; i < 150; ++i) {
        const qint32 score = random.bounded(8) == 0 ? LargestScore - random.bounded(3)
                                                    : static_cast<qint32>(random.bounded(4000));
        const QString country = QStringLiteral("K%1").arg(random.bounded(3));
        const Recorded recorded = add(QStringLiteral("N%1").arg(i), country, score);
        if (!recorded.alreadyThere)
            table.append(recorded.entry);
    }
    for (int removals = 0; removals < 20; ++removals) {
        const qsizetype gone = random.bounded(table.size());
        QCOMPARE(store_->remove(table.takeAt(gone).id), true);
    }
    std::stable_sort(table.begin(), table.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });

    const auto all = store_->world(1, 1000);
    QVERIFY(all);
    QCOMPARE(all->size(), table.size());
    QCOMPARE(store_->size(), table.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        QCOMPARE(all->at(i).id, table[i].id);
        QCOMPARE(all->at(i).place, i + 1);
        const auto again = store_->record({table[i].name, table[i].country, table[i].score}, now_);
        QVERIFY(again && again->alreadyThere);
        QCOMPARE(again->entry.place, i + 1);
        qint64 countryPlace = 1;
        for (qsizetype j = 0; j < i; ++j)
            countryPlace += table[j].country == table[i].country;
        QCOMPARE(again->countryPlace, countryPlace);
    }
    for (int probe = 0; probe < 20; ++probe) {
        const int place = random.bounded(static_cast<int>(table.size())) + 1;
        const auto around = store_->aroundPlace(place, 2);
        const auto page = store_->world(place, 3);
        QVERIFY(around && page);
        const int first = std::max(place - 2, 1);
        const int last = std::min(place + 2, static_cast<int>(table.size()));
        QCOMPARE(around->size(), last - first + 1);
        for (qsizetype i = 0; i < around->size(); ++i)
            QCOMPARE(around->at(i).id, table[first - 1 + i].id);
        QCOMPARE(page->first().id, table[place - 1].id);
    }
    // The first hundred places are found in the table's index, those below from the tallies.
    for (const qsizetype place : {qsizetype{1}, qsizetype{100}, qsizetype{101}, table.size()}) {
        const auto page = store_->world(place, 1);
        QVERIFY(page && page->size() == 1);
        QCOMPARE(page->first().id, table[place - 1].id);
        QCOMPARE(page->first().place, place);
    }
}

void StoreTest::unreachableDatabaseIsToldAndRecovers() {
    add("Ala", "PL", 100);
    if (cluster_) {
        QVERIFY(cluster_->stop());
        QVERIFY(!store_->record({"Bob", "PL", 200}, now_));
        QVERIFY(!store_->world(1, 10));
        QVERIFY(!store_->lastError().isEmpty());
        QVERIFY2(cluster_->start(), qPrintable(cluster_->error()));
        QTRY_VERIFY(store_->record({"Bob", "PL", 200}, now_));
        QCOMPARE(store_->world(1, 10)->size(), 2);
    } else {
        ScoreStore nowhere(
            DatabaseConfig::sqlite(folder_.filePath(QStringLiteral("no/such.sqlite"))),
            QStringLiteral("nowhere"));
        QVERIFY(!nowhere.record({"Bob", "PL", 200}, now_));
        QVERIFY(!nowhere.world(1, 10));
        QVERIFY(!nowhere.lastError().isEmpty());
    }
}

bool StoreTest::runAsOwner(const QString& statement) {
    const QString name = QStringLiteral("owner%1").arg(connections_);
    bool done = false;
    {
        QSqlDatabase db = addConnection(config(), name);
        QSqlQuery query(db);
        done = db.open() && query.exec(statement);
        if (!done)
            qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// What went wrong is told in the database's own words, and whether the database was reached.
void StoreTest::aDatabaseThatCannotBeUsedSaysWhy() {
    if (!cluster_) {
        const QString path = folder_.filePath(QStringLiteral("none/scores.sqlite"));
        ScoreStore nowhere(DatabaseConfig::sqlite(path), QStringLiteral("nowhere"));
        QVERIFY(!nowhere.size());
        QVERIFY2(nowhere.lastError().contains(path) &&
                     nowhere.lastError().contains(QStringLiteral("No such file or directory")),
                 qPrintable(nowhere.lastError()));
        return;
    }
    // A role that may connect but not make tables, as PostgreSQL 15 has it in a database that
    // another role owns.
    QVERIFY(runAsOwner(QStringLiteral("CREATE ROLE visitor LOGIN")));
    ScoreStore refused(DatabaseConfig::postgresql(QString(conninfo_).replace(
                           QStringLiteral("user=gomki"), QStringLiteral("user=visitor"))),
                       QStringLiteral("refused"));
    QVERIFY(!refused.size());
    QVERIFY2(
        refused.lastError().startsWith(
            QStringLiteral("connected to the database, but it refused: ")) &&
            refused.lastError().contains(QStringLiteral("permission denied for schema public")),
        qPrintable(refused.lastError()));
    QVERIFY(runAsOwner(QStringLiteral("DROP ROLE visitor")));
    ScoreStore unreachable(DatabaseConfig::postgresql(conninfo_ + QStringLiteral(" port=1")),
                           QStringLiteral("unreachable"));
    QVERIFY(!unreachable.size());
    const QString prefix = QStringLiteral("cannot connect to the database: ");
    QVERIFY2(unreachable.lastError().startsWith(prefix) &&
                 unreachable.lastError().size() > prefix.size() + 10,
             qPrintable(unreachable.lastError()));
}

// The database file and the log files SQLite makes beside it are for the server's user alone,
// whatever the umask.
void StoreTest::theFilesAreTheOwnersOnly() {
    if (cluster_)
        QSKIP("PostgreSQL keeps its own files");
    const mode_t umaskBefore = umask(022);
    add("Ala", "PL", 100);
    umask(umaskBefore);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString path = config().location + QLatin1String(suffix);
        struct stat status {};
        QVERIFY2(stat(QFile::encodeName(path).constData(), &status) == 0, qPrintable(path));
        QCOMPARE(status.st_mode & 0777, mode_t{0600});
    }
}

// Two stores on one database stand for two servers: between them an address gets its share, no
// more. Rows of addresses idle for a minute go as others are counted.
void StoreTest::submissionsAreCountedForAllStoresOfTheDatabase() {
    if (!cluster_)
        QSKIP("servers on SQLite count in their process");
    ScoreStore other(config(), QStringLiteral("other%1").arg(connections_));
    QCOMPARE(store_->admit("10.0.0.1", 3), true);
    QCOMPARE(other.admit("10.0.0.1", 3), true);
    QCOMPARE(store_->admit("10.0.0.1", 3), true);
    QCOMPARE(other.admit("10.0.0.1", 3), false);
    QCOMPARE(store_->admit("10.0.0.1", 3), false);
    QCOMPARE(other.admit("2001:db8::/64", 3), true);
    const QString now = QStringLiteral("CAST(EXTRACT(EPOCH FROM now()) * 1000 AS BIGINT)");
    QVERIFY(runAsOwner(QStringLiteral("INSERT INTO submission_log (address, latest, times) SELECT "
                                      "'idle' || i, %1 - 61000, ARRAY[%1 - 61000] FROM "
                                      "generate_series(1, 20) AS i")
                           .arg(now)));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(store_->admit("10.0.0.2", 3), true);
    QVERIFY(runAsOwner(QStringLiteral("DO $$ BEGIN IF (SELECT COUNT(*) FROM submission_log) <> 3 "
                                      "THEN RAISE 'rows left'; END IF; END $$")));
}

// At start, a database file that cannot be made or opened is a fault of the set-up: the server
// says why and ends, as a service manager expects. A PostgreSQL server that refuses is told in
// its own words, and asked again as requests come.
void StoreTest::aServerWhoseDatabaseCannotBeUsedSaysSoAtStart_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing folder") << "none"
                                    << "No such file or directory";
    QTest::newRow("folder the server may not write") << "closed"
                                                     << "Permission denied";
}

void StoreTest::aServerWhoseDatabaseCannotBeUsedSaysSoAtStart() {
    QFETCH(QString, folder);
    QFETCH(QString, why);
    if (cluster_) {
        if (folder != u"none")
            QSKIP("one case is enough");
        QVERIFY(runAsOwner(QStringLiteral("CREATE ROLE visitor LOGIN")));
        QByteArray output;
        {
            test::ServerProcess server(
                {QStringLiteral("--postgresql"),
                 QString(conninfo_).replace(QStringLiteral("user=gomki"),
                                            QStringLiteral("user=visitor"))});
            QVERIFY(server.port());
            output = server.output();
        }
        QVERIFY(runAsOwner(QStringLiteral("DROP ROLE visitor")));
        QVERIFY2(output.contains("connected to the database, but it refused: ERROR: permission "
                                 "denied for schema public"),
                 output.constData());
        return;
    }
    if (!test::runningAsRoot() && folder == u"closed")
        QSKIP("only root can make a folder the server may not write");
    QTemporaryDir home;
    test::giveToUnprivileged(home.path());
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("closed")));
    const QString path = home.filePath(folder + QStringLiteral("/scores.sqlite"));
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    test::startUnprivileged(
        server, QStringLiteral(GOMKI_SERVER),
        {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--database"), path});
    const bool ended = server.waitForFinished(20000);
    if (!ended) {
        server.kill();
        server.waitForFinished();
    }
    const QByteArray output = server.readAll();
    QVERIFY2(ended, output.constData());
    QCOMPARE(server.exitStatus(), QProcess::NormalExit);
    QCOMPARE_NE(server.exitCode(), 0);
    QVERIFY2(output.contains(path.toUtf8()) && output.contains(why.toUtf8()), output.constData());
}

// Servers behind one proxy share a PostgreSQL database: an address gets its share through them
// all, not from each.
void StoreTest::theLimitHoldsAcrossServersOnOneDatabase() {
    if (!cluster_)
        QSKIP("servers share a PostgreSQL database");
    const QStringList options{QStringLiteral("--postgresql"), conninfo_,
                              QStringLiteral("--submissions-per-minute"), QStringLiteral("3")};
    test::ServerProcess one(options);
    test::ServerProcess two(options);
    QVERIFY(one.port() && two.port());
    QList<int> statuses;
    for (int i = 0; i < 6; ++i) {
        statuses << test::get(i % 2 ? two.port() : one.port(),
                              "/cgi-bin/wpis.cgi?" +
                                  WWWScore(QStringLiteral("Ala"), QStringLiteral("PL"), i + 1)
                                      .toPercentEncoding())
                        .status;
    }
    QCOMPARE(statuses, (QList<int>{200, 200, 200, 429, 429, 429}));
}

// A server keeps its pages while the table stays the same; a change made through another server
// or by the moderation command, in another process, still shows on them soon.
void StoreTest::aChangeMadeElsewhereShowsOnThePages() {
    QTemporaryDir home;
    test::giveToUnprivileged(home.path());
    const DatabaseConfig database =
        cluster_ ? config()
                 : DatabaseConfig::sqlite(home.filePath(QStringLiteral("scores.sqlite")));
    const QStringList options{cluster_ ? QStringLiteral("--postgresql")
                                       : QStringLiteral("--database"),
                              database.location};
    // One thread, so that every page comes from the one that keeps the first.
    test::ServerProcess one(options +
                            QStringList{QStringLiteral("--threads"), QStringLiteral("1")});
    test::ServerProcess two(options);
    QVERIFY(one.port() && two.port());
    const auto page = [&] { return test::get(one.port(), "/").text(); };
    QVERIFY(!page().contains(QStringLiteral("Zenon")));
    for (const QString& name : {QStringLiteral("Adam"), QStringLiteral("Zenon")}) {
        QCOMPARE(
            test::get(two.port(), "/cgi-bin/wpis.cgi?" +
                                      WWWScore(name, QStringLiteral("PL"), 777).toPercentEncoding())
                .status,
            200);
    }
    QTRY_VERIFY_WITH_TIMEOUT(page().contains(QStringLiteral("Zenon")), 5000);
    qint64 id = 0;
    {
        ScoreStore reader(database, QStringLiteral("reader%1").arg(connections_));
        const auto entries = reader.country(QStringLiteral("PL"), 10);
        QVERIFY2(entries && entries->size() == 2, qPrintable(reader.lastError()));
        id = entries->at(1).id;
        QCOMPARE(entries->at(1).name, QStringLiteral("Zenon"));
    }
    QString output;
    QVERIFY2(test::runUnprivileged(
                 QStringLiteral(GOMKI_SERVER),
                 QStringList{QStringLiteral("remove"), QString::number(id)} + options, &output),
             qPrintable(output));
    // The table without Zenon but with Adam is one the server has not shown before.
    QTRY_VERIFY_WITH_TIMEOUT(!page().contains(QStringLiteral("Zenon")), 5000);
    QVERIFY(page().contains(QStringLiteral("Adam")));
}

// While nothing changes, a page is answered from what the server keeps: the database is not asked
// for the table's revision with each page, only now and then, lest a lost notice of a change
// leave the page old for long. Every statement the database runs is written to its log.
void StoreTest::aKeptPageIsServedWithoutAskingTheDatabase() {
    if (!cluster_)
        QSKIP("the statements are counted in PostgreSQL's log");
    QVERIFY(runAsOwner(QStringLiteral("ALTER DATABASE %1 SET log_statement = 'all'")
                           .arg(conninfo_.section(QStringLiteral("dbname="), 1))));
    test::ServerProcess server({QStringLiteral("--postgresql"), conninfo_,
                                QStringLiteral("--threads"), QStringLiteral("1")});
    QVERIFY(server.port());
    QCOMPARE(test::get(server.port(), "/").status, 200);
    QFile log(cluster_->logFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    log.seek(log.size());
    constexpr int Pages = 100;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < Pages; ++i)
        QCOMPARE(test::get(server.port(), "/").status, 200);
    const auto took = std::chrono::milliseconds(elapsed.elapsed());
    const qsizetype reads = log.readAll().count("FROM revision");
    // The revision is read again once it has been kept RevisionTrusted, so at most once in each
    // such span of the requests, and once at their start.
    const qsizetype allowed = took / ScoreStore::RevisionTrusted + 2;
    QVERIFY2(reads <= allowed, qPrintable(QStringLiteral("%1 reads of the revision for %2 pages in "
                                                         "%3 ms, %4 allowed")
                                              .arg(reads)
                                              .arg(Pages)
                                              .arg(took.count())
                                              .arg(allowed)));
}

// PostgreSQL tells a store of a change to the revision, whoever makes it, while the store waits
// for requests: what the store read last leaves nothing on its connection that holds the notice
// back.
void StoreTest::theDatabaseTellsAWaitingStoreOfAChange() {
    if (!cluster_)
        QSKIP("SQLite tells no one");
    QVERIFY2(store_->revision(), qPrintable(store_->lastError()));
    QSignalSpy told(
        QSqlDatabase::database(QStringLiteral("store%1").arg(connections_), false).driver(),
        &QSqlDriver::notification);
    QVERIFY(runAsOwner(QStringLiteral("UPDATE revision SET n = n + 1 WHERE id = 1")));
    QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 5000);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    StoreTest sqlite(nullptr);
    int failures = QTest::qExec(&sqlite, argc, argv);
    test::PostgresCluster cluster;
    StoreTest postgresql(&cluster);
    failures += QTest::qExec(&postgresql, argc, argv);
    return failures;
}

#include "store_test.moc"
