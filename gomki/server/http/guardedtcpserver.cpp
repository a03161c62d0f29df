// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guardedtcpserver.h"

#include <QTcpSocket>
#include <QTimer>

#include <unistd.h>

namespace gomki::server {

namespace {

// The watch kept on one connection, a child of its socket.
class ConnectionGuard : public QObject {
public:
    ConnectionGuard(QTcpSocket* socket, const ConnectionLimits& limits)
        : QObject(socket), socket_(socket), limits_(limits) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (inRequest_)
                refuse("408 Request Timeout");
            else
                socket_->disconnectFromHost();
        });
        // Connected before the HTTP layer connects, so this runs before it reads.
        connect(socket, &QTcpSocket::readyRead, this, &ConnectionGuard::arrived);
        idle();
    }

    void idle() {
        inRequest_ = false;
        received_ = 0;
        lineEnded_ = false;
        timer_.start(limits_.idleSeconds * 1000);
    }

private:
    void arrived() {
        if (refused_) {
            socket_->readAll();
            return;
        }
        if (!inRequest_) {
            inRequest_ = true;
            timer_.start(limits_.requestSeconds * 1000);
        }
        const QByteArray fresh = socket_->peek(socket_->bytesAvailable());
        lineEnded_ = lineEnded_ || fresh.contains('\n');
        received_ += fresh.size();
        if (received_ > limits_.requestBytes) {
            refuse(lineEnded_ ? "431 Request Header Fields Too Large" : "414 URI Too Long");
        }
    }

    // Answers with a bare status and closes; what the client sent is dropped unread, so the
    // HTTP layer never sees the request.
    void refuse(const QByteArray& status) {
        refused_ = true;
        timer_.stop();
        socket_->readAll();
        socket_->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket_->disconnectFromHost();
    }

    QTcpSocket* socket_;
    const ConnectionLimits& limits_;
    QTimer timer_;
    bool inRequest_ = false;
    bool lineEnded_ = false;
    bool refused_ = false;
    qint64 received_ = 0;
};

} // namespace

GuardedTcpServer::GuardedTcpServer(const ConnectionLimits& limits, std::atomic<int>& open,
                                   QObject* parent)
    : QTcpServer(parent), limits_(limits), open_(open) {}

bool GuardedTcpServer::shareListeningSocket(qintptr listening) {
    const int copy = dup(static_cast<int>(listening));
    if (copy < 0)
        return false;
    if (!setSocketDescriptor(copy)) {
        ::close(copy);
        return false;
    }
    pauseAccepting();
    return true;
}

void GuardedTcpServer::requestDone(QTcpSocket* socket) {
    if (QObject* guard = guards_.value(socket))
        static_cast<ConnectionGuard*>(guard)->idle();
}

QTcpSocket* GuardedTcpServer::nextPendingConnection() {
    QTcpSocket* next = QTcpServer::nextPendingConnection();
    pauseAccepting();
    return next;
}

void GuardedTcpServer::take(qintptr handle) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        ::close(static_cast<int>(handle));
        return;
    }
    if (open_.fetch_add(1) >= limits_.connections) {
        --open_;
        socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n"
                      "Connection: close\r\n\r\n");
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        return;
    }
    guards_.insert(socket, new ConnectionGuard(socket, limits_));
    connect(socket, &QObject::destroyed, this, [this, socket] {
        --open_;
        guards_.remove(socket);
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    addPendingConnection(socket);
}

} // namespace gomki::server
