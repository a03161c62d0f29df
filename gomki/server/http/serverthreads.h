// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database.h"
#include "guardedtcpserver.h"
#include "serverlog.h"
#include "submissionlimit.h"

#include <QHostAddress>

#include <memory>
#include <vector>

namespace gomki::server {

// How the server serves.
struct ServerSettings {
    DatabaseConfig database;
    int threads = 2;
    ConnectionLimits connections;
    bool behindProxy = false;
};

// The server's threads. Each has its own connection to the database and its own HTTP server, so
// that a request waiting for the database holds up only the connections of its own thread; the
// main thread accepts the connections and hands them to the threads in turn. SQLite lets one
// writer in at a time and drops a connection's cache whenever another one has written: there, the
// submissions of all threads are entered by one more thread, through one connection.
class ServerThreads {
public:
    ServerThreads(const ServerSettings& settings, SubmissionLimit& limit);
    ~ServerThreads();
    ServerThreads(const ServerThreads&) = delete;
    ServerThreads& operator=(const ServerThreads&) = delete;

    // Listens on the address and port (0: any free one) and starts the threads; the port, or 0
    // when it cannot.
    quint16 listen(const QHostAddress& address, quint16 port);

private:
    class Acceptor;
    class Worker;
    class Writer;

    ServerSettings settings_;
    SubmissionLimit& limit_;
    ServerLog log_;
    ConnectionCounts counts_;
    std::unique_ptr<Acceptor> acceptor_;
    std::unique_ptr<Writer> writer_;
    std::vector<std::unique_ptr<Worker>> workers_;
};

} // namespace gomki::server
