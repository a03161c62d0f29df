// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorestore.h"

#include "schema.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <limits>

namespace gomki::server {

namespace {

constexpr qint64 IdSpan = qint64{1} << 31;
// A bucket holds 1024 scores, a slice 32: the tables hold these sizes too.
constexpr int BucketBits = 10;
constexpr int SliceBits = 5;
// Places down to this one, a page of the world table, are found in the index of the table
// rather than from the tallies.
constexpr qint64 NearTheTop = 100;

qint64 rankKey(qint32 score, qint64 id) {
    return score * IdSpan + (IdSpan - 1 - id);
}

// The lowest rank key of the next higher score: the keys of a score lie below it.
qint64 keyCeiling(qint32 score) {
    return (score + qint64{1}) * IdSpan;
}

const QString Columns = QStringLiteral("id, name, country, score, entered, rank_key");

Entry entryAt(const QSqlQuery& query, qint64 place) {
    return Entry{query.value(0).toLongLong(),
                 place,
                 query.value(1).toString(),
                 query.value(2).toString(),
                 query.value(3).toInt(),
                 QDateTime::fromSecsSinceEpoch(query.value(4).toLongLong(), Qt::UTC)};
}

// What ends the work of a call when a statement fails: the store has kept the database's
// complaint by then.
struct Failed {};

// The writes that changed the table, through any store of this process, counted after their
// commit: a store that has seen the count move reads the revision again. The stores of a server
// live in threads of their own, and on SQLite one of them makes all the writes.
std::atomic<quint64> writesInProcess{0};

void wrote() {
    writesInProcess.fetch_add(1, std::memory_order_release);
}

} // namespace

// A query that ran: a failure throws Failed, which ends the call. Each statement is prepared once
// per connection and kept, which spares the database parsing it again, and PostgreSQL two more
// round trips.
class ScoreStore::Statement {
public:
    Statement(ScoreStore& store, const QString& sql, const QVariantList& values) : store_(store) {
        auto it = store.prepared_.find(sql);
        if (it == store.prepared_.end()) {
            QSqlQuery query(store.db());
            query.setForwardOnly(true);
            store.check(query.prepare(sql), query);
            it = store.prepared_.emplace(sql, query).first;
        }
        query_ = &it->second;
        for (int i = 0; i < values.size(); ++i)
            query_->bindValue(i, values[i]);
        store.check(query_->exec(), *query_);
    }
    // The rest of the result is dropped, so that the connection can run the next statement.
    // PostgreSQL's rows, sent whole whatever is read, are read to the end: the driver would leave
    // them on the connection, and a notice that comes behind them would not be read till the
    // next statement.
    ~Statement() {
        if (store_.shared()) {
            while (query_->next()) {
            }
        }
        query_->finish();
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool next() { return query_->next(); }
    QSqlQuery& query() { return *query_; }
    // The statement's one row: a statement that gives none fails.
    QSqlQuery& row() {
        if (!query_->next())
            store_.fail(QStringLiteral("the database gave no row"));
        return *query_;
    }

private:
    ScoreStore& store_;
    QSqlQuery* query_ = nullptr;
};

ScoreStore::ScoreStore(const DatabaseConfig& config, const QString& connectionName)
    : kind_(config.kind), connection_(connectionName) {
    // The driver stays while the connection closes and opens again, and so does this.
    QObject::connect(addConnection(config, connectionName).driver(), &QSqlDriver::notification,
                     [this] { known_.reset(); });
}

ScoreStore::~ScoreStore() {
    prepared_.clear();
    db().close();
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase ScoreStore::db() const {
    return QSqlDatabase::database(connection_, false);
}

ScoreStore::Statement ScoreStore::run(const QString& sql, const QVariantList& values) {
    return Statement(*this, sql, values);
}

template <typename Source> void ScoreStore::check(bool done, const Source& source) {
    if (!done)
        fail(databaseComplaint(source.lastError()));
}

void ScoreStore::fail(const QString& complaint) {
    lastError_ = complaint;
    throw Failed{};
}

// A call that fails is tried once more on a fresh connection: a database that was restarted
// leaves the old connection broken, and the first call after that should not be lost.
template <typename Work>
auto ScoreStore::withDatabase(const Work& work) -> std::optional<decltype(work())> {
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlDatabase db = this->db();
        if (!db.isOpen()) {
            // A database that did not answer is not asked again for a while: where connecting
            // takes seconds to fail, requests meanwhile get their answer at once.
            const auto now = std::chrono::steady_clock::now();
            if (now < nextConnection_)
                return std::nullopt;
            const QString fault = open(db);
            if (!fault.isEmpty()) {
                lastError_ = fault;
                nextConnection_ = now + RetryPause;
                return std::nullopt;
            }
        }
        try {
            return work();
        } catch (const Failed&) {
            if (db.isOpen())
                db.rollback();
            prepared_.clear();
            db.close();
        }
    }
    return std::nullopt;
}

// What changed while no connection listened is unknown: the revision is read anew. A
// connection that could not listen still sees a change once RevisionTrusted has passed.
QString ScoreStore::open(QSqlDatabase& db) {
    known_.reset();
    const QString fault = openAndMigrate(db);
    if (fault.isEmpty() && shared())
        db.driver()->subscribeToNotification(RevisionChannel);
    return fault;
}

std::optional<Recorded> ScoreStore::record(const Submission& submission, const QDateTime& now,
                                           int radius) {
    auto recorded = recordAll({submission}, now, radius);
    return recorded ? std::optional(recorded->front()) : std::nullopt;
}

// One transaction for them all: what a commit costs, its writes and the pages of the tallies it
// shares, is paid once. The revision is bumped last, as the row stays locked till the commit and
// every write needs it.
std::optional<QList<Recorded>> ScoreStore::recordAll(const QList<Submission>& submissions,
                                                     const QDateTime& now, int radius) {
    return withDatabase([&] {
        beginWrite();
        QList<Recorded> all;
        for (const Submission& submission : submissions)
            all.append(enter(submission, now, radius));
        const bool changed = std::any_of(all.cbegin(), all.cend(),
                                         [](const Recorded& r) { return !r.alreadyThere; });
        if (changed)
            bumpRevision();
        check(db().commit(), db());
        if (changed)
            wrote();
        return all;
    });
}

// A submission within a write: its entry, new or found, with its places and the table around it.
Recorded ScoreStore::enter(const Submission& submission, const QDateTime& now, int radius) {
    const QVariantList key{submission.name, submission.country, submission.score};
    Recorded recorded;
    qint64 rank = 0;
    {
        // The id is taken in the statement itself, so that the rank key, which needs it, is
        // written with the entry.
        Statement insert =
            run(QStringLiteral("INSERT INTO entry (id, name, country, score, entered, rank_key) "
                               "SELECT next.id, ?, ?, ?, ?, ? - next.id FROM (") +
                    nextEntryId(db()) +
                    QStringLiteral(") AS next WHERE true ON CONFLICT DO NOTHING RETURNING id"),
                key + QVariantList{now.toSecsSinceEpoch(), rankKey(submission.score, 0)});
        if (insert.next()) {
            recorded.entry = {insert.query().value(0).toLongLong(),
                              0,
                              submission.name,
                              submission.country,
                              submission.score,
                              QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch(), Qt::UTC)};
            rank = rankKey(submission.score, recorded.entry.id);
        }
    }
    if (recorded.entry.id != 0) {
        count(submission.country, submission.score, 1);
    } else {
        Statement found = run(QStringLiteral("SELECT ") + Columns +
                                  QStringLiteral(" FROM entry WHERE name = ? AND country = ? AND "
                                                 "score = ?"),
                              key);
        recorded.entry = entryAt(found.row(), 0);
        recorded.alreadyThere = true;
        rank = found.query().value(5).toLongLong();
    }
    const auto [world, inCountry] = placesAbove(submission.country, submission.score, rank);
    recorded.entry.place = world + 1;
    recorded.countryPlace = inCountry + 1;
    if (radius > 0)
        recorded.around = around(rank, recorded.entry.place, radius);
    return recorded;
}

// The tallies of the score, its slice and its bucket, in the world and in the country, change by
// delta.
void ScoreStore::count(const QString& country, qint32 score, int delta) {
    const qint32 bucket = score >> BucketBits;
    const qint32 slice = score >> SliceBits;
    const QList<std::pair<QString, QVariantList>> changes = {
        {QStringLiteral("INSERT INTO score_tally (score, n) VALUES (?, ?) ON CONFLICT (score) "
                        "DO UPDATE SET n = score_tally.n + excluded.n"),
         {score, delta}},
        {QStringLiteral("INSERT INTO score_slice (slice, n) VALUES (?, ?) ON CONFLICT (slice) "
                        "DO UPDATE SET n = score_slice.n + excluded.n"),
         {slice, delta}},
        {QStringLiteral("INSERT INTO score_bucket (bucket, n) VALUES (?, ?) ON CONFLICT (bucket) "
                        "DO UPDATE SET n = score_bucket.n + excluded.n"),
         {bucket, delta}},
        {QStringLiteral("INSERT INTO country_tally (country, score, n) VALUES (?, ?, ?) "
                        "ON CONFLICT (country, score) DO UPDATE SET n = country_tally.n + "
                        "excluded.n"),
         {country, score, delta}},
        {QStringLiteral("INSERT INTO country_slice (country, slice, n) VALUES (?, ?, ?) "
                        "ON CONFLICT (country, slice) DO UPDATE SET n = country_slice.n + "
                        "excluded.n"),
         {country, slice, delta}},
        {QStringLiteral("INSERT INTO country_bucket (country, bucket, n) VALUES (?, ?, ?) "
                        "ON CONFLICT (country, bucket) DO UPDATE SET n = country_bucket.n + "
                        "excluded.n"),
         {country, bucket, delta}},
    };
    // PostgreSQL takes them all in one statement, each a part of its WITH, which spares the
    // round trips to the database server; SQLite, in the process, one by one.
    if (!shared()) {
        for (const auto& [sql, values] : changes)
            run(sql, values);
        return;
    }
    QStringList parts;
    QVariantList values;
    for (const auto& [sql, changeValues] : changes) {
        parts << QStringLiteral("change%1 AS (%2)").arg(parts.size()).arg(sql);
        values += changeValues;
    }
    run(QStringLiteral("WITH ") + parts.join(QStringLiteral(", ")) + QStringLiteral(" SELECT 1"),
        values);
}

// The statements of a write find their rows by keys and short ranges of them: on PostgreSQL one
// plan made for any values serves them all, where planning each run for its values, as the pages
// want, would take longer than the run.
void ScoreStore::beginWrite() {
    check(db().transaction(), db());
    if (shared()) {
        QSqlQuery generic(db());
        check(generic.exec(QStringLiteral("SET LOCAL plan_cache_mode = force_generic_plan")),
              generic);
    }
}

void ScoreStore::bumpRevision() {
    run(QStringLiteral("UPDATE revision SET n = n + 1 WHERE id = 1"));
}

// The entries above one: those of the higher buckets, of the higher slices in its bucket, of the
// higher scores in its slice, and of its score entered before it; in the world and in its
// country.
std::pair<qint64, qint64> ScoreStore::placesAbove(const QString& country, qint32 score,
                                                  qint64 key) {
    const qint32 bucket = score >> BucketBits;
    const qint32 slice = score >> SliceBits;
    // The ends of the slices of the bucket and of the scores of the slice.
    const qint32 slicesEnd = (bucket + 1) << (BucketBits - SliceBits);
    const qint32 scoresEnd = (slice + 1) << SliceBits;
    Statement above = run(
        QStringLiteral(
            "SELECT CAST((SELECT COALESCE(SUM(n), 0) FROM score_bucket WHERE bucket > ?) + "
            "(SELECT COALESCE(SUM(n), 0) FROM score_slice WHERE slice > ? AND slice < ?) + "
            "(SELECT COALESCE(SUM(n), 0) FROM score_tally WHERE score > ? AND score < ?) + "
            "(SELECT COUNT(*) FROM entry WHERE rank_key > ? AND rank_key < ?) AS BIGINT), "
            "CAST((SELECT COALESCE(SUM(n), 0) FROM country_bucket WHERE country = ? AND "
            "bucket > ?) + (SELECT COALESCE(SUM(n), 0) FROM country_slice WHERE country = ? AND "
            "slice > ? AND slice < ?) + (SELECT COALESCE(SUM(n), 0) FROM country_tally WHERE "
            "country = ? AND score > ? AND score < ?) + (SELECT COUNT(*) FROM entry WHERE "
            "country = ? AND rank_key > ? AND rank_key < ?) AS BIGINT)"),
        {bucket, slice, slicesEnd, score, scoresEnd, key, keyCeiling(score), country, bucket,
         country, slice, slicesEnd, country, score, scoresEnd, country, key, keyCeiling(score)});
    const QSqlQuery& row = above.row();
    return {row.value(0).toLongLong(), row.value(1).toLongLong()};
}

// The rank key of the entry at a place of the world table, NoEntry past its end: the buckets,
// the slices and then the tallies are walked down to the score that holds the place.
qint64 ScoreStore::keyAt(qint64 place) {
    qint64 remaining = std::max<qint64>(place, 1);
    const auto walk = [&](const QString& sql, const QVariantList& values) {
        Statement rows = run(sql, values);
        while (rows.next()) {
            const qint64 n = rows.query().value(1).toLongLong();
            if (remaining <= n)
                return rows.query().value(0).toLongLong();
            remaining -= n;
        }
        return NoEntry;
    };
    // Near the top a short step down the index is cheaper than the walk, whose rows a database
    // server has to send over.
    qint64 ceiling = std::numeric_limits<qint64>::max();
    if (remaining > NearTheTop) {
        qint64 found = walk(QStringLiteral("SELECT bucket, n FROM score_bucket WHERE n > 0 "
                                           "ORDER BY bucket DESC"),
                            {});
        // Each finer level is walked within what the level above found, its ends shifted by the
        // bits that set the two apart.
        const std::pair<QString, int> finer[] = {
            {QStringLiteral("SELECT slice, n FROM score_slice WHERE slice >= ? AND slice < ? AND "
                            "n > 0 ORDER BY slice DESC"),
             BucketBits - SliceBits},
            {QStringLiteral("SELECT score, n FROM score_tally WHERE score >= ? AND score < ? AND "
                            "n > 0 ORDER BY score DESC"),
             SliceBits},
        };
        for (const auto& [sql, bits] : finer) {
            if (found == NoEntry)
                return found;
            found = walk(sql, {found << bits, (found + 1) << bits});
        }
        if (found == NoEntry)
            return found;
        ceiling = keyCeiling(static_cast<qint32>(found));
    }
    Statement at = run(QStringLiteral("SELECT rank_key FROM entry WHERE rank_key < ? ORDER BY "
                                      "rank_key DESC LIMIT 1 OFFSET ?"),
                       {ceiling, remaining - 1});
    return at.next() ? at.query().value(0).toLongLong() : NoEntry;
}

std::optional<QList<Entry>> ScoreStore::world(qint64 first, int count) {
    return withDatabase([&] {
        const qint64 key = keyAt(first);
        QList<Entry> entries;
        if (key == NoEntry)
            return entries;
        Statement page = run(QStringLiteral("SELECT ") + Columns +
                                 QStringLiteral(" FROM entry WHERE rank_key <= ? ORDER BY "
                                                "rank_key DESC LIMIT ?"),
                             {key, count});
        for (qint64 place = std::max<qint64>(first, 1); page.next(); ++place)
            entries.append(entryAt(page.query(), place));
        return entries;
    });
}

std::optional<QList<Entry>> ScoreStore::country(const QString& country, int count) {
    return withDatabase([&] {
        Statement page = run(QStringLiteral("SELECT ") + Columns +
                                 QStringLiteral(" FROM entry WHERE country = ? ORDER BY rank_key "
                                                "DESC LIMIT ?"),
                             {country, count});
        QList<Entry> entries;
        for (qint64 place = 1; page.next(); ++place)
            entries.append(entryAt(page.query(), place));
        return entries;
    });
}

std::optional<QList<Entry>> ScoreStore::aroundPlace(qint64 place, int radius) {
    return withDatabase([&] {
        const qint64 key = keyAt(place);
        return key == NoEntry ? QList<Entry>() : around(key, std::max<qint64>(place, 1), radius);
    });
}

std::optional<QList<Entry>> ScoreStore::aroundEntry(qint64 id, int radius) {
    return withDatabase([&] {
        qint64 key = 0;
        qint32 score = 0;
        QString country;
        {
            Statement at = run(QStringLiteral("SELECT rank_key, score, country FROM entry WHERE "
                                              "id = ?"),
                               {id});
            if (!at.next())
                return QList<Entry>();
            key = at.query().value(0).toLongLong();
            score = at.query().value(1).toInt();
            country = at.query().value(2).toString();
        }
        return around(key, placesAbove(country, score, key).first + 1, radius);
    });
}

// The entries above and below are found by walking the index from the entry both ways, one
// query after the other, as a connection reads one result at a time.
QList<Entry> ScoreStore::around(qint64 key, qint64 place, int radius) {
    QList<Entry> entries;
    {
        Statement above = run(QStringLiteral("SELECT ") + Columns +
                                  QStringLiteral(" FROM entry WHERE rank_key > ? ORDER BY "
                                                 "rank_key LIMIT ?"),
                              {key, radius});
        while (above.next())
            entries.prepend(entryAt(above.query(), 0));
    }
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].place = place - entries.size() + i;
    Statement below = run(QStringLiteral("SELECT ") + Columns +
                              QStringLiteral(" FROM entry WHERE rank_key <= ? ORDER BY rank_key "
                                             "DESC LIMIT ?"),
                          {key, radius + 1});
    for (qint64 next = place; below.next(); ++next)
        entries.append(entryAt(below.query(), next));
    return entries;
}

std::optional<qint64> ScoreStore::size() {
    return withDatabase([&] {
        Statement count =
            run(QStringLiteral("SELECT CAST(COALESCE(SUM(n), 0) AS BIGINT) FROM score_bucket"));
        return count.row().value(0).toLongLong();
    });
}

// The count of writes and the time are taken before the read: a write that commits meanwhile
// is read at the next call.
std::optional<qint64> ScoreStore::revision() {
    const auto now = std::chrono::steady_clock::now();
    const quint64 writes = writesInProcess.load(std::memory_order_acquire);
    if (known_ && known_->writes == writes && now - known_->readAt < RevisionTrusted)
        return known_->n;
    const auto read = withDatabase([&] {
        Statement stored = run(QStringLiteral("SELECT n FROM revision WHERE id = 1"));
        return stored.row().value(0).toLongLong();
    });
    if (read)
        known_ = KnownRevision{*read, now, writes};
    return read;
}

std::optional<bool> ScoreStore::remove(qint64 id) {
    return withDatabase([&] {
        beginWrite();
        QString country;
        qint32 score = 0;
        {
            Statement entry =
                run(QStringLiteral("SELECT country, score FROM entry WHERE id = ?"), {id});
            if (!entry.next()) {
                check(db().commit(), db());
                return false;
            }
            country = entry.query().value(0).toString();
            score = entry.query().value(1).toInt();
        }
        run(QStringLiteral("DELETE FROM entry WHERE id = ?"), {id});
        count(country, score, -1);
        bumpRevision();
        check(db().commit(), db());
        wrote();
        return true;
    });
}

// The submissions of an address are a row of it: the upsert locks the row, so that servers
// counting the same address at once take turns, each seeing what the one before it wrote. A few
// rows of addresses idle for a minute go with each count, those other servers are not counting
// at the moment, so that the table holds little more than the addresses of the last minute.
std::optional<bool> ScoreStore::admit(const QString& address, int perMinute) {
    const QString now =
        QStringLiteral("CAST(EXTRACT(EPOCH FROM statement_timestamp()) * 1000 AS BIGINT)");
    return withDatabase([&] {
        Statement counted =
            run(QStringLiteral("WITH gone AS (DELETE FROM submission_log WHERE address IN (SELECT "
                               "address FROM submission_log WHERE latest <= %1 - 60000 AND "
                               "address <> ? ORDER BY latest LIMIT 8 FOR UPDATE SKIP LOCKED)) "
                               "INSERT INTO submission_log AS log (address, latest, times) "
                               "SELECT ?, %1, ARRAY[%1] ON CONFLICT (address) DO UPDATE SET "
                               "latest = excluded.latest, times = ARRAY(SELECT t FROM "
                               "unnest(log.times) AS t WHERE t > excluded.latest - 60000) || "
                               "excluded.latest WHERE (SELECT COUNT(*) FROM unnest(log.times) AS t "
                               "WHERE t > excluded.latest - 60000) < ? RETURNING 1")
                    .arg(now),
                {address, address, perMinute});
        return counted.next();
    });
}

} // namespace gomki::server
