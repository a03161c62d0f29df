// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "connectionpolicy.h"

#include <QHostAddress>
#include <QTcpServer>

namespace gomki::server {

// The connections under one thread's HTTP server, handed to it by the thread that accepts them,
// each watched by its connection policy before the HTTP layer reads it.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    GuardedTcpServer(const ConnectionLimits& limits, ConnectionCounts& counts, ServerLog& log,
                     QObject* parent = nullptr);

    // The HTTP layer takes connections only from a server that listens: this one holds a copy
    // of the accepting thread's listening socket, and never accepts from it itself.
    bool shareListeningSocket(qintptr listening);

    // A connection accepted for this server, counted in for its address, to be watched and
    // handed to the HTTP layer. It is counted out when it ends.
    void take(qintptr handle, const QHostAddress& address);

    // The next connection for the HTTP layer. QTcpServer starts accepting again whenever one is
    // taken from it; the copy of the listening socket is paused again at once.
    QTcpSocket* nextPendingConnection() override;

private:
    const ConnectionLimits& limits_;
    ConnectionCounts& counts_;
    ServerLog& log_;
};

} // namespace gomki::server
