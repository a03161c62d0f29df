// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connectionpolicy.h"

#include "pages.h"
#include "requesthead.h"

#include <QTcpSocket>

namespace gomki::server {

namespace {

Response refusalPage(int status) {
    const auto page = [status](const QString& title, const QString& text) {
        return Response{status,
                        "text/html; charset=utf-8",
                        pages::message(title, text),
                        {{"Cache-Control", "no-store"}}};
    };
    switch (status) {
    case 408:
        return page(QStringLiteral("Za wolno"),
                    QStringLiteral("Zapytanie przychodziło zbyt długo."));
    case 413:
        return page(QStringLiteral("Zapytanie za duże"), QStringLiteral("Zapytanie jest za duże."));
    case 414:
        return page(QStringLiteral("Adres za długi"),
                    QStringLiteral("Adres strony jest za długi."));
    case 431:
        return page(QStringLiteral("Nagłówki za długie"),
                    QStringLiteral("Nagłówki zapytania są za długie."));
    case 503:
        return page(QStringLiteral("Serwer zajęty"),
                    QStringLiteral("Serwer ma teraz zbyt wiele połączeń. Spróbuj ponownie za "
                                   "chwilę."));
    }
    return page(QStringLiteral("Błędne zapytanie"),
                QStringLiteral("Serwer nie rozumie tego zapytania."));
}

} // namespace

bool ConnectionCounts::admit(const QHostAddress& address) {
    const std::lock_guard lock(mutex_);
    if (open_ >= limits_.connections)
        return false;
    if (!behindProxy_) {
        int& mine = perAddress_[address];
        if (mine >= limits_.perAddress) {
            if (mine == 0)
                perAddress_.remove(address);
            return false;
        }
        ++mine;
    }
    ++open_;
    return true;
}

void ConnectionCounts::release(const QHostAddress& address) {
    const std::lock_guard lock(mutex_);
    --open_;
    if (!behindProxy_) {
        const auto mine = perAddress_.find(address);
        if (mine != perAddress_.end() && --*mine <= 0)
            perAddress_.erase(mine);
    }
}

ConnectionPolicy::ConnectionPolicy(QTcpSocket* socket, const ConnectionLimits& limits,
                                   ServerLog& log)
    : QObject(socket), socket_(socket), limits_(limits), log_(log), line_(socket) {
    // Room for a whole request and the start of the next: the kernel holds what comes after.
    socket->setReadBufferSize(2 * limits.requestBytes);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (inRequest_) {
            refuse(408);
        } else {
            closing_ = true;
            closeWhenDone();
        }
    });
    writeTimer_.setSingleShot(true);
    connect(&writeTimer_, &QTimer::timeout, this, [this] {
        log_.refused(QStringLiteral("connections cut off, their answers not taken in time"));
        socket_->abort();
    });
    // Connected before the HTTP layer connects, so this runs before it reads.
    connect(socket, &QTcpSocket::readyRead, this, &ConnectionPolicy::arrived);
    connect(socket, &QTcpSocket::bytesWritten, this, &ConnectionPolicy::wrote);
    timer_.start(limits.idleSeconds * 1000);
}

ConnectionPolicy* ConnectionPolicy::of(QTcpSocket* socket) {
    return socket->findChild<ConnectionPolicy*>(QString(), Qt::FindDirectChildrenOnly);
}

QByteArray ConnectionPolicy::refusal(int status) {
    return answerBytes(refusalPage(status), false, true);
}

// Runs on every arrival, and again after each request the HTTP layer reads while more is left,
// so it sees each request before the layer does.
void ConnectionPolicy::arrived() {
    if (socket_->isTransactionStarted())
        socket_->rollbackTransaction();
    if (closing_) {
        socket_->skip(socket_->bytesAvailable());
        return;
    }
    const QByteArray data = socket_->peek(socket_->bytesAvailable());
    if (data.trimmed().isEmpty())
        return;
    const RequestHead head = readRequestHead(data, limits_.requestBytes, limits_.targetBytes);
    if (head.kind == RequestHead::Kind::Refused)
        return refuse(head.refusal);
    if (head.kind == RequestHead::Kind::Incomplete) {
        if (!inRequest_) {
            inRequest_ = true;
            timer_.start(limits_.requestSeconds * 1000);
        }
        return hide();
    }
    if (full()) {
        // The server waits for the client (or for the database): no time runs against it.
        paused_ = true;
        timer_.stop();
        return hide();
    }
    inRequest_ = false;
    timer_.stop();
    released_ = {head.head, head.closeAfter};
    closing_ = head.closeAfter;
}

// What has come stays unread until the next arrival: the HTTP layer reads nothing now.
void ConnectionPolicy::hide() {
    socket_->startTransaction();
    socket_->skip(socket_->bytesAvailable());
    // The read buffer stops reading from the kernel when it fills; setting its size again reads
    // on while it has room.
    const qint64 size = socket_->readBufferSize();
    socket_->setReadBufferSize(0);
    socket_->setReadBufferSize(size);
}

qint64 ConnectionPolicy::reserve() {
    const auto [bodyless, last] = released_.value_or(std::pair(false, false));
    released_.reset();
    if (!closing_)
        timer_.start(limits_.idleSeconds * 1000);
    return line_.reserve(bodyless, last);
}

void ConnectionPolicy::deliver(qint64 place, const Response& response) {
    line_.deliver(place, response);
    wrote();
}

// The refusal takes its turn after the answers owed before it; the connection closes after it.
void ConnectionPolicy::refuse(int status) {
    log_.refused(QStringLiteral("requests refused (%1)").arg(status));
    if (socket_->isTransactionStarted())
        socket_->rollbackTransaction();
    socket_->skip(socket_->bytesAvailable());
    closing_ = true;
    paused_ = false;
    timer_.stop();
    line_.deliver(line_.reserve(false, true), refusalPage(status));
    wrote();
}

void ConnectionPolicy::wrote() {
    if (socket_->bytesToWrite() == 0)
        writeTimer_.stop();
    else if (!writeTimer_.isActive())
        writeTimer_.start(limits_.writeSeconds * 1000);
    if (closing_)
        return closeWhenDone();
    if (paused_ && !full()) {
        paused_ = false;
        // The requests held back are read in the next turn of the event loop.
        QMetaObject::invokeMethod(socket_, &QIODevice::readyRead, Qt::QueuedConnection);
    }
}

bool ConnectionPolicy::full() const {
    return line_.waiting() >= limits_.waitingAnswers ||
           socket_->bytesToWrite() > limits_.unsentBytes;
}

// A closing connection ends once its last answer is written; what is unsent then still has the
// write time to reach the client.
void ConnectionPolicy::closeWhenDone() {
    if (line_.waiting() > 0 || socket_->state() != QAbstractSocket::ConnectedState)
        return;
    timer_.stop();
    socket_->disconnectFromHost();
}

} // namespace gomki::server
