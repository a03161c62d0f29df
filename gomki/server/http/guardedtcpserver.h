// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QTcpServer>

class QTcpSocket;

namespace gomki::server {

// What one connection may take of the server.
struct ConnectionLimits {
    int connections = 512;      // open at once; those beyond are answered 503 and closed
    qint64 requestBytes = 8192; // request line, headers and body of one request
    int requestSeconds = 10;    // from a request's first byte to its end
    int idleSeconds = 30;       // between requests on a kept-alive connection
};

// The listening socket under the HTTP server. It watches each connection before the HTTP layer
// reads it: a request that grows past its size or takes too long, as a client that sends one
// byte a second does, is answered and the connection closed, and so is a connection left idle.
// The HTTP layer tells it when a request is complete.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    explicit GuardedTcpServer(const ConnectionLimits& limits, QObject* parent = nullptr);

    // A whole request arrived on the socket: its time starts anew.
    void requestDone(QTcpSocket* socket);

protected:
    void incomingConnection(qintptr handle) override;

private:
    ConnectionLimits limits_;
    int open_ = 0;
    QHash<QTcpSocket*, QObject*> guards_;
};

} // namespace gomki::server
