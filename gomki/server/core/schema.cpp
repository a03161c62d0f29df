// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schema.h"

#include "database.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace gomki::server {

namespace {

// Migration n is the list at index n - 1. "%ID%" stands for the key column, which the two
// databases spell differently. Migrations are only ever added at the end.
//
// rank_key orders the table: the score times 2^31 plus 2^31 - 1 - id, so that a higher score
// comes first and an equal score goes below those entered before it; one index on it finds the
// entries around a place and a table's page.
//
// The tallies count the entries of each score, and the buckets those of each 1024 scores, for
// the world and for each country, so that a place is a sum over a few rows, however many
// entries stand above it.
//
// The slices count the entries of each 32 scores, between the buckets and the tallies, so that a
// place sums at most 31 slices and 31 tallies beside the buckets above it; they are made from the
// tallies of a table kept before them.
//
// The revision counts the changes to the table: every write that changes it bumps the one row in
// its own transaction, so that a process can keep a page while the revision stays the same.
//
// The submission log holds, for each address that submitted in the last minute, the times of its
// submissions in milliseconds, so that servers sharing a PostgreSQL database count them
// together; servers on SQLite count in their process and leave it empty.
//
// On PostgreSQL every change of the revision tells the connections listening on RevisionChannel,
// whoever makes it (a server of any version, the moderation command, psql), so that a server
// keeps its pages without asking for the revision while nothing has moved. A statement marked
// %POSTGRESQL% is run there only.
const QList<QStringList> migrations = {
    {
        QStringLiteral("CREATE TABLE entry ("
                       " id %ID%,"
                       " name TEXT NOT NULL,"
                       " country TEXT NOT NULL,"
                       " score INTEGER NOT NULL,"
                       " entered BIGINT NOT NULL,"
                       " rank_key BIGINT NOT NULL,"
                       " UNIQUE (name, country, score))"),
        QStringLiteral("CREATE INDEX entry_rank ON entry (rank_key)"),
        QStringLiteral("CREATE INDEX entry_country_rank ON entry (country, rank_key)"),
        QStringLiteral("CREATE TABLE score_tally (score INTEGER PRIMARY KEY, n BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE score_bucket (bucket INTEGER PRIMARY KEY, n BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE country_tally (country TEXT NOT NULL, score INTEGER NOT NULL,"
                       " n BIGINT NOT NULL, PRIMARY KEY (country, score))"),
        QStringLiteral("CREATE TABLE country_bucket (country TEXT NOT NULL, bucket INTEGER NOT "
                       "NULL, n BIGINT NOT NULL, PRIMARY KEY (country, bucket))"),
    },
    {
        QStringLiteral("CREATE TABLE revision (id INTEGER PRIMARY KEY, n BIGINT NOT NULL)"),
        QStringLiteral("INSERT INTO revision (id, n) VALUES (1, 0)"),
    },
    {
        QStringLiteral("CREATE TABLE score_slice (slice INTEGER PRIMARY KEY, n BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE country_slice (country TEXT NOT NULL, slice INTEGER NOT NULL,"
                       " n BIGINT NOT NULL, PRIMARY KEY (country, slice))"),
        QStringLiteral("INSERT INTO score_slice (slice, n) SELECT score / 32, SUM(n) FROM "
                       "score_tally GROUP BY score / 32"),
        QStringLiteral("INSERT INTO country_slice (country, slice, n) SELECT country, score / 32, "
                       "SUM(n) FROM country_tally GROUP BY country, score / 32"),
    },
    {
        QStringLiteral("CREATE TABLE submission_log (address TEXT PRIMARY KEY, latest BIGINT NOT "
                       "NULL, times BIGINT[] NOT NULL)"),
        QStringLiteral("CREATE INDEX submission_log_latest ON submission_log (latest)"),
    },
    {
        QStringLiteral("%POSTGRESQL%CREATE FUNCTION revision_moved() RETURNS trigger LANGUAGE "
                       "plpgsql AS $$ BEGIN PERFORM pg_notify('%CHANNEL%', ''); RETURN NULL; "
                       "END $$"),
        QStringLiteral("%POSTGRESQL%CREATE TRIGGER revision_moved AFTER UPDATE ON revision FOR "
                       "EACH STATEMENT EXECUTE FUNCTION revision_moved()"),
    },
};

const QString PostgreSQLOnly = QStringLiteral("%POSTGRESQL%");

bool isPostgreSQL(const QSqlDatabase& db) {
    return kindOf(db) == DatabaseConfig::Kind::PostgreSQL;
}

// Runs a statement; the database's complaint when it fails.
QString run(QSqlDatabase& db, const QString& statement, const QVariantList& values = {}) {
    QSqlQuery query(db);
    bool done = true;
    if (values.isEmpty()) {
        done = query.exec(statement);
    } else {
        done = query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        done = done && query.exec();
    }
    return done ? QString() : databaseComplaint(query.lastError());
}

QString migrateInTransaction(QSqlDatabase& db) {
    const QString id = isPostgreSQL(db) ? QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY "
                                                         "PRIMARY KEY")
                                        : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    QStringList first;
    if (isPostgreSQL(db))
        first << QStringLiteral("SELECT pg_advisory_xact_lock(1669)");
    first << QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    for (const QString& statement : first) {
        if (QString fault = run(db, statement); !fault.isEmpty())
            return fault;
    }
    QSqlQuery stored(db);
    if (!stored.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) || !stored.next())
        return databaseComplaint(stored.lastError());
    for (int version = stored.value(0).toInt() + 1; version <= schemaVersion(); ++version) {
        for (QString statement : migrations[version - 1]) {
            if (statement.startsWith(PostgreSQLOnly)) {
                if (!isPostgreSQL(db))
                    continue;
                statement.remove(0, PostgreSQLOnly.size());
            }
            statement.replace(QStringLiteral("%ID%"), id)
                .replace(QStringLiteral("%CHANNEL%"), RevisionChannel);
            if (QString fault = run(db, statement); !fault.isEmpty())
                return fault;
        }
        if (QString fault = run(
                db, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"), {version});
            !fault.isEmpty())
            return fault;
    }
    return {};
}

} // namespace

int schemaVersion() {
    return static_cast<int>(migrations.size());
}

QString migrate(QSqlDatabase& db) {
    // SQLite takes the write lock at once, so that two processes do not both start migrating.
    QString fault = isPostgreSQL(db) ? QString() : run(db, QStringLiteral("BEGIN IMMEDIATE"));
    if (isPostgreSQL(db) && !db.transaction())
        fault = databaseComplaint(db.lastError());
    if (!fault.isEmpty())
        return fault;
    fault = migrateInTransaction(db);
    if (fault.isEmpty() && !db.commit())
        fault = databaseComplaint(db.lastError());
    if (!fault.isEmpty())
        db.rollback();
    return fault;
}

QString nextEntryId(const QSqlDatabase& db) {
    // PostgreSQL names the sequence of an identity column after the table and the column. SQLite
    // keeps the highest id ever given, which an insert of a higher id moves on.
    return isPostgreSQL(db) ? QStringLiteral("SELECT nextval('entry_id_seq') AS id")
                            : QStringLiteral("SELECT COALESCE(MAX(seq), 0) + 1 AS id FROM "
                                             "sqlite_sequence WHERE name = 'entry'");
}

} // namespace gomki::server
