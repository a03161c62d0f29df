// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheduler.h"

#include <algorithm>
#include <optional>

namespace gomki {

namespace {

constexpr int intervalMs(TimerId id) {
    switch (id) {
    case TimerId::Timer1:
        return 60;
    case TimerId::Timer4:
        return 400;
    default:
        return 1000;
    }
}

constexpr TimerId allTimers[] = {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3, TimerId::Timer4,
                                 TimerId::Timer5};

} // namespace

Scheduler::Scheduler(Clock& clock, std::function<void(TimerId)> onTick)
    : clock_(clock), onTick_(std::move(onTick)) {
    handlerMs_ = holdUntilMs_ = clock_.nowMs();
}

void Scheduler::input(Handler handler) {
    runDue();
    const qint64 now = clock_.nowMs();
    if (holdUntilMs_ > now || !held_.empty()) {
        held_.push_back(std::move(handler));
    } else {
        run(now, handler);
    }
}

bool Scheduler::runDue() {
    bool ran = false;
    while (runNextDue(clock_.nowMs())) {
        ran = true;
    }
    return ran;
}

void Scheduler::run(qint64 atMs, const Handler& handler) {
    handlerMs_ = atMs;
    handler();
    holdUntilMs_ = handlerMs_;
}

// Held input goes first, as the system delivers input before timer ticks; then the timer that
// came due first (the lower timer first when two came due at once).
bool Scheduler::runNextDue(qint64 nowMs) {
    if (holdUntilMs_ > nowMs) {
        return false;
    }
    if (!held_.empty()) {
        const Handler handler = std::move(held_.front());
        held_.pop_front();
        run(holdUntilMs_, handler);
        return true;
    }
    std::optional<TimerId> next;
    for (TimerId id : allTimers) {
        const GameTimer& t = timer(id);
        if (t.enabled && t.dueMs <= nowMs && (!next || t.dueMs < timer(*next).dueMs)) {
            next = id;
        }
    }
    if (!next) {
        return false;
    }
    const qint64 at = std::max(timer(*next).dueMs, holdUntilMs_);
    // A tick that came late is not made up for: the next one follows a full interval later.
    timers_[static_cast<int>(*next)].dueMs = at + intervalMs(*next);
    run(at, [this, id = *next] { onTick_(id); });
    return true;
}

int Scheduler::msUntilNextEvent() const {
    std::optional<qint64> next;
    if (!held_.empty()) {
        next = holdUntilMs_;
    }
    for (TimerId id : allTimers) {
        const GameTimer& t = timer(id);
        if (t.enabled) {
            const qint64 at = std::max(t.dueMs, holdUntilMs_);
            next = next ? std::min(*next, at) : at;
        }
    }
    if (!next) {
        return -1;
    }
    return static_cast<int>(std::max<qint64>(0, *next - clock_.nowMs()));
}

void Scheduler::start(TimerId id) {
    GameTimer& t = timers_[static_cast<int>(id)];
    if (!t.enabled) {
        t.enabled = true;
        t.dueMs = handlerMs_ + intervalMs(id);
    }
}

void Scheduler::stop(TimerId id) {
    timers_[static_cast<int>(id)].enabled = false;
}

void Scheduler::catchUp() {
    handlerMs_ = std::max(handlerMs_, clock_.nowMs());
}

} // namespace gomki
