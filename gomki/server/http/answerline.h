// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHttpServerResponder>
#include <QObject>

#include <deque>
#include <optional>

class QTcpSocket;

namespace gomki::server {

// One answer: the status, what it is, its bytes, and the headers that tell how to keep it.
struct Response {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// The answers of one connection, written in the order of its requests however late each one is
// ready: a submission is answered once the database has taken it, and a client may have sent its
// next request meanwhile. The line lives as a child of the connection's socket and ends with it,
// and so do the responders it holds, which write to that socket only.
class AnswerLine : public QObject {
    Q_OBJECT
public:
    // The line of a connection, made with its first request.
    static AnswerLine* of(QTcpSocket* socket);

    // Holds a place for the answer to the request just read; its number.
    qint64 reserve(QHttpServerResponder&& responder);

    // The answer for a place: written, with those ready after it, once all before it are.
    void deliver(qint64 place, const Response& response);

private:
    explicit AnswerLine(QTcpSocket* socket);

    struct Waiting {
        QHttpServerResponder responder;
        std::optional<Response> response;
    };

    // The number of the place at the front of the line.
    qint64 first_ = 0;
    std::deque<Waiting> waiting_;
};

} // namespace gomki::server
