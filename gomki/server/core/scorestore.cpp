// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorestore.h"

#include "schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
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

// A query that either ran or failed; a failure gives up the whole call. Each statement is
// prepared once per connection and kept, which spares the database parsing it again, and
// PostgreSQL two more round trips.
class Statement {
public:
    Statement(std::map<QString, QSqlQuery>& prepared, QSqlDatabase db, const QString& sql,
              const QVariantList& values) {
        auto it = prepared.find(sql);
        if (it == prepared.end()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.prepare(sql)) {
                error_ = query.lastError().text();
                return;
            }
            it = prepared.emplace(sql, query).first;
        }
        query_ = &it->second;
        for (int i = 0; i < values.size(); ++i)
            query_->bindValue(i, values[i]);
        ok_ = query_->exec();
        if (!ok_)
            error_ = query_->lastError().text();
    }
    // The rest of the result is dropped, so that the connection can run the next statement.
    ~Statement() {
        if (query_)
            query_->finish();
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return ok_; }
    QSqlQuery& query() { return *query_; }
    QString error() const { return error_; }

private:
    QSqlQuery* query_ = nullptr;
    bool ok_ = false;
    QString error_;
};

} // namespace

ScoreStore::ScoreStore(const DatabaseConfig& config, const QString& connectionName)
    : connection_(connectionName) {
    addConnection(config, connectionName);
}

ScoreStore::~ScoreStore() {
    prepared_.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// A call that fails is tried once more on a fresh connection: a database that was restarted
// leaves the old connection broken, and the first call after that should not be lost.
template <typename Result>
std::optional<Result> ScoreStore::withDatabase(const std::function<std::optional<Result>()>& work) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (!db.isOpen()) {
            // A database that did not answer is not asked again for a second: where connecting
            // takes seconds to fail, requests meanwhile get their answer at once.
            const auto now = std::chrono::steady_clock::now();
            if (now < nextConnection_)
                return std::nullopt;
            if (!openAndMigrate(db)) {
                lastError_ = db.lastError().text();
                nextConnection_ = now + std::chrono::seconds(1);
                return std::nullopt;
            }
        }
        if (auto result = work())
            return result;
        if (db.isOpen())
            db.rollback();
        prepared_.clear();
        db.close();
    }
    return std::nullopt;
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
    return withDatabase<QList<Recorded>>([&]() -> std::optional<QList<Recorded>> {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (!beginWrite(db))
            return std::nullopt;
        QList<Recorded> all;
        for (const Submission& submission : submissions) {
            auto recorded = enter(submission, now, radius);
            if (!recorded)
                return std::nullopt;
            all.append(std::move(*recorded));
        }
        const bool changed = std::any_of(all.cbegin(), all.cend(),
                                         [](const Recorded& r) { return !r.alreadyThere; });
        if ((changed && !bumpRevision()) || !db.commit())
            return std::nullopt;
        return all;
    });
}

// A submission within a write: its entry, new or found, with its places and the table around it.
std::optional<Recorded> ScoreStore::enter(const Submission& submission, const QDateTime& now,
                                          int radius) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const QVariantList key{submission.name, submission.country, submission.score};
    Recorded recorded;
    qint64 rank = 0;
    {
        // The id is taken in the statement itself, so that the rank key, which needs it, is
        // written with the entry.
        Statement insert(prepared_, db,
                         QStringLiteral("INSERT INTO entry (id, name, country, score, entered, "
                                        "rank_key) SELECT next.id, ?, ?, ?, ?, ? - next.id "
                                        "FROM (") +
                             nextEntryId(db) +
                             QStringLiteral(") AS next WHERE true ON CONFLICT DO NOTHING "
                                            "RETURNING id"),
                         key + QVariantList{now.toSecsSinceEpoch(), rankKey(submission.score, 0)});
        if (!insert.ok()) {
            lastError_ = insert.error();
            return std::nullopt;
        }
        if (insert.query().next()) {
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
        if (!count(submission.country, submission.score, 1))
            return std::nullopt;
    } else {
        Statement found(prepared_, db,
                        QStringLiteral("SELECT ") + Columns +
                            QStringLiteral(" FROM entry WHERE name = ? AND country = ? AND "
                                           "score = ?"),
                        key);
        if (!found.ok() || !found.query().next()) {
            lastError_ = found.error();
            return std::nullopt;
        }
        recorded.entry = entryAt(found.query(), 0);
        recorded.alreadyThere = true;
        rank = found.query().value(5).toLongLong();
    }
    const auto above = placesAbove(submission.country, submission.score, rank);
    if (!above)
        return std::nullopt;
    recorded.entry.place = above->first + 1;
    recorded.countryPlace = above->second + 1;
    if (radius > 0) {
        auto around = this->around(rank, recorded.entry.place, radius);
        if (!around)
            return std::nullopt;
        recorded.around = std::move(*around);
    }
    return recorded;
}

// The tallies of the score, its slice and its bucket, in the world and in the country, change by
// delta.
bool ScoreStore::count(const QString& country, qint32 score, int delta) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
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
    QList<std::pair<QString, QVariantList>> statements = changes;
    if (db.driverName() == u"QPSQL") {
        QStringList parts;
        QVariantList values;
        for (const auto& [sql, changeValues] : changes) {
            parts << QStringLiteral("change%1 AS (%2)").arg(parts.size()).arg(sql);
            values += changeValues;
        }
        statements = {{QStringLiteral("WITH ") + parts.join(QStringLiteral(", ")) +
                           QStringLiteral(" SELECT 1"),
                       values}};
    }
    for (const auto& [sql, values] : statements) {
        Statement change(prepared_, db, sql, values);
        if (!change.ok()) {
            lastError_ = change.error();
            return false;
        }
    }
    return true;
}

// The statements of a write find their rows by keys and short ranges of them: on PostgreSQL one
// plan made for any values serves them all, where planning each run for its values, as the pages
// want, would take longer than the run.
bool ScoreStore::beginWrite(QSqlDatabase& db) {
    if (!db.transaction())
        return false;
    if (db.driverName() != u"QPSQL")
        return true;
    QSqlQuery generic(db);
    if (!generic.exec(QStringLiteral("SET LOCAL plan_cache_mode = force_generic_plan"))) {
        lastError_ = generic.lastError().text();
        return false;
    }
    return true;
}

bool ScoreStore::bumpRevision() {
    Statement bump(prepared_, QSqlDatabase::database(connection_, false),
                   QStringLiteral("UPDATE revision SET n = n + 1 WHERE id = 1"), {});
    if (!bump.ok())
        lastError_ = bump.error();
    return bump.ok();
}

// The entries above one: those of the higher buckets, of the higher slices in its bucket, of the
// higher scores in its slice, and of its score entered before it; in the world and in its
// country.
std::optional<std::pair<qint64, qint64>> ScoreStore::placesAbove(const QString& country,
                                                                 qint32 score, qint64 key) {
    const qint32 bucket = score >> BucketBits;
    const qint32 slice = score >> SliceBits;
    // The ends of the slices of the bucket and of the scores of the slice.
    const qint32 slicesEnd = (bucket + 1) << (BucketBits - SliceBits);
    const qint32 scoresEnd = (slice + 1) << SliceBits;
    Statement above(
        prepared_, QSqlDatabase::database(connection_, false),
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
    if (!above.ok() || !above.query().next()) {
        lastError_ = above.error();
        return std::nullopt;
    }
    return std::pair(above.query().value(0).toLongLong(), above.query().value(1).toLongLong());
}

// The rank key of the entry at a place of the world table, NoEntry past its end: the buckets,
// the slices and then the tallies are walked down to the score that holds the place.
std::optional<qint64> ScoreStore::keyAt(qint64 place) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    qint64 remaining = std::max<qint64>(place, 1);
    const auto walk = [&](const QString& sql, const QVariantList& values) -> std::optional<qint64> {
        Statement rows(prepared_, db, sql, values);
        if (!rows.ok()) {
            lastError_ = rows.error();
            return std::nullopt;
        }
        while (rows.query().next()) {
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
        auto found = walk(QStringLiteral("SELECT bucket, n FROM score_bucket WHERE n > 0 "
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
            if (!found || *found == NoEntry)
                return found;
            found = walk(sql, {*found << bits, (*found + 1) << bits});
        }
        if (!found || *found == NoEntry)
            return found;
        ceiling = keyCeiling(static_cast<qint32>(*found));
    }
    Statement at(prepared_, db,
                 QStringLiteral("SELECT rank_key FROM entry WHERE rank_key < ? ORDER BY rank_key "
                                "DESC LIMIT 1 OFFSET ?"),
                 {ceiling, remaining - 1});
    if (!at.ok()) {
        lastError_ = at.error();
        return std::nullopt;
    }
    return at.query().next() ? at.query().value(0).toLongLong() : NoEntry;
}

std::optional<QList<Entry>> ScoreStore::world(qint64 first, int count) {
    return withDatabase<QList<Entry>>([&]() -> std::optional<QList<Entry>> {
        const auto key = keyAt(first);
        if (!key)
            return std::nullopt;
        QList<Entry> entries;
        if (*key == NoEntry)
            return entries;
        Statement page(prepared_, QSqlDatabase::database(connection_, false),
                       QStringLiteral("SELECT ") + Columns +
                           QStringLiteral(" FROM entry WHERE rank_key <= ? ORDER BY rank_key DESC "
                                          "LIMIT ?"),
                       {*key, count});
        if (!page.ok()) {
            lastError_ = page.error();
            return std::nullopt;
        }
        for (qint64 place = std::max<qint64>(first, 1); page.query().next(); ++place)
            entries.append(entryAt(page.query(), place));
        return entries;
    });
}

std::optional<QList<Entry>> ScoreStore::country(const QString& country, int count) {
    return withDatabase<QList<Entry>>([&]() -> std::optional<QList<Entry>> {
        Statement page(prepared_, QSqlDatabase::database(connection_, false),
                       QStringLiteral("SELECT ") + Columns +
                           QStringLiteral(" FROM entry WHERE country = ? ORDER BY rank_key DESC "
                                          "LIMIT ?"),
                       {country, count});
        if (!page.ok()) {
            lastError_ = page.error();
            return std::nullopt;
        }
        QList<Entry> entries;
        for (qint64 place = 1; page.query().next(); ++place)
            entries.append(entryAt(page.query(), place));
        return entries;
    });
}

std::optional<QList<Entry>> ScoreStore::aroundPlace(qint64 place, int radius) {
    return withDatabase<QList<Entry>>([&]() -> std::optional<QList<Entry>> {
        const auto key = keyAt(place);
        if (!key)
            return std::nullopt;
        if (*key == NoEntry)
            return QList<Entry>();
        return around(*key, std::max<qint64>(place, 1), radius);
    });
}

std::optional<QList<Entry>> ScoreStore::aroundEntry(qint64 id, int radius) {
    return withDatabase<QList<Entry>>([&]() -> std::optional<QList<Entry>> {
        qint64 key = 0;
        qint32 score = 0;
        QString country;
        {
            Statement at(prepared_, QSqlDatabase::database(connection_, false),
                         QStringLiteral("SELECT rank_key, score, country FROM entry WHERE id = ?"),
                         {id});
            if (!at.ok()) {
                lastError_ = at.error();
                return std::nullopt;
            }
            if (!at.query().next())
                return QList<Entry>();
            key = at.query().value(0).toLongLong();
            score = at.query().value(1).toInt();
            country = at.query().value(2).toString();
        }
        const auto above = placesAbove(country, score, key);
        if (!above)
            return std::nullopt;
        return around(key, above->first + 1, radius);
    });
}

// The entries above and below are found by walking the index from the entry both ways, one
// query after the other, as a connection reads one result at a time.
std::optional<QList<Entry>> ScoreStore::around(qint64 key, qint64 place, int radius) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QList<Entry> entries;
    {
        Statement above(prepared_, db,
                        QStringLiteral("SELECT ") + Columns +
                            QStringLiteral(" FROM entry WHERE rank_key > ? ORDER BY rank_key "
                                           "LIMIT ?"),
                        {key, radius});
        if (!above.ok()) {
            lastError_ = above.error();
            return std::nullopt;
        }
        while (above.query().next())
            entries.prepend(entryAt(above.query(), 0));
    }
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].place = place - entries.size() + i;
    Statement below(prepared_, db,
                    QStringLiteral("SELECT ") + Columns +
                        QStringLiteral(" FROM entry WHERE rank_key <= ? ORDER BY rank_key DESC "
                                       "LIMIT ?"),
                    {key, radius + 1});
    if (!below.ok()) {
        lastError_ = below.error();
        return std::nullopt;
    }
    for (qint64 next = place; below.query().next(); ++next)
        entries.append(entryAt(below.query(), next));
    return entries;
}

std::optional<qint64> ScoreStore::size() {
    return withDatabase<qint64>([&]() -> std::optional<qint64> {
        Statement count(prepared_, QSqlDatabase::database(connection_, false),
                        QStringLiteral("SELECT CAST(COALESCE(SUM(n), 0) AS BIGINT) FROM "
                                       "score_bucket"),
                        {});
        if (!count.ok() || !count.query().next()) {
            lastError_ = count.error();
            return std::nullopt;
        }
        return count.query().value(0).toLongLong();
    });
}

std::optional<qint64> ScoreStore::revision() {
    return withDatabase<qint64>([&]() -> std::optional<qint64> {
        Statement read(prepared_, QSqlDatabase::database(connection_, false),
                       QStringLiteral("SELECT n FROM revision WHERE id = 1"), {});
        if (!read.ok() || !read.query().next()) {
            lastError_ = read.error();
            return std::nullopt;
        }
        return read.query().value(0).toLongLong();
    });
}

std::optional<bool> ScoreStore::remove(qint64 id) {
    return withDatabase<bool>([&]() -> std::optional<bool> {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (!beginWrite(db))
            return std::nullopt;
        QString country;
        qint32 score = 0;
        {
            Statement entry(prepared_, db,
                            QStringLiteral("SELECT country, score FROM entry WHERE id = ?"), {id});
            if (!entry.ok()) {
                lastError_ = entry.error();
                return std::nullopt;
            }
            if (!entry.query().next())
                return db.commit() ? std::optional(false) : std::nullopt;
            country = entry.query().value(0).toString();
            score = entry.query().value(1).toInt();
        }
        Statement removal(prepared_, db, QStringLiteral("DELETE FROM entry WHERE id = ?"), {id});
        if (!removal.ok()) {
            lastError_ = removal.error();
            return std::nullopt;
        }
        if (!count(country, score, -1) || !bumpRevision() || !db.commit())
            return std::nullopt;
        return true;
    });
}

} // namespace gomki::server
