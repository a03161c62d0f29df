// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <chrono>
#include <deque>

namespace gomki::server {

// How many submissions one address may make in a minute. Counted in this process only, by all its
// threads together: behind several processes an address gets the limit from each.
class SubmissionLimit {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int DefaultPerMinute = 10;

    // perMinute 0 lifts the limit.
    explicit SubmissionLimit(int perMinute = DefaultPerMinute) : perMinute_(perMinute) {}

    // Counts a submission from the address; false when it already made its share in the
    // minute before now.
    bool admit(const QString& address, Clock::time_point now);

    // How many addresses have counts kept: what the limit holds in memory.
    qsizetype addressesKept();

private:
    void forgetIdle(Clock::time_point now);

    // Beyond this many addresses, those idle for a minute are forgotten.
    static constexpr qsizetype AddressesKept = 4096;

    int perMinute_;
    QMutex mutex_;
    qsizetype sweepAt_ = AddressesKept;
    QHash<QString, std::deque<Clock::time_point>> recent_;
};

} // namespace gomki::server
