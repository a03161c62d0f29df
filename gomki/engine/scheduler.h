// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

#include <array>
#include <deque>
#include <functional>

namespace gomki {

enum class TimerId { Timer1, Timer2, Timer3, Timer4, Timer5 };

struct GameTimer {
    bool enabled = false;
    int tag = 0;
    qint64 dueMs = 0;           // when the next tick comes, while enabled
    bool waitedForBall = false; // the tick due came while a ball moved
};

// The order in which the game's events are handled, as a window's message queue would hand
// them over: one at a time, input before timer ticks, and nothing while a synchronous sound is
// playing. The five timers are Timer1 (the 60 ms move animation), Timer2, Timer3 and Timer5 (the
// 1000 ms bonus countdowns) and Timer4 (the 400 ms vanish step).
//
// Time is the clock's. A handler runs at a point of time that its synchronous sounds push on
// (wait); the next event is not handled before that point, and a timer started in a handler
// counts from it. The owner asks msUntilNextEvent() after every change and calls runDue() when
// that time has come.
//
// While a ball moves (Timer1 runs), nothing else may change the game under it: input that can
// change it, and the ticks of the bonus countdowns, wait until the ball stops. The input that
// waited runs, in the order it came, the moment Timer1 stops, within the handler that stops it:
// after the ball has landed and before the move's outcome, or before a new game or a restored
// one replaces the board. A countdown tick that waited keeps its beat.
class Scheduler {
public:
    using Handler = std::function<void()>;

    // Whether input waits for a moving ball. Only input that changes nothing in the game (a
    // sound, a board click the moving ball refuses, a window's request) runs while it moves, and
    // input that ends the move itself by stopping Timer1 (a new game).
    enum class WhileMoving { Waits, Runs };

    // onTick runs the tick of a timer that came due.
    Scheduler(Clock& clock, std::function<void(TimerId)> onTick);

    // Runs what came due, then the input: at once, or, while a sound holds the game or other
    // input still waits, after them.
    void input(Handler handler, WhileMoving whileMoving = WhileMoving::Waits);

    // True while input is held back behind a sound, waiting its turn.
    bool inputHeld() const { return !held_.empty(); }

    // Runs every event due by now; true when any ran.
    bool runDue();

    // Milliseconds until the next event is due; -1 when nothing is pending.
    int msUntilNextEvent() const;

    const GameTimer& timer(TimerId id) const { return timers_[static_cast<int>(id)]; }
    int& tag(TimerId id) { return timers_[static_cast<int>(id)].tag; }
    // Enabling a running timer does not restart it. Stopping Timer1 runs the input that waited
    // for the ball.
    void start(TimerId id);
    void stop(TimerId id);

    // The running handler goes on ms later (a synchronous sound).
    void wait(int ms) { handlerMs_ += ms; }

    // Puts the handler time at least at the clock's time, for a change made from outside a
    // handler (setting up a position).
    void catchUp();

private:
    struct Input {
        Handler handler;
        WhileMoving whileMoving;
    };

    bool moving() const { return timer(TimerId::Timer1).enabled; }
    bool runNextDue(qint64 nowMs);
    void run(qint64 atMs, Input input);
    void runWhatWaitedForTheBall();

    Clock& clock_;
    std::function<void(TimerId)> onTick_;
    std::array<GameTimer, 5> timers_{};
    std::deque<Input> held_;             // input that came while a synchronous sound played
    std::deque<Handler> waitingForBall_; // input that came while a ball moved
    bool runningWhatWaited_ = false;
    qint64 handlerMs_ = 0;   // the time the running handler has reached
    qint64 holdUntilMs_ = 0; // no event is handled before this
};

} // namespace gomki
