// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database.h"

#include "schema.h"

#include <QDir>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace gomki::server {

namespace {

constexpr int SQLitePageSize = 1024;
constexpr qint64 SQLiteLogLimit = qint64{128} << 20;

} // namespace

DatabaseConfig DatabaseConfig::standard() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return sqlite(QDir(folder).filePath(QStringLiteral("scores.sqlite")));
}

QSqlDatabase addConnection(const DatabaseConfig& config, const QString& name) {
    if (config.kind == DatabaseConfig::Kind::SQLite) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(config.location);
        // The moderation command may write while the server does.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    // The driver hands its options to libpq as they are, so the whole connection string goes
    // there; a time-out of our own comes first, so that one in the string wins.
    db.setConnectOptions(QStringLiteral("connect_timeout=3 ") + config.location);
    return db;
}

bool openAndMigrate(QSqlDatabase& db) {
    if (!db.open())
        return false;
    if (db.driverName() == u"QSQLITE") {
        // A submission rewrites a page of each index and tally, each somewhere else: small pages
        // make less to write and to copy. A file keeps the size it was made with, so this comes
        // before anything that makes the file.
        QSqlQuery(QStringLiteral("PRAGMA page_size=%1").arg(SQLitePageSize), db);
        // Readers go on while a submission is written. A commit is not flushed to the disk at
        // once: a crash of the machine may lose the last entries, never the table.
        QSqlQuery(QStringLiteral("PRAGMA journal_mode=WAL"), db);
        QSqlQuery(QStringLiteral("PRAGMA synchronous=NORMAL"), db);
        // The server's Checkpointer copies the log into the file as it goes; a writer copies it
        // itself only once the log has grown this long, which is what bounds it under writes
        // that never pause.
        QSqlQuery pageSize(QStringLiteral("PRAGMA page_size"), db);
        if (pageSize.next() && pageSize.value(0).toLongLong() > 0) {
            QSqlQuery(QStringLiteral("PRAGMA wal_autocheckpoint=%1")
                          .arg(SQLiteLogLimit / pageSize.value(0).toLongLong()),
                      db);
        }
    } else {
        // Notices such as "already exists, skipping" are no news.
        QSqlQuery(QStringLiteral("SET client_min_messages = warning"), db);
        // Statements are prepared once and run often; a plan made for no values in particular
        // can read the whole table where the values at hand need a few rows of an index.
        QSqlQuery(QStringLiteral("SET plan_cache_mode = force_custom_plan"), db);
        // As with SQLite, a commit does not wait for the disk: a crash of the database's
        // machine may lose the last entries, never the table.
        QSqlQuery(QStringLiteral("SET synchronous_commit = off"), db);
    }
    if (!migrate(db)) {
        db.close();
        return false;
    }
    return true;
}

} // namespace gomki::server
