// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace gomki::server {

// Where the scores are kept: an SQLite file, or a PostgreSQL server named by a libpq
// connection string ("host=... port=... dbname=... user=...").
struct DatabaseConfig {
    enum class Kind { SQLite, PostgreSQL };
    Kind kind = Kind::SQLite;
    QString location; // the SQLite file or the connection string

    static DatabaseConfig sqlite(const QString& path) { return {Kind::SQLite, path}; }
    static DatabaseConfig postgresql(const QString& conninfo) {
        return {Kind::PostgreSQL, conninfo};
    }
    // The SQLite file in the user's data folder, the folder made if it is missing.
    static DatabaseConfig standard();
};

// Adds a connection of this name, not yet open; a PostgreSQL connection gives up after a few
// seconds when the server does not answer.
QSqlDatabase addConnection(const DatabaseConfig& config, const QString& name);

// Which database a connection reaches: the one place that tells them apart.
DatabaseConfig::Kind kindOf(const QSqlDatabase& db);

// Opens the connection and brings its schema to the newest version. An SQLite file is made
// readable by its owner only, and so are the log files SQLite makes beside it. What went wrong,
// with the connection closed, when the database cannot be used: it could not be reached or
// opened, or it was reached and refused; empty when it is ready.
QString openAndMigrate(QSqlDatabase& db);

// The database's own words for what went wrong, on one line.
QString databaseComplaint(const QSqlError& error);

} // namespace gomki::server
