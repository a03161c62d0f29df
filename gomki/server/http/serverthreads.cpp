// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serverthreads.h"

#include "checkpointer.h"
#include "scoreserver.h"
#include "scorestore.h"

#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <deque>
#include <future>
#include <mutex>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gomki::server {

// The thread that enters the submissions of all the others through its store. The submissions
// that came while it was entering the last ones are entered together, in one transaction: under
// load a commit then serves many of them. What it writes is copied into the database file by a
// thread of its own.
class ServerThreads::Writer : public QThread {
public:
    explicit Writer(const DatabaseConfig& database) : database_(database) {}

    ~Writer() override { stop(); }

    void begin() {
        auto ready = ready_.get_future();
        start();
        ready.wait();
    }

    // Ends the thread; a submission that comes later is answered as by a database that is down.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        quit();
        wait();
    }

    // Called from another thread: done is called in the thread of context, which must outlive
    // this thread's end.
    void record(const Submission& submission, QObject* context, ScoreServer::Done done) {
        std::unique_lock lock(mutex_);
        if (stopped_) {
            lock.unlock();
            done(std::nullopt);
            return;
        }
        queue_.push_back({submission, context, std::move(done)});
        if (queue_.size() == 1)
            QMetaObject::invokeMethod(
                store_, [this] { enterQueued(); }, Qt::QueuedConnection);
    }

protected:
    void run() override {
        // The store lives in this thread; a child object gives it a place in its event loop.
        ContextStore store(database_);
        store_ = &store;
        Checkpointer checkpointer(database_);
        checkpointer_ = &checkpointer;
        ready_.set_value();
        exec();
    }

private:
    struct ContextStore : QObject, ScoreStore {
        explicit ContextStore(const DatabaseConfig& database)
            : ScoreStore(database, QStringLiteral("scores-writer")) {}
    };

    struct Queued {
        Submission submission;
        QObject* context;
        ScoreServer::Done done;
    };

    // A transaction holds up every submission behind it: it takes so many at most.
    static constexpr std::size_t LongestBatch = 64;

    void enterQueued() {
        std::vector<Queued> batch;
        {
            const std::lock_guard lock(mutex_);
            const auto end =
                queue_.begin() + static_cast<std::ptrdiff_t>(std::min(queue_.size(), LongestBatch));
            std::move(queue_.begin(), end, std::back_inserter(batch));
            queue_.erase(queue_.begin(), end);
            if (!queue_.empty())
                QMetaObject::invokeMethod(
                    store_, [this] { enterQueued(); }, Qt::QueuedConnection);
        }
        QList<Submission> submissions;
        for (const Queued& queued : batch)
            submissions.append(queued.submission);
        const auto recorded = store_->recordAll(submissions, QDateTime::currentDateTimeUtc(),
                                                ScoreServer::AroundRadius);
        if (recorded)
            checkpointer_->nudge();
        for (std::size_t i = 0; i < batch.size(); ++i) {
            std::optional<Recorded> one;
            if (recorded)
                one = (*recorded)[static_cast<qsizetype>(i)];
            QMetaObject::invokeMethod(
                batch[i].context,
                [done = std::move(batch[i].done), one = std::move(one)] { done(one); },
                Qt::QueuedConnection);
        }
    }

    const DatabaseConfig& database_;
    std::promise<void> ready_;
    ContextStore* store_ = nullptr;
    Checkpointer* checkpointer_ = nullptr;
    std::mutex mutex_;
    bool stopped_ = false;
    std::deque<Queued> queue_;
};

// One thread: its store and its HTTP server live on its stack while its event loop runs.
class ServerThreads::Worker : public QThread {
public:
    Worker(const ServerSettings& settings, int index, SubmissionLimit& limit, ServerLog& log,
           ConnectionCounts& counts, Writer* writer)
        : settings_(settings), index_(index), limit_(limit), log_(log), counts_(counts),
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

    // Hands the thread an accepted connection, counted in for its address.
    void take(qintptr connection, const QHostAddress& address) {
        QMetaObject::invokeMethod(
            server_, [server = server_, connection, address] { server->take(connection, address); },
            Qt::QueuedConnection);
    }

protected:
    void run() override {
        ScoreStore store(settings_.database, QStringLiteral("scores-%1").arg(index_));
        ScoreServer server(store, limit_, log_, settings_.connections, counts_);
        server.setBehindProxy(settings_.behindProxy);
        if (writer_) {
            server.setRecorder([writer = writer_, context = &server](const Submission& submission,
                                                                     ScoreServer::Done done) {
                writer->record(submission, context, std::move(done));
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
    ServerLog& log_;
    ConnectionCounts& counts_;
    Writer* writer_;
    qintptr listening_ = -1;
    std::promise<ScoreServer*> ready_;
    ScoreServer* server_ = nullptr;
};

// The listening socket: each connection it accepts goes to the next thread in turn, unless there
// is no room for it, all told or for its address: then it is answered 503 and closed at once, so
// that it holds no file while it waits.
class ServerThreads::Acceptor : public QTcpServer {
public:
    Acceptor(const std::vector<std::unique_ptr<Worker>>& workers, ConnectionCounts& counts)
        : workers_(workers), counts_(counts), spare_(openSpare()) {
        connect(this, &QTcpServer::acceptError, this, &Acceptor::shed);
    }

    ~Acceptor() override {
        if (spare_ >= 0)
            ::close(spare_);
    }

protected:
    void incomingConnection(qintptr handle) override {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        getpeername(static_cast<int>(handle), reinterpret_cast<sockaddr*>(&peer), &size);
        const QHostAddress address(reinterpret_cast<const sockaddr*>(&peer));
        if (!counts_.admit(address))
            return refuse(static_cast<int>(handle));
        workers_[next_]->take(handle, address);
        next_ = (next_ + 1) % workers_.size();
    }

private:
    static int openSpare() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

    // What the client sent is read before the socket closes, so that no reset overtakes the
    // answer.
    static void refuse(int handle) {
        static const QByteArray answer = ConnectionPolicy::refusal(503);
        fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) | O_NONBLOCK);
        char sent[4096];
        for (int i = 0; i < 16 && ::read(handle, sent, sizeof sent) > 0; ++i) {
        }
        [[maybe_unused]] const auto written = ::write(handle, answer.constData(), answer.size());
        ::close(handle);
    }

    // Accepting failed, as when the process has no file left: QTcpServer stops accepting. The
    // clients waiting are answered 503 one by one through the file kept spare for it, and
    // accepting goes on in a moment.
    void shed() {
        for (;;) {
            if (spare_ >= 0)
                ::close(spare_);
            const int handle =
                accept4(static_cast<int>(socketDescriptor()), nullptr, nullptr, SOCK_CLOEXEC);
            spare_ = openSpare();
            if (handle < 0)
                break;
            refuse(handle);
        }
        QTimer::singleShot(100, this, [this] { resumeAccepting(); });
    }

    const std::vector<std::unique_ptr<Worker>>& workers_;
    ConnectionCounts& counts_;
    std::size_t next_ = 0;
    int spare_;
};

ServerThreads::ServerThreads(const ServerSettings& settings, SubmissionLimit& limit)
    : settings_(settings), limit_(limit), counts_(settings_.connections, settings_.behindProxy) {}

// The listening socket closes first, so that no connection is handed to a thread that ends. The
// writer stops before the other threads, whose servers its answers go to, and is gone after them,
// as they may still send it submissions.
ServerThreads::~ServerThreads() {
    acceptor_.reset();
    if (writer_)
        writer_->stop();
    workers_.clear();
    writer_.reset();
}

quint16 ServerThreads::listen(const QHostAddress& address, quint16 port) {
    acceptor_ = std::make_unique<Acceptor>(workers_, counts_);
    if (!acceptor_->listen(address, port))
        return 0;
    if (settings_.database.kind == DatabaseConfig::Kind::SQLite) {
        writer_ = std::make_unique<Writer>(settings_.database);
        writer_->begin();
    }
    for (int i = 0; i < std::max(settings_.threads, 1); ++i) {
        workers_.push_back(
            std::make_unique<Worker>(settings_, i + 1, limit_, log_, counts_, writer_.get()));
        if (!workers_.back()->begin(acceptor_->socketDescriptor()))
            return 0;
    }
    return acceptor_->serverPort();
}

} // namespace gomki::server
