// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serverprocess.h"

#include "unprivileged.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

#include <sys/resource.h>

namespace gomki::server::test {

// Reads stdout and stderr as one stream, so output() holds whatever the server printed on either.
ServerProcess::ServerProcess(const QStringList& arguments, int openFiles) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    if (openFiles > 0) {
        // Runs in the child before the server is executed, so only the server gets the limit. Soft
        // and hard limits are equal, so the server cannot raise it.
        process_.setChildProcessModifier([openFiles] {
            const rlimit files{static_cast<rlim_t>(openFiles), static_cast<rlim_t>(openFiles)};
            setrlimit(RLIMIT_NOFILE, &files);
        });
    }
    // Port 0 lets the system pick a free port, which the server then prints and the loop below
    // reads back.
    startUnprivileged(process_, QStringLiteral(GOMKI_SERVER),
                      QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    const QRegularExpression listening(QStringLiteral("listening on http://127.0.0.1:(\\d+)"));
    QDeadlineTimer deadline(20000);
    // Waits until the listening line appears, the process ends or 20 s pass; in the last two cases
    // port_ stays 0.
    while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(100);
        output_ += process_.readAll();
        // The whole output so far is matched each time, because the line may arrive split over two
        // reads.
        const auto match = listening.match(QString::fromUtf8(output_));
        if (match.hasMatch()) {
            port_ = static_cast<quint16>(match.captured(1).toUInt());
            return;
        }
    }
}

ServerProcess::~ServerProcess() {
    // terminate asks the server to end, so it can write its last output; kill follows only if it
    // has not ended within 10 s.
    process_.terminate();
    if (!process_.waitForFinished(10000))
        process_.kill();
    process_.waitForFinished();
    const QByteArray rest = output();
    // Whatever the sanitizers found shows in the failing test's log. The test fails without
    // aborting, so that the database servers it started are still stopped.
    if (rest.contains("Sanitizer"))
        QTest::qFail(("gomki-server: " + rest).constData(), __FILE__, __LINE__);
}

QByteArray ServerProcess::output() {
    output_ += process_.readAll();
    return output_;
}

QByteArray Reply::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

Reply readReply(QTcpSocket& socket, int timeoutMs) {
    QByteArray data;
    Reply reply;
    QDeadlineTimer deadline(timeoutMs);
    qsizetype headerEnd = -1;
    while (!deadline.hasExpired()) {
        // Peeks instead of reading, so a reply that is not yet whole stays in the socket and is
        // parsed again from its start on the next round.
        data = socket.peek(socket.bytesAvailable());
        if (headerEnd < 0)
            headerEnd = data.indexOf("\r\n\r\n");
        if (headerEnd >= 0) {
            const QList<QByteArray> lines = data.first(headerEnd).split('\n');
            // The status is the second word of the status line; trimmed() below removes the '\r'
            // left at the end of each header line.
            reply.status = lines.first().split(' ').value(1).toInt();
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                reply.headers.append(
                    {lines[i].first(colon).trimmed(), lines[i].sliced(colon + 1).trimmed()});
            }
            // Without a Content-Length, the body is taken as empty.
            const qsizetype length = reply.header("Content-Length").toLongLong();
            if (data.size() >= headerEnd + 4 + length) {
                reply.body = data.sliced(headerEnd + 4, length);
                // The replies after it stay for the next call.
                socket.read(headerEnd + 4 + length);
                return reply;
            }
            // Cleared because the headers are parsed again once more bytes have come.
            reply.headers.clear();
        }
        if (socket.state() != QAbstractSocket::ConnectedState && !socket.bytesAvailable())
            break;
        socket.waitForReadyRead(50);
    }
    // A timeout, or a connection closed before a whole reply arrived, gives status 0.
    return Reply{};
}

Reply get(quint16 port, const QByteArray& target, const QByteArray& headers) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return {};
    // Each line in headers must end in CRLF; the CRLF appended after them ends the header block.
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n");
    return readReply(socket);
}

} // namespace gomki::server::test
