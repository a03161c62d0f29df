// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database.h"

#include "schema.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace gomki::server {

namespace {

constexpr int SQLitePageSize = 1024;
constexpr qint64 SQLiteLogLimit = qint64{128} << 20;

// Makes a missing SQLite file, empty, readable by its owner only; SQLite gives its log files
// the mode of the file. Made here with that mode, it is never open to others even for a moment,
// as it would be between SQLite making it and a change of its mode. What went wrong, if anything.
QString makePrivateFile(const QString& path) {
    if (path.isEmpty() || path.startsWith(u':'))
        return {};
    const int file = open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) {
        close(file);
        return {};
    }
    if (errno == EEXIST)
        return {};
    return QStringLiteral("cannot make the database file %1: %2")
        .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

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

DatabaseConfig::Kind kindOf(const QSqlDatabase& db) {
    return db.driverName() == u"QPSQL" ? DatabaseConfig::Kind::PostgreSQL
                                       : DatabaseConfig::Kind::SQLite;
}

QString databaseComplaint(const QSqlError& error) {
    // PostgreSQL follows its message with the statement and a pointer into it.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.section(u'\n', 0, 0).simplified();
}

QString openAndMigrate(QSqlDatabase& db) {
    const bool sqlite = kindOf(db) == DatabaseConfig::Kind::SQLite;
    if (sqlite) {
        const QString fault = makePrivateFile(db.databaseName());
        if (!fault.isEmpty())
            return fault;
    }
    if (!db.open()) {
        return (sqlite ? QStringLiteral("cannot open the database file %1: ").arg(db.databaseName())
                       : QStringLiteral("cannot connect to the database: ")) +
               databaseComplaint(db.lastError());
    }
    if (sqlite) {
        // A submission rewrites a page of each index and tally, each somewhere else: small pages
        // make less to write and to copy. A file keeps the size it was made with, so this comes
        // before anything is written to it.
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
    const QString refused = migrate(db);
    if (!refused.isEmpty()) {
        db.close();
        return (sqlite
                    ? QStringLiteral("the database file %1 cannot be used: ").arg(db.databaseName())
                    : QStringLiteral("connected to the database, but it refused: ")) +
               refused;
    }
    return {};
}

} // namespace gomki::server
