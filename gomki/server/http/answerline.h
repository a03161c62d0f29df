// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <deque>
#include <optional>

class QIODevice;

namespace gomki::server {

// One answer: the status, what it is, its bytes, and the headers that tell how to keep it.
struct Response {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// An answer as it goes to the client, whole: without its body when bodyless, telling that the
// connection closes after it when last.
QByteArray answerBytes(const Response& response, bool bodyless, bool last);

// The answers of one connection, written in the order of its requests however late each one is
// ready: a submission is answered once the database has taken it, and a client may have sent its
// next request meanwhile.
class AnswerLine {
public:
    explicit AnswerLine(QIODevice* socket) : socket_(socket) {}

    // Holds a place for the answer to the request just read; its number. The answer to a HEAD
    // request is its headers alone; the last answer of a connection says that it closes.
    qint64 reserve(bool bodyless, bool last);

    // The answer for a place: written, with those ready after it, once all before it are.
    void deliver(qint64 place, const Response& response);

    // The places not yet written.
    qsizetype waiting() const { return static_cast<qsizetype>(waiting_.size()); }

private:
    struct Waiting {
        bool bodyless;
        bool last;
        std::optional<Response> response;
    };

    QIODevice* socket_;
    // The number of the place at the front of the line.
    qint64 first_ = 0;
    std::deque<Waiting> waiting_;
};

} // namespace gomki::server
