// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database.h"
#include "submissionrecord.h"

#include <QDateTime>
#include <QList>
#include <QSqlQuery>
#include <QString>

#include <chrono>
#include <map>
#include <optional>

namespace gomki::server {

// One entry of a table, with its place in that table (the world's or a country's).
struct Entry {
    qint64 id = 0;
    qint64 place = 0;
    QString name;
    QString country;
    qint32 score = 0;
    QDateTime entered;
};

// What a submission did: its entry with its place in the world, its place in its country,
// whether the same record had been entered before, and the world table around the entry.
struct Recorded {
    Entry entry;
    qint64 countryPlace = 0;
    bool alreadyThere = false;
    QList<Entry> around;
};

// The world table kept in a database. Higher scores come first; an equal score goes below the
// entries made before it. A place is found from tallies of the entries per score, kept with the
// table, never by counting the entries above it.
//
// Every call answers nullopt when the database cannot be reached; a call a second later
// connects anew, so the store comes back by itself when the database does. The store keeps nothing
// of the table in memory: processes sharing one database see each other's entries at once.
class ScoreStore {
public:
    ScoreStore(const DatabaseConfig& config, const QString& connectionName);
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    // Enters a record, once: the same name, country and score sent again is the same entry.
    // With a radius, the table around it reaches that many places above and below it.
    std::optional<Recorded> record(const Submission& submission, const QDateTime& now,
                                   int radius = 0);
    // Enters several records in one go, each as record() would, in their order.
    std::optional<QList<Recorded>> recordAll(const QList<Submission>& submissions,
                                             const QDateTime& now, int radius = 0);

    // count entries of the world table from the place first on.
    std::optional<QList<Entry>> world(qint64 first, int count);
    // The first count entries of a country's table, placed within the country.
    std::optional<QList<Entry>> country(const QString& country, int count);
    // The world table from radius places above the entry at place to radius places below it.
    std::optional<QList<Entry>> aroundPlace(qint64 place, int radius);
    // The same around an entry.
    std::optional<QList<Entry>> aroundEntry(qint64 id, int radius);
    std::optional<qint64> size();
    // A number that changes with every change to the table, read in one step: what was built
    // from the table while it stays the same is still right. The number read last is answered
    // without asking the database until the table may have moved: a write through any store of
    // this process, a notice from PostgreSQL, a new connection, or RevisionTrusted passing,
    // which bounds how long a change made elsewhere (another process on the SQLite file, a
    // notice lost with its connection) stays unseen.
    std::optional<qint64> revision();
    static constexpr std::chrono::milliseconds RevisionTrusted{50};

    // Moderation: removes an entry; false when there is none of that number.
    std::optional<bool> remove(qint64 id);

    // How long a store that could not reach the database waits before it tries again.
    static constexpr std::chrono::seconds RetryPause{1};

    // Whether several servers may share the database (PostgreSQL), rather than it being a file
    // of one (SQLite).
    bool shared() const { return kind_ == DatabaseConfig::Kind::PostgreSQL; }
    // Counts a submission of an address (an AddressKey's text) for all the servers sharing the
    // database, by the database's clock; false when the address made perMinute of them in the
    // minute before. Those older than a minute are deleted as it goes.
    std::optional<bool> admit(const QString& address, int perMinute);

    // The database's last complaint, for the log.
    QString lastError() const { return lastError_; }

private:
    class Statement;
    // Runs work on an open connection; a statement that fails ends the work, and the call
    // answers nullopt.
    template <typename Work> auto withDatabase(const Work& work) -> std::optional<decltype(work())>;
    QSqlDatabase db() const;
    Statement run(const QString& sql, const QVariantList& values = {});
    // Unless done, keeps the complaint of the query or connection and fails.
    template <typename Source> void check(bool done, const Source& source);
    [[noreturn]] void fail(const QString& complaint);
    Recorded enter(const Submission& submission, const QDateTime& now, int radius);
    QList<Entry> around(qint64 rankKey, qint64 place, int radius);
    static constexpr qint64 NoEntry = -1;
    qint64 keyAt(qint64 place);
    // The entries above one in the world and in its country.
    std::pair<qint64, qint64> placesAbove(const QString& country, qint32 score, qint64 rankKey);
    void count(const QString& country, qint32 score, int delta);
    void beginWrite();
    void bumpRevision();
    // Opens the connection; on PostgreSQL it listens for the revision's changes.
    QString open(QSqlDatabase& db);

    // The revision read last, when, and the count of this process's writes then.
    struct KnownRevision {
        qint64 n = 0;
        std::chrono::steady_clock::time_point readAt;
        quint64 writes = 0;
    };

    DatabaseConfig::Kind kind_;
    QString connection_;
    QString lastError_;
    std::map<QString, QSqlQuery> prepared_;
    std::chrono::steady_clock::time_point nextConnection_;
    std::optional<KnownRevision> known_;
};

} // namespace gomki::server
