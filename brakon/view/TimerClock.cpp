// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TimerClock.h"

#include <QElapsedTimer>

TimerClock::TimerClock(std::function<void()> onTick) {
    // Timer 1 calls onTick once a second between startTimer1 and stopTimer1.
    m_timer1.setInterval(1000);
    QObject::connect(&m_timer1, &QTimer::timeout, std::move(onTick));
}

quint32 TimerClock::tickCount() {
    QElapsedTimer sinceStart;
    sinceStart.start();
    // The monotonic millisecond count is truncated to 32 bits, so it wraps after 2^32 ms, about
    // 49.7 days.
    return static_cast<quint32>(sinceStart.msecsSinceReference());
}
