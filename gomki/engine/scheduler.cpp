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
constexpr TimerId countdowns[] = {TimerId::Timer2, TimerId::Timer3, TimerId::Timer5};

// The move's own steps and the vanish step go on while a ball moves; the countdowns change
// what the move's outcome counts, and the end of the black balls changes the board.
constexpr bool waitsForBall(TimerId id) {
    return id != TimerId::Timer1 && id != TimerId::Timer4;
}

} // namespace

Scheduler::Scheduler(Clock& clock, std::function<void(TimerId)> onTick)
    : clock_(clock), onTick_(std::move(onTick)) {
    handlerMs_ = holdUntilMs_ = clock_.nowMs();
}

void Scheduler::input(Handler handler, WhileMoving whileMoving) {
    runDue();
    const qint64 now = clock_.nowMs();
    Input in{std::move(handler), whileMoving};
    if (holdUntilMs_ > now || !held_.empty()) {
        held_.push_back(std::move(in));
    } else {
        run(now, std::move(in));
    }
}

bool Scheduler::runDue() {
    bool ran = false;
    while (runNextDue(clock_.nowMs())) {
        ran = true;
    }
    return ran;
}

void Scheduler::run(qint64 atMs, Input input) {
    if (input.whileMoving == WhileMoving::Waits && moving()) {
        waitingForBall_.push_back(std::move(input.handler));
        return;
    }
    handlerMs_ = atMs;
    input.handler();
    holdUntilMs_ = handlerMs_;
}

void Scheduler::runWhatWaitedForTheBall() {
    // A handler that stops the ball once more (the game ends, a new one starts) leaves the rest
    // to the loop already running, so that they keep their order.
    if (runningWhatWaited_) {
        return;
    }
    runningWhatWaited_ = true;
    while (!waitingForBall_.empty() && !moving()) {
        const Handler handler = std::move(waitingForBall_.front());
        waitingForBall_.pop_front();
        handler();
    }
    runningWhatWaited_ = false;
}

// Held input goes first, as the system delivers input before timer ticks; then the timer that
// came due first (the lower timer first when two came due at once).
bool Scheduler::runNextDue(qint64 nowMs) {
    if (holdUntilMs_ > nowMs) {
        return false;
    }
    if (!held_.empty()) {
        Input in = std::move(held_.front());
        held_.pop_front();
        run(holdUntilMs_, std::move(in));
        return true;
    }
    std::optional<TimerId> next;
    for (TimerId id : allTimers) {
        const GameTimer& t = timer(id);
        if (t.enabled && t.dueMs <= nowMs && !(moving() && waitsForBall(id)) &&
            (!next || t.dueMs < timer(*next).dueMs)) {
            next = id;
        }
    }
    if (!next) {
        return false;
    }
    GameTimer& t = timers_[static_cast<int>(*next)];
    const qint64 at = std::max(t.dueMs, holdUntilMs_);
    // A tick that came late behind a sound is not made up for: the next one follows a full
    // interval later. One that waited for a ball keeps its beat, so that moves do not stretch a
    // countdown.
    t.dueMs = (t.waitedForBall ? t.dueMs : at) + intervalMs(*next);
    t.waitedForBall = false;
    run(at, {[this, id = *next] { onTick_(id); }, WhileMoving::Runs});
    return true;
}

int Scheduler::msUntilNextEvent() const {
    std::optional<qint64> next;
    if (!held_.empty()) {
        next = holdUntilMs_;
    }
    for (TimerId id : allTimers) {
        const GameTimer& t = timer(id);
        if (t.enabled && !(moving() && waitsForBall(id))) {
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
    GameTimer& t = timers_[static_cast<int>(id)];
    const bool ballStops = id == TimerId::Timer1 && t.enabled;
    t.enabled = false;
    if (!ballStops) {
        return;
    }
    for (TimerId c : countdowns) {
        GameTimer& countdown = timers_[static_cast<int>(c)];
        countdown.waitedForBall = countdown.enabled && countdown.dueMs <= handlerMs_;
    }
    runWhatWaitedForTheBall();
}

void Scheduler::catchUp() {
    handlerMs_ = std::max(handlerMs_, clock_.nowMs());
}

} // namespace gomki
