// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerline.h"

#include <QIODevice>

namespace gomki::server {

namespace {

// Gives the reason phrase for the status line. A status not listed here gets "Status", so the line
// stays well formed: 500 becomes "HTTP/1.1 500 Status".
QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    }
    return "Status";
}

} // namespace

QByteArray answerBytes(const Response& response, bool bodyless, bool last) {
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    // 304 (not modified) has no body: the client keeps the one it has.
    if (response.status != 304) {
        out += "Content-Type: " + response.contentType + "\r\n";
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    }
    out += "X-Content-Type-Options: nosniff\r\n";
    for (const auto& [name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    // Only the answer reserved as a connection's last says that the connection closes.
    if (last)
        out += "Connection: close\r\n";
    out += "\r\n";
    // A bodyless answer, as to HEAD, still carries the Content-Length of the body it leaves out,
    // because that header was built from the body above.
    if (!bodyless && response.status != 304)
        out += response.body;
    return out;
}

// Place numbers keep counting across writes: first_ is the number at the front, so with first_ at
// 5 and two places already waiting, the new place is 7.
qint64 AnswerLine::reserve(bool bodyless, bool last) {
    waiting_.push_back({bodyless, last, std::nullopt});
    return first_ + static_cast<qint64>(waiting_.size()) - 1;
}

void AnswerLine::deliver(qint64 place, const Response& response) {
    // The place must be reserved and not yet written; its offset from first_ is its index in the
    // line.
    waiting_[static_cast<std::size_t>(place - first_)].response = response;
    // Writing stops at the first answer not yet ready. With places 0, 1 and 2 where only 1 and 2
    // are delivered, nothing is written until 0 comes, and then all three go in order.
    while (!waiting_.empty() && waiting_.front().response) {
        const Waiting& front = waiting_.front();
        socket_->write(answerBytes(*front.response, front.bodyless, front.last));
        waiting_.pop_front();
        ++first_;
    }
}

} // namespace gomki::server
