// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

namespace gomki {

// The program's clock: milliseconds since it was created.
class SteadyClock : public Clock {
public:
    SteadyClock() { timer_.start(); }
    qint64 nowMs() const override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

// The program's chance, seeded from the clock so every game differs.
class SystemRandom : public Random {
public:
    SystemRandom();
    int uniform(int low, int high) override;

private:
    QRandomGenerator generator_;
};

} // namespace gomki
