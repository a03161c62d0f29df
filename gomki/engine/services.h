// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <variant>

namespace gomki {

// The outside world reaches the engine only through these, so a test can drive time, chance,
// sound, the store and the browser exactly.

// Monotonic time in milliseconds; only differences matter.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
};

// A uniform draw of a whole number from low to high, both included.
class Random {
public:
    virtual ~Random() = default;
    virtual int uniform(int low, int high) = 0;
};

// Plays one of the game's sounds by name ("SoundClick", "SoundError", "Sounderror", ...; names
// are matched without regard to letter case). A synchronous sound makes the game wait: the
// player returns how many milliseconds it lasts, and the engine holds back its own events for
// that long. An asynchronous sound, or one that cannot be played, returns 0.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual int play(const QString& name, bool synchronous) = 0;
};

// A value of the store: a byte string or a 32-bit integer.
using StoredValue = std::variant<QByteArray, qint32>;
using StoredValues = QList<std::pair<QString, StoredValue>>;

// The game's store, shaped as the registry key it was designed for: typed values under the
// program's key ("") and its subkeys ("SAVE"). Byte strings are kept byte for byte.
class Registry {
public:
    virtual ~Registry() = default;
    // The value, if the key holds one by that name.
    virtual std::optional<StoredValue> value(const QString& key, const QString& name) const = 0;
    virtual bool keyExists(const QString& key) const = 0;
    // Writes the values into the key (created if missing), all of them or none. False when the
    // store cannot be written; what was written stays readable for the rest of the run.
    virtual bool write(const QString& key, const StoredValues& values) = 0;
};

// Opens a web address in the user's browser.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl& address) = 0;
};

} // namespace gomki
