// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serverlog.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTimer>

namespace gomki::server {

// The timer is a child of the log and fires summarize every interval in the log's thread.
ServerLog::ServerLog() : timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &ServerLog::summarize);
    timer_->start(summaryInterval());
}

// The variable must parse as a positive integer, such as "250" for 250 ms. Otherwise the interval
// is one minute.
std::chrono::milliseconds ServerLog::summaryInterval() {
    // Only the tests set it: they cannot wait a minute for a summary.
    bool ok = false;
    const int shorter = qEnvironmentVariableIntValue("GOMKI_SERVER_SUMMARY_MS", &ok);
    return ok && shorter > 0 ? std::chrono::milliseconds(shorter) : std::chrono::minutes(1);
}

void ServerLog::databaseDown(const QString& reason) {
    // threadsDown_ counts the threads that currently find the database down. Only the one taking
    // it from 0 to 1 warns, so threads failing together give one line.
    if (threadsDown_.fetch_add(1) == 0)
        qWarning(
            "gomki-server: the database does not answer, pages and submissions get 503 "
            "until it does: %s",
            qPrintable(reason.isEmpty() ? QStringLiteral("no reason given") : reason.simplified()));
}

void ServerLog::databaseBack() {
    // Only the last thread to recover, taking the count from 1 to 0, reports the database back.
    if (threadsDown_.fetch_sub(1) == 1)
        qWarning("gomki-server: the database answers again");
}

void ServerLog::forwardedWithoutProxy(const QHostAddress& from) {
    // The exchange lets exactly one caller, from any thread, print the hint once for the log's
    // life.
    if (!proxyHinted_.exchange(true))
        qWarning("gomki-server: requests from %s name their client in X-Forwarded-For: behind a "
                 "reverse proxy, start the server with --behind-proxy, or all players share the "
                 "proxy's address and its submission limit",
                 qPrintable(from.toString()));
}

void ServerLog::refused(const QString& kind) {
    // Callers may be on any thread, so the map is touched only under the mutex.
    const QMutexLocker lock(&mutex_);
    ++refusals_[kind];
}

void ServerLog::summarize() {
    std::map<QString, qint64> counted;
    {
        const QMutexLocker lock(&mutex_);
        // Swapping empties the map under the lock, so counting goes on while the summary is
        // formatted outside it.
        counted.swap(refusals_);
    }
    if (counted.empty())
        return;
    QStringList kinds;
    for (const auto& [kind, count] : counted)
        kinds << kind + QStringLiteral(": ") + QString::number(count);
    // The interval is shown in seconds, so 60000 ms prints "60".
    qWarning("gomki-server: refused in the last %s s: %s",
             qPrintable(QString::number(timer_->interval() / 1000.0)),
             qPrintable(kinds.join(QStringLiteral(", "))));
}

} // namespace gomki::server
