// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <map>

class QHostAddress;
class QTimer;

namespace gomki::server {

// What the operator reads in the server's log, shared by all its threads. In normal running it
// stays quiet: a database outage is one line when it starts and one when it ends, a setup
// mistake is told once, and refusals are counted and told in one line a minute, none when there
// were none.
class ServerLog : public QObject {
    Q_OBJECT
public:
    // The summary timer runs in the thread that makes the log.
    ServerLog();

    // A thread's database stopped answering, for this reason, or answers again. The outage
    // starts with the first thread that finds it and ends when every thread that found it has
    // seen the database come back.
    void databaseDown(const QString& reason);
    void databaseBack();

    // A request from a proxy's address named its client in X-Forwarded-For, and nobody said the
    // server is behind a proxy.
    void forwardedWithoutProxy(const QHostAddress& from);

    // A refusal of this kind, e.g. "submissions over the limit (429)", for the next summary.
    void refused(const QString& kind);

    // Every minute; tests shorten it with GOMKI_SERVER_SUMMARY_MS, read at start.
    static std::chrono::milliseconds summaryInterval();

private:
    void summarize();

    std::atomic<int> threadsDown_ = 0;
    std::atomic<bool> proxyHinted_ = false;
    QMutex mutex_;
    std::map<QString, qint64> refusals_;
    QTimer* timer_;
};

} // namespace gomki::server
