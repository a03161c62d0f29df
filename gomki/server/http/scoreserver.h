// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "answerline.h"
#include "guardedtcpserver.h"
#include "scorestore.h"
#include "serverlog.h"
#include "submissionlimit.h"

#include <QAbstractHttpServer>

#include <functional>
#include <map>
#include <optional>

class QHttpServerRequest;

namespace gomki::server {

// The score server's HTTP side: the submission form, the pages and the JSON API, answered from
// the store. One server runs in each of the server's threads, with a store of its own, and takes
// its requests one at a time; a submission is answered when it has been entered, and the server
// goes on with other requests meanwhile.
class ScoreServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    ScoreServer(ScoreStore& store, SubmissionLimit& limit, ServerLog& log,
                const ConnectionLimits& connections, ConnectionCounts& counts,
                QObject* parent = nullptr);

    // Behind a reverse proxy every request comes from the proxy's address; the player's address
    // is then the last one the proxy added to X-Forwarded-For.
    void setBehindProxy(bool behind) { behindProxy_ = behind; }

    // The rows above and below a new entry on the page that answers it.
    static constexpr int AroundRadius = 5;

    // How a submission is entered: by default at once, through this server's own store. The
    // recorder calls done in this server's thread, with what the store answered.
    using Done = std::function<void(const std::optional<Recorded>&)>;
    using Recorder = std::function<void(const Submission&, Done done)>;
    void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

    // Takes its connections from the thread that accepts them on this listening socket.
    bool serve(qintptr listening);
    // A connection accepted for this server, counted in for its address.
    void take(qintptr connection, const QHostAddress& address) { tcp_->take(connection, address); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    // An answer kept with the revision of the table it was built from.
    struct Kept {
        qint64 revision = -1;
        QByteArray body;
    };

    using Reply = std::function<void(const Response&)>;
    // The answer to a request that passed the connection's limits, given to reply, now or later.
    void answer(const QHttpServerRequest& request, const Reply& reply);
    void submission(const QHttpServerRequest& request, const Reply& reply);
    Response page(const QString& path, const QHttpServerRequest& request);
    Response apiAnswer(const QString& path, const QHttpServerRequest& request);
    Response unavailable();
    Response apiUnavailable();
    using Build = std::function<std::optional<QByteArray>()>;
    std::optional<Response> fromTable(const QHttpServerRequest& request, Kept& kept,
                                      const QByteArray& contentType, const Build& build);
    QString clientAddress(const QHttpServerRequest& request);
    void noticeForwarding(const QHttpServerRequest& request);
    void databaseAnswered(bool answered);

    ScoreStore& store_;
    Recorder recorder_;
    SubmissionLimit& limit_;
    ServerLog& log_;
    GuardedTcpServer* tcp_;
    bool behindProxy_ = false;
    // This thread found the database not answering and has not seen it answer since.
    bool databaseDown_ = false;
    // The most asked answers, the world's first hundred as a page and as a list, and the pages
    // of the countries asked for lately.
    Kept worldPage_;
    Kept worldList_;
    static constexpr std::size_t KeptCountries = 64;
    std::map<QString, Kept> countryPages_;
};

} // namespace gomki::server
