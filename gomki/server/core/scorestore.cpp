// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorestore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace gomki::server {

namespace {

constexpr qint64 IdSpan = qint64{1} << 31;

qint64 rankKey(qint32 score, qint64 id) {
    return score * IdSpan + (IdSpan - 1 - id);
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

// A query that either ran or failed; a failure gives up the whole call.
class Statement {
public:
    Statement(QSqlDatabase db, const QString& sql, const QVariantList& values) : query_(db) {
        query_.setForwardOnly(true);
        ok_ = query_.prepare(sql);
        for (const QVariant& value : values)
            query_.addBindValue(value);
        ok_ = ok_ && query_.exec();
    }
    bool ok() const { return ok_; }
    QSqlQuery& query() { return query_; }
    QString error() const { return query_.lastError().text(); }

private:
    QSqlQuery query_;
    bool ok_ = false;
};

} // namespace

ScoreStore::ScoreStore(const DatabaseConfig& config, const QString& connectionName)
    : connection_(connectionName) {
    addConnection(config, connectionName);
}

ScoreStore::~ScoreStore() {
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
        db.close();
    }
    return std::nullopt;
}

std::optional<Recorded> ScoreStore::record(const Submission& submission, const QDateTime& now) {
    return withDatabase<Recorded>([&]() -> std::optional<Recorded> {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (!db.transaction())
            return std::nullopt;
        const QVariantList key{submission.name, submission.country, submission.score};
        Statement insert(db,
                         QStringLiteral("INSERT INTO entry (name, country, score, entered, "
                                        "rank_key) VALUES (?, ?, ?, ?, 0) ON CONFLICT DO NOTHING"),
                         key + QVariantList{now.toSecsSinceEpoch()});
        if (!insert.ok()) {
            lastError_ = insert.error();
            return std::nullopt;
        }
        const bool added = insert.query().numRowsAffected() == 1;
        Statement found(db,
                        QStringLiteral("SELECT ") + Columns +
                            QStringLiteral(" FROM entry WHERE name = ? AND country = ? AND "
                                           "score = ?"),
                        key);
        if (!found.ok() || !found.query().next()) {
            lastError_ = found.error();
            return std::nullopt;
        }
        Recorded recorded{entryAt(found.query(), 0), 0, !added};
        qint64 rank = found.query().value(5).toLongLong();
        if (added) {
            rank = rankKey(submission.score, recorded.entry.id);
            Statement update(db, QStringLiteral("UPDATE entry SET rank_key = ? WHERE id = ?"),
                             {rank, recorded.entry.id});
            if (!update.ok()) {
                lastError_ = update.error();
                return std::nullopt;
            }
        }
        Statement world(db, QStringLiteral("SELECT COUNT(*) FROM entry WHERE rank_key > ?"),
                        {rank});
        Statement country(db,
                          QStringLiteral("SELECT COUNT(*) FROM entry WHERE country = ? AND "
                                         "rank_key > ?"),
                          {submission.country, rank});
        if (!world.ok() || !world.query().next() || !country.ok() || !country.query().next()) {
            lastError_ = world.error() + country.error();
            return std::nullopt;
        }
        recorded.entry.place = world.query().value(0).toLongLong() + 1;
        recorded.countryPlace = country.query().value(0).toLongLong() + 1;
        if (!db.commit())
            return std::nullopt;
        return recorded;
    });
}

std::optional<QList<Entry>> ScoreStore::world(qint64 first, int count) {
    return withDatabase<QList<Entry>>([&]() -> std::optional<QList<Entry>> {
        Statement page(QSqlDatabase::database(connection_, false),
                       QStringLiteral("SELECT ") + Columns +
                           QStringLiteral(" FROM entry ORDER BY rank_key DESC LIMIT ? OFFSET ?"),
                       {count, std::max<qint64>(first, 1) - 1});
        if (!page.ok()) {
            lastError_ = page.error();
            return std::nullopt;
        }
        QList<Entry> entries;
        for (qint64 place = std::max<qint64>(first, 1); page.query().next(); ++place)
            entries.append(entryAt(page.query(), place));
        return entries;
    });
}

std::optional<QList<Entry>> ScoreStore::country(const QString& country, int count) {
    return withDatabase<QList<Entry>>([&]() -> std::optional<QList<Entry>> {
        Statement page(QSqlDatabase::database(connection_, false),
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
        Statement at(QSqlDatabase::database(connection_, false),
                     QStringLiteral("SELECT rank_key FROM entry ORDER BY rank_key DESC LIMIT 1 "
                                    "OFFSET ?"),
                     {std::max<qint64>(place, 1) - 1});
        if (!at.ok()) {
            lastError_ = at.error();
            return std::nullopt;
        }
        if (!at.query().next())
            return QList<Entry>();
        return around(at.query().value(0).toLongLong(), std::max<qint64>(place, 1), radius);
    });
}

std::optional<QList<Entry>> ScoreStore::aroundEntry(qint64 id, int radius) {
    return withDatabase<QList<Entry>>([&]() -> std::optional<QList<Entry>> {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        Statement at(db, QStringLiteral("SELECT rank_key FROM entry WHERE id = ?"), {id});
        if (!at.ok()) {
            lastError_ = at.error();
            return std::nullopt;
        }
        if (!at.query().next())
            return QList<Entry>();
        const qint64 key = at.query().value(0).toLongLong();
        Statement above(db, QStringLiteral("SELECT COUNT(*) FROM entry WHERE rank_key > ?"), {key});
        if (!above.ok() || !above.query().next()) {
            lastError_ = above.error();
            return std::nullopt;
        }
        return around(key, above.query().value(0).toLongLong() + 1, radius);
    });
}

// The entries above and below are found by walking the index from the entry both ways, one
// query after the other, as a connection reads one result at a time.
std::optional<QList<Entry>> ScoreStore::around(qint64 key, qint64 place, int radius) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QList<Entry> entries;
    {
        Statement above(db,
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
    Statement below(db,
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
        Statement count(QSqlDatabase::database(connection_, false),
                        QStringLiteral("SELECT COUNT(*) FROM entry"), {});
        if (!count.ok() || !count.query().next()) {
            lastError_ = count.error();
            return std::nullopt;
        }
        return count.query().value(0).toLongLong();
    });
}

std::optional<bool> ScoreStore::remove(qint64 id) {
    return withDatabase<bool>([&]() -> std::optional<bool> {
        Statement removal(QSqlDatabase::database(connection_, false),
                          QStringLiteral("DELETE FROM entry WHERE id = ?"), {id});
        if (!removal.ok()) {
            lastError_ = removal.error();
            return std::nullopt;
        }
        return removal.query().numRowsAffected() > 0;
    });
}

} // namespace gomki::server
