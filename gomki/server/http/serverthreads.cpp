// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serverthreads.h"

#include "scoreserver.h"
#include "scorestore.h"

#include <QTcpServer>
#include <QThread>

#include <future>

namespace gomki::server {

// The thread that enters the submissions of all the others, one at a time, through its store.
class ServerThreads::Writer : public QThread {
public:
    explicit Writer(const DatabaseConfig& database) : database_(database) {}

    ~Writer() override {
        quit();
        wait();
    }

    void begin() {
        auto ready = ready_.get_future();
        start();
        ready.wait();
    }

    // Called from another thread, which waits for the answer.
    std::optional<Recorded> record(const Submission& submission, const QDateTime& now, int radius) {
        std::optional<Recorded> recorded;
        QMetaObject::invokeMethod(
            store_, [&] { recorded = store_->record(submission, now, radius); },
            Qt::BlockingQueuedConnection);
        return recorded;
    }

protected:
    void run() override {
        // The store lives in this thread; a child object gives it a place in its event loop.
        ContextStore store(database_);
        store_ = &store;
        ready_.set_value();
        exec();
    }

private:
    struct ContextStore : QObject, ScoreStore {
        explicit ContextStore(const DatabaseConfig& database)
            : ScoreStore(database, QStringLiteral("scores-writer")) {}
    };

    const DatabaseConfig& database_;
    std::promise<void> ready_;
    ContextStore* store_ = nullptr;
};

// One thread: its store and its HTTP server live on its stack while its event loop runs.
class ServerThreads::Worker : public QThread {
public:
    Worker(const ServerSettings& settings, int index, SubmissionLimit& limit,
           std::atomic<int>& openConnections, Writer* writer)
        : settings_(settings), index_(index), limit_(limit), openConnections_(openConnections),
          writer_(writer) {}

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
        if (writer_) {
            server.setRecorder(
                [writer = writer_](const Submission& submission, const QDateTime& now, int radius) {
                    return writer->record(submission, now, radius);
                });
        }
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
    Writer* writer_;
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

// The listening socket closes first, so that no connection is handed to a thread that ends, and
// the writer last, as the others may wait for it.
ServerThreads::~ServerThreads() {
    acceptor_.reset();
    workers_.clear();
    writer_.reset();
}

quint16 ServerThreads::listen(const QHostAddress& address, quint16 port) {
    acceptor_ = std::make_unique<Acceptor>(workers_);
    if (!acceptor_->listen(address, port))
        return 0;
    if (settings_.database.kind == DatabaseConfig::Kind::SQLite) {
        writer_ = std::make_unique<Writer>(settings_.database);
        writer_->begin();
    }
    for (int i = 0; i < std::max(settings_.threads, 1); ++i) {
        workers_.push_back(
            std::make_unique<Worker>(settings_, i + 1, limit_, openConnections_, writer_.get()));
        if (!workers_.back()->begin(acceptor_->socketDescriptor()))
            return 0;
    }
    return acceptor_->serverPort();
}

} // namespace gomki::server
