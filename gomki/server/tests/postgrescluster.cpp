// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "postgrescluster.h"

#include "unprivileged.h"

#include <QFile>

namespace gomki::server::test {

namespace {

// Every tool is run from this fixed PostgreSQL 15 binary folder.
const QString Bin = QStringLiteral("/usr/lib/postgresql/15/bin/");

} // namespace

// Each failing step stores a reason in error_ and returns early, leaving the cluster unstarted;
// start() sets error_ itself when it fails.
PostgresCluster::PostgresCluster() {
    if (!folder_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    // initdb runs as the unprivileged user and must be able to write the data folder inside.
    giveToUnprivileged(folder_.path());
    QString output;
    // Trust authentication lets the superuser gomki connect with no password, and --no-sync skips
    // flushing to disk.
    if (!runUnprivileged(Bin + QStringLiteral("initdb"),
                         {QStringLiteral("-D"), folder_.filePath(QStringLiteral("data")),
                          QStringLiteral("-U"), QStringLiteral("gomki"),
                          QStringLiteral("--auth=trust"), QStringLiteral("-E"),
                          QStringLiteral("UTF8"), QStringLiteral("--no-sync")},
                         &output)) {
        error_ = QStringLiteral("initdb: ") + output;
        return;
    }
    QFile conf(folder_.filePath(QStringLiteral("data/postgresql.conf")));
    if (!conf.open(QIODevice::Append)) {
        error_ = QStringLiteral("cannot set up postgresql.conf");
        return;
    }
    // The cluster gets no TCP listener and only a socket in the temporary folder. The fixed port
    // sets the socket file's name, and fsync is off for speed.
    conf.write("listen_addresses = ''\nunix_socket_directories = '" + folder_.path().toUtf8() +
               "'\nport = 5432\nfsync = off\n");
    conf.close();
    start();
}

PostgresCluster::~PostgresCluster() {
    stop();
}

// With -w, pg_ctl waits until the server accepts connections. If that fails, the server's own log
// is added to the error, and a later success clears it.
bool PostgresCluster::start() {
    QString output;
    if (!runUnprivileged(Bin + QStringLiteral("pg_ctl"),
                         {QStringLiteral("-D"), folder_.filePath(QStringLiteral("data")),
                          QStringLiteral("-l"), folder_.filePath(QStringLiteral("log")),
                          QStringLiteral("-w"), QStringLiteral("start")},
                         &output)) {
        QFile log(folder_.filePath(QStringLiteral("log")));
        log.open(QIODevice::ReadOnly);
        error_ = QStringLiteral("pg_ctl start: ") + output + QString::fromUtf8(log.readAll());
        return false;
    }
    error_.clear();
    return true;
}

// Fast mode disconnects clients instead of waiting for them; the destructor ignores the result.
bool PostgresCluster::stop() {
    return runUnprivileged(Bin + QStringLiteral("pg_ctl"),
                           {QStringLiteral("-D"), folder_.filePath(QStringLiteral("data")),
                            QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
                            QStringLiteral("stop")});
}

// The pre-increment names databases scores1, scores2 and so on, one per call. On success it
// returns a libpq keyword string whose host is the socket folder; on failure it returns an empty
// string and sets error_.
QString PostgresCluster::createDatabase() {
    const QString name = QStringLiteral("scores%1").arg(++databases_);
    QString output;
    if (!runUnprivileged(Bin + QStringLiteral("createdb"),
                         {QStringLiteral("-h"), folder_.path(), QStringLiteral("-U"),
                          QStringLiteral("gomki"), name},
                         &output)) {
        error_ = QStringLiteral("createdb: ") + output;
        return QString();
    }
    return QStringLiteral("host=%1 port=5432 user=gomki dbname=%2").arg(folder_.path(), name);
}

} // namespace gomki::server::test
