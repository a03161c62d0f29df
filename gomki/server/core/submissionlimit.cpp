// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "submissionlimit.h"

#include <algorithm>

namespace gomki::server {

namespace {

constexpr auto Window = std::chrono::minutes(1);
} // namespace

bool SubmissionLimit::admit(const QString& address, Clock::time_point now) {
    if (perMinute_ <= 0)
        return true;
    const QMutexLocker lock(&mutex_);
    if (recent_.size() > sweepAt_) {
        forgetIdle(now);
        // Addresses still counted wait till the table has doubled, so sweeps stay rare.
        sweepAt_ = std::max(AddressesKept, 2 * recent_.size());
    }
    std::deque<Clock::time_point>& times = recent_[address];
    while (!times.empty() && now - times.front() >= Window)
        times.pop_front();
    if (std::ssize(times) >= perMinute_)
        return false;
    times.push_back(now);
    return true;
}

qsizetype SubmissionLimit::addressesKept() {
    const QMutexLocker lock(&mutex_);
    return recent_.size();
}

void SubmissionLimit::forgetIdle(Clock::time_point now) {
    for (auto it = recent_.begin(); it != recent_.end();) {
        if (it->empty() || now - it->back() >= Window)
            it = recent_.erase(it);
        else
            ++it;
    }
}

} // namespace gomki::server
