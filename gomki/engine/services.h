#pragma once

#include <QString>
#include <QtGlobal>

namespace gomki {

// The outside world reaches the engine only through these three, so a test can drive time,
// chance and sound exactly.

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

} // namespace gomki
