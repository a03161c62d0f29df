// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>

namespace gomki::server {

// The schema's newest version: the number of migrations.
int schemaVersion();

// Brings an open database to the newest version, each missing migration in turn, all in one
// transaction that other processes migrating the same database wait for. An empty database is
// created whole. The database's complaint when a statement fails, and nothing is changed then;
// empty when it is done.
QString migrate(QSqlDatabase& db);

// The PostgreSQL notification sent with every change of the table's revision.
inline const QString RevisionChannel = QStringLiteral("revision_moved");

// A query that gives, as id, the id of the next entry: the one the key column would give it.
QString nextEntryId(const QSqlDatabase& db);

} // namespace gomki::server
