// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

namespace gomki::server::test {

// A PostgreSQL server of the test's own: a cluster made in a temporary folder, owned by nobody,
// listening only on a Unix socket in that folder, with trust for every local user.
class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // Why the cluster could not be made or started; empty when it runs.
    QString error() const { return error_; }
    bool start();
    bool stop();
    // A new empty database; the connection string that reaches it.
    QString createDatabase();
    // The file the server writes its log to.
    QString logFile() const { return folder_.filePath(QStringLiteral("log")); }

private:
    QTemporaryDir folder_;
    QString error_;
    int databases_ = 0;
};

} // namespace gomki::server::test
