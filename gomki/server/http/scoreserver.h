// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "guardedtcpserver.h"
#include "scorestore.h"
#include "submissionlimit.h"

#include <QAbstractHttpServer>
#include <QByteArray>

#include <functional>
#include <optional>

class QHttpServerRequest;

namespace gomki::server {

// One answer: the status, what it is, its bytes.
struct Response {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

// The score server's HTTP side: the submission form, the pages and the JSON API, answered from
// the store. One server runs in each of the server's threads, with a store of its own, and takes
// its requests one at a time.
class ScoreServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    ScoreServer(ScoreStore& store, SubmissionLimit& limit, const ConnectionLimits& connections,
                std::atomic<int>& openConnections, QObject* parent = nullptr);

    // Behind a reverse proxy every request comes from the proxy's address; the player's address
    // is then the last one the proxy added to X-Forwarded-For.
    void setBehindProxy(bool behind) { behindProxy_ = behind; }

    // How a submission is entered: by default through this server's own store.
    using Recorder =
        std::function<std::optional<Recorded>(const Submission&, const QDateTime& now, int radius)>;
    void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

    // Takes its connections from the thread that accepts them on this listening socket.
    bool serve(qintptr listening);
    // A connection accepted for this server.
    void take(qintptr connection) { tcp_->take(connection); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    // An answer kept with the revision of the table it was built from.
    struct Kept {
        qint64 revision = -1;
        QByteArray body;
    };

    // The answer to a request that passed the connection's limits.
    Response answer(const QHttpServerRequest& request);
    Response submission(const QHttpServerRequest& request);
    Response apiAnswer(const QString& path, const QHttpServerRequest& request);
    Response unavailable();
    Response apiUnavailable();
    std::optional<QByteArray> fromTable(Kept& kept,
                                        const std::function<std::optional<QByteArray>()>& build);
    QString clientAddress(const QHttpServerRequest& request) const;

    ScoreStore& store_;
    Recorder recorder_;
    SubmissionLimit& limit_;
    GuardedTcpServer* tcp_;
    bool behindProxy_ = false;
    // The most asked answers, the world's first hundred as a page and as a list.
    Kept worldPage_;
    Kept worldList_;
};

} // namespace gomki::server
