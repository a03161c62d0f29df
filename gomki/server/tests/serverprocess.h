// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>

class QTcpSocket;

namespace gomki::server::test {

// The real gomki-server, started as an unprivileged user on a free port of 127.0.0.1.
class ServerProcess {
public:
    // openFiles, when given, is the server's open-file limit, soft and hard.
    explicit ServerProcess(const QStringList& arguments, int openFiles = 0);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // 0 when the server did not start; its output then says why.
    quint16 port() const { return port_; }
    QByteArray output();
    // The server's own process (the unprivileged start replaces itself with it).
    qint64 pid() const { return process_.processId(); }

private:
    QProcess process_;
    QByteArray output_;
    quint16 port_ = 0;
};

// An answer as a test reads it.
struct Reply {
    int status = 0; // 0: the connection closed without an answer
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray header(const QByteArray& name) const;
    QString text() const { return QString::fromUtf8(body); }
};

// Sends one request, its target and headers exactly as given, and reads the answer.
Reply get(quint16 port, const QByteArray& target, const QByteArray& headers = {});
// Reads an answer from a connection on which a request was sent.
Reply readReply(QTcpSocket& socket, int timeoutMs = 10000);

} // namespace gomki::server::test
