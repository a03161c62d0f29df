#include "engine.h"

#include <algorithm>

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

// The timers whose ticks the engine handles.
constexpr TimerId tickingTimers[] = {TimerId::Timer1, TimerId::Timer4};

} // namespace

Engine::Engine(Clock& clock, Random& random, SoundPlayer& sounds, QObject* parent)
    : QObject(parent), clock_(clock), random_(random), sounds_(sounds) {
    handlerMs_ = holdUntilMs_ = clock_.nowMs();
}

void Engine::setUpBoard() {
    handleInput([this] {
        spawnChecks_ = false;
        Nastepne();
        Nowe();
        spawnChecks_ = true;
        clicksAllowed_ = true;
    });
}

void Engine::SpeedButtonMouseDown() {
    handleInput([this] { KPlaySound(QStringLiteral("SoundClick"), false); });
}

void Engine::BRestartClick() {
    handleInput([this] { Restart(); });
}

// The switch takes its turn with the clicks: those that came before it still sound as they did.
void Engine::setBSoundChecked(bool checked) {
    handleInput([this, checked] { bSound_ = checked; });
}

// Input waits behind a synchronous sound, and behind input that is already waiting, so that
// everything is handled in the order it happened.
void Engine::handleInput(std::function<void()> handler) {
    processDue();
    const qint64 now = clock_.nowMs();
    if (holdUntilMs_ > now || !held_.empty()) {
        held_.push_back(std::move(handler));
    } else {
        handlerMs_ = now;
        handler();
        holdUntilMs_ = handlerMs_;
    }
    emit changed();
}

void Engine::processDue() {
    bool ran = false;
    while (runNextDue(clock_.nowMs())) {
        ran = true;
    }
    if (ran) {
        emit changed();
    }
}

// Runs the next event that is due by nowMs: held input first, as the system delivers input
// before timer ticks, then the timer that came due first.
bool Engine::runNextDue(qint64 nowMs) {
    if (holdUntilMs_ > nowMs) {
        return false;
    }
    if (!held_.empty()) {
        const auto handler = std::move(held_.front());
        held_.pop_front();
        handlerMs_ = holdUntilMs_;
        handler();
        holdUntilMs_ = handlerMs_;
        return true;
    }
    const TimerId* next = nullptr;
    for (const TimerId& id : tickingTimers) {
        const GameTimer& t = timer(id);
        if (t.enabled && t.dueMs <= nowMs && (next == nullptr || t.dueMs < timer(*next).dueMs)) {
            next = &id;
        }
    }
    if (next == nullptr) {
        return false;
    }
    handlerMs_ = std::max(timer(*next).dueMs, holdUntilMs_);
    // A tick that came late is not made up for: the next one follows a full interval later.
    timerRef(*next).dueMs = handlerMs_ + intervalMs(*next);
    if (*next == TimerId::Timer1) {
        Timer1Timer();
    } else {
        Timer4Timer();
    }
    holdUntilMs_ = handlerMs_;
    return true;
}

int Engine::msUntilNextEvent() const {
    std::optional<qint64> next;
    if (!held_.empty()) {
        next = holdUntilMs_;
    }
    for (TimerId id : tickingTimers) {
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

// Enabling a running timer does not restart it.
void Engine::startTimer(TimerId id) {
    GameTimer& t = timerRef(id);
    if (!t.enabled) {
        t.enabled = true;
        t.dueMs = handlerMs_ + intervalMs(id);
    }
}

void Engine::stopTimer(TimerId id) {
    timerRef(id).enabled = false;
}

void Engine::setTimer(TimerId id, bool enabled, int tag) {
    handlerMs_ = std::max(handlerMs_, clock_.nowMs());
    timerRef(id).tag = tag;
    if (enabled) {
        startTimer(id);
    } else {
        stopTimer(id);
    }
}

// A synchronous sound keeps the game waiting: the running handler goes on after it, and so
// does everything after the handler.
void Engine::KPlaySound(const QString& name, bool synchronous) {
    if (!bSound_) {
        return;
    }
    const int lengthMs = sounds_.play(name, synchronous);
    if (synchronous) {
        handlerMs_ += lengthMs;
    }
}

void Engine::setScore(int score) {
    punktyTag_ = score;
    punktyCaption_ = QString::number(score);
    emit scoreChanged();
}

void Engine::setCell(int n, int code) {
    CellButton& b = cells_[n - 1];
    b.tag = code;
    b.glyph = code;
    b.flat = false;
}

void Engine::setPreview(int place, int code) {
    preview_[place - 1].tag = code;
    preview_[place - 1].glyph = code;
}

void Engine::pressOnly(int n) {
    releaseAll();
    cells_[n - 1].down = true;
}

void Engine::releaseAll() {
    for (CellButton& b : cells_) {
        b.down = false;
    }
}

int Engine::countEmpty(int limit) const {
    int count = 0;
    for (const CellButton& b : cells_) {
        if (b.tag == Empty && ++count == limit) {
            break;
        }
    }
    return count;
}

void Engine::Uzup_Tab() {
    workGrid_.clear();
    for (int n = 1; n <= CellCount; ++n) {
        if (cells_[n - 1].tag > 0) {
            workGrid_.set(cellX(n), cellY(n), cells_[n - 1].tag);
        }
    }
    planner_.clearPath();
}

// Ends the game and starts the next one at once.
void Engine::Restart() {
    kulkaAnim_.visible = false;
    // A ball still on its way belongs to the old game; carrying on would drag a ball of the new
    // one along.
    stopTimer(TimerId::Timer1);
    clicksAllowed_ = true;
    // A cell still waiting for the vanish step is emptied now, so the step cannot take a ball
    // of the new game with it.
    for (CellButton& b : cells_) {
        b = CellButton{};
    }
    punktyTag_ = 0;
    punktyCaption_ = QStringLiteral("0");
    spawnChecks_ = false;
    Nastepne();
    Nowe();
    spawnChecks_ = true;
}

} // namespace gomki
