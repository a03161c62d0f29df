// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guardedtcpserver.h"

#include <QTcpSocket>

#include <unistd.h>

namespace gomki::server {

GuardedTcpServer::GuardedTcpServer(const ConnectionLimits& limits, ConnectionCounts& counts,
                                   ServerLog& log, QObject* parent)
    : QTcpServer(parent), limits_(limits), counts_(counts), log_(log) {}

bool GuardedTcpServer::shareListeningSocket(qintptr listening) {
    // dup gives this server its own descriptor for the same listening socket. Once
    // setSocketDescriptor takes it, QTcpServer owns it; on failure the copy is closed here so it
    // does not stay open.
    const int copy = dup(static_cast<int>(listening));
    if (copy < 0)
        return false;
    if (!setSocketDescriptor(copy)) {
        ::close(copy);
        return false;
    }
    // Paused at once so that this thread never accepts from the shared socket itself: connections
    // reach it only through take.
    pauseAccepting();
    return true;
}

QTcpSocket* GuardedTcpServer::nextPendingConnection() {
    QTcpSocket* next = QTcpServer::nextPendingConnection();
    pauseAccepting();
    return next;
}

void GuardedTcpServer::take(qintptr handle, const QHostAddress& address) {
    auto* socket = new QTcpSocket(this);
    // If the handle cannot be used, it is closed and its count is released here, since no socket
    // will be destroyed to release it.
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        ::close(static_cast<int>(handle));
        counts_.release(address);
        return;
    }
    new ConnectionPolicy(socket, limits_, log_);
    // Counted out when the socket is destroyed, which the next line schedules on disconnect, so
    // each accepted connection is released once.
    connect(socket, &QObject::destroyed, this, [this, address] { counts_.release(address); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    addPendingConnection(socket);
}

} // namespace gomki::server
