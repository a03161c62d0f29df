// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QTcpServer>

#include <atomic>

class QTcpSocket;

namespace gomki::server {

// What one connection may take of the server.
struct ConnectionLimits {
    int connections = 512;      // open at once; those beyond are answered 503 and closed
    qint64 requestBytes = 8192; // request line, headers and body of one request
    int requestSeconds = 10;    // from a request's first byte to its end
    int idleSeconds = 30;       // between requests on a kept-alive connection
};

// The connections under one thread's HTTP server, handed to it by the thread that accepts them.
// It watches each connection before the HTTP layer reads it: a request that grows past its size
// or takes too long, as a client that sends one byte a second does, is answered and the
// connection closed, and so is a connection left idle. The HTTP layer tells it when a request
// is complete. The count of open connections is shared by the servers of all threads.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    GuardedTcpServer(const ConnectionLimits& limits, std::atomic<int>& open,
                     QObject* parent = nullptr);

    // The HTTP layer takes connections only from a server that listens: this one holds a copy
    // of the accepting thread's listening socket, and never accepts from it itself.
    bool shareListeningSocket(qintptr listening);

    // A connection accepted for this server, to be watched and handed to the HTTP layer.
    void take(qintptr handle);

    // A whole request arrived on the socket: its time starts anew.
    void requestDone(QTcpSocket* socket);

    // The next connection for the HTTP layer. QTcpServer starts accepting again whenever one is
    // taken from it; the copy of the listening socket is paused again at once.
    QTcpSocket* nextPendingConnection() override;

private:
    ConnectionLimits limits_;
    std::atomic<int>& open_;
    QHash<QTcpSocket*, QObject*> guards_;
};

} // namespace gomki::server
