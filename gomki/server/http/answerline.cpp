// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerline.h"

#include <QTcpSocket>

namespace gomki::server {

namespace {

void write(QHttpServerResponder& responder, const Response& response) {
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    // 304 (not modified) has no body: the client keeps the one it has.
    if (response.status != 304) {
        responder.writeHeader("Content-Type", response.contentType);
        responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    }
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : response.headers)
        responder.writeHeader(name, value);
    responder.writeBody(response.body);
}

} // namespace

AnswerLine::AnswerLine(QTcpSocket* socket) : QObject(socket) {}

AnswerLine* AnswerLine::of(QTcpSocket* socket) {
    auto* line = socket->findChild<AnswerLine*>(QString(), Qt::FindDirectChildrenOnly);
    return line ? line : new AnswerLine(socket);
}

qint64 AnswerLine::reserve(QHttpServerResponder&& responder) {
    waiting_.push_back({std::move(responder), std::nullopt});
    return first_ + static_cast<qint64>(waiting_.size()) - 1;
}

void AnswerLine::deliver(qint64 place, const Response& response) {
    waiting_[static_cast<std::size_t>(place - first_)].response = response;
    while (!waiting_.empty() && waiting_.front().response) {
        write(waiting_.front().responder, *waiting_.front().response);
        waiting_.pop_front();
        ++first_;
    }
}

} // namespace gomki::server
