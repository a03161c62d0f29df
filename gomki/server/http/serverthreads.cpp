// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serverthreads.h"

#include "scoreserver.h"
#include "scorestore.h"

#include <QTcpServer>
#include <QThread>

#include <future>

namespace gomki::server {

// One thread: its store and its HTTP server live on its stack while its event loop runs.
class ServerThreads::Worker : public QThread {
public:
    Worker(const ServerSettings& settings, int index, SubmissionLimit& limit,
           std::atomic<int>& openConnections)
        : settings_(settings), index_(index), limit_(limit), openConnections_(openConnections) {}

    ~Worker() override {
        quit();
        wait();
    }

    // Starts the thread, its server taking connections accepted on the listening socket; false
    // when it cannot.
    bool begin(qintptr listening) {
        listening_ = listening;
        auto ready = ready_.get_future();
        start();
        server_ = ready.get();
        return server_ != nullptr;
    }

    // Hands the thread an accepted connection.
    void take(qintptr connection) {
        QMetaObject::invokeMethod(
            server_, [server = server_, connection] { server->take(connection); },
            Qt::QueuedConnection);
    }

protected:
    void run() override {
        ScoreStore store(settings_.database, QStringLiteral("scores-%1").arg(index_));
        ScoreServer server(store, limit_, settings_.connections, openConnections_);
        server.setBehindProxy(settings_.behindProxy);
        if (!server.serve(listening_)) {
            ready_.set_value(nullptr);
            return;
        }
        ready_.set_value(&server);
        exec();
    }

private:
    const ServerSettings& settings_;
    const int index_;
    SubmissionLimit& limit_;
    std::atomic<int>& openConnections_;
    qintptr listening_ = -1;
    std::promise<ScoreServer*> ready_;
    ScoreServer* server_ = nullptr;
};

// The listening socket: each connection it accepts goes to the next thread in turn.
class ServerThreads::Acceptor : public QTcpServer {
public:
    explicit Acceptor(const std::vector<std::unique_ptr<Worker>>& workers) : workers_(workers) {}

protected:
    void incomingConnection(qintptr handle) override {
        workers_[next_]->take(handle);
        next_ = (next_ + 1) % workers_.size();
    }

private:
    const std::vector<std::unique_ptr<Worker>>& workers_;
    std::size_t next_ = 0;
};

ServerThreads::ServerThreads(const ServerSettings& settings, SubmissionLimit& limit)
    : settings_(settings), limit_(limit) {}

// The listening socket closes first, so that no connection is handed to a thread that ends.
ServerThreads::~ServerThreads() {
    acceptor_.reset();
    workers_.clear();
}

quint16 ServerThreads::listen(const QHostAddress& address, quint16 port) {
    acceptor_ = std::make_unique<Acceptor>(workers_);
    if (!acceptor_->listen(address, port))
        return 0;
    for (int i = 0; i < std::max(settings_.threads, 1); ++i) {
        workers_.push_back(std::make_unique<Worker>(settings_, i + 1, limit_, openConnections_));
        if (!workers_.back()->begin(acceptor_->socketDescriptor()))
            return 0;
    }
    return acceptor_->serverPort();
}

} // namespace gomki::server
