// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "answerline.h"
#include "serverlog.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <mutex>
#include <optional>

class QTcpSocket;

namespace gomki::server {

// Everything one client can make the server hold, and for how long.
struct ConnectionLimits {
    int connections = 512;          // open at once; those beyond are answered 503 and closed
    int perAddress = 32;            // open at once from one address (not counted behind a proxy)
    qint64 requestBytes = 8192;     // request line, headers and body of one request
    qsizetype targetBytes = 2048;   // the address a request asks for
    int requestSeconds = 10;        // from a request's first byte to its end
    int idleSeconds = 30;           // between requests on a kept-alive connection
    int writeSeconds = 30;          // for the answers written to reach the client
    qint64 unsentBytes = 64 * 1024; // answers the client has not taken, past which it is not read
    int waitingAnswers = 16;        // requests read and not yet answered, past which likewise
};

// The connections open at once, of all clients and of each address, counted for the threads
// together. Behind a proxy every connection comes from the proxy: only the sum is capped.
class ConnectionCounts {
public:
    ConnectionCounts(const ConnectionLimits& limits, bool behindProxy)
        : limits_(limits), behindProxy_(behindProxy) {}

    // Counts a new connection in; false, counting nothing, when there is no room for it.
    bool admit(const QHostAddress& address);
    void release(const QHostAddress& address);

private:
    const ConnectionLimits& limits_;
    const bool behindProxy_;
    std::mutex mutex_;
    int open_ = 0;
    QHash<QHostAddress, int> perAddress_;
};

// The policy of one connection, from its accepting to its end; it lives as a child of its socket.
// It reads each request's head before the HTTP layer does and lets the layer read only whole
// requests that are within bounds and framed beyond doubt, one at a time: the rest stays unread
// (in a transaction of the socket's), so that a request's limits apply to it alone however many
// come in one write. It stops reading while the client leaves too many answers untaken or
// unanswered, and lets a bounded read buffer hold the rest back in the kernel. It answers a
// refused request itself, in its turn among the answers, and closes the connection after it, after
// "Connection: close" or HTTP/1.0, after the request and idle times; and it aborts a connection
// whose answers have not reached the client within the write time.
class ConnectionPolicy : public QObject {
    Q_OBJECT
public:
    // Refusals and cut-offs are counted in the log.
    ConnectionPolicy(QTcpSocket* socket, const ConnectionLimits& limits, ServerLog& log);

    // The policy of a connection it watches.
    static ConnectionPolicy* of(QTcpSocket* socket);

    // The answer to a refused connection or request, whole, closing the connection.
    static QByteArray refusal(int status);

    // Holds a place for the answer to the request the HTTP layer has just read; its number.
    qint64 reserve();
    // The answer for a place.
    void deliver(qint64 place, const Response& response);

private:
    void arrived();
    void hide();
    void refuse(int status);
    void wrote();
    bool full() const;
    void closeWhenDone();

    QTcpSocket* socket_;
    const ConnectionLimits& limits_;
    ServerLog& log_;
    AnswerLine line_;
    QTimer timer_;      // the request's time, or the idle time between requests
    QTimer writeTimer_; // the answers' time to reach the client
    bool inRequest_ = false;
    bool paused_ = false;
    bool closing_ = false;
    // What the HTTP layer is about to read: a HEAD request, the connection's last.
    std::optional<std::pair<bool, bool>> released_;
};

} // namespace gomki::server
