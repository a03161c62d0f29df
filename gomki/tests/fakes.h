// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Stand-ins for the outside world: a clock the test moves, chance the test scripts, and a
// sound player that records what was asked of it.

#include "services.h"

#include <QHash>
#include <QMap>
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

// The store in memory; `writable` false makes every write fail (what was written still reads
// back, as from the real store).
class MemoryRegistry : public gomki::Registry {
public:
    std::optional<gomki::StoredValue> value(const QString& key,
                                            const QString& name) const override {
        const auto k = keys.find(key);
        if (k == keys.end() || !k->contains(name)) {
            return std::nullopt;
        }
        return k->value(name);
    }
    bool keyExists(const QString& key) const override { return !keys.value(key).isEmpty(); }
    bool write(const QString& key, const gomki::StoredValues& values) override {
        for (const auto& [name, value] : values) {
            keys[key][name] = value;
        }
        ++writes;
        return writable;
    }
    QMap<QString, QMap<QString, gomki::StoredValue>> keys;
    bool writable = true;
    int writes = 0;
};

class RecordingBrowser : public gomki::Browser {
public:
    void open(const QUrl& address) override { opened << address; }
    QList<QUrl> opened;
};
