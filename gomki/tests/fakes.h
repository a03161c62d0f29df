#pragma once

// Stand-ins for the outside world: a clock the test moves, chance the test scripts, and a
// sound player that records what was asked of it.

#include "services.h"

#include <QHash>
#include <QStringList>

#include <deque>

class ManualClock : public gomki::Clock {
public:
    explicit ManualClock(qint64 start = 1000) : now(start) {}
    qint64 nowMs() const override { return now; }
    qint64 now;
};

// Hands out the scripted values in order; once they run out, the lowest value allowed.
class ScriptedRandom : public gomki::Random {
public:
    int uniform(int low, int high) override {
        if (script.empty()) {
            return low;
        }
        const int v = script.front();
        script.pop_front();
        return v < low || v > high ? low : v;
    }
    std::deque<int> script;
};

// Records every sound asked for; a synchronous one lasts as long as `lengths` says.
class RecordingSounds : public gomki::SoundPlayer {
public:
    int play(const QString& name, bool synchronous) override {
        played << (synchronous ? name : name + QStringLiteral(" (async)"));
        return synchronous ? lengths.value(name.toLower(), 0) : 0;
    }
    QStringList played;
    QHash<QString, int> lengths;
};
