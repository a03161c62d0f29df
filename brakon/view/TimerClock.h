// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ports.h"

#include <QTimer>
#include <functional>

// Time for the game: the system's millisecond count and timer 1 on a real QTimer.
class TimerClock : public Clock {
public:
    explicit TimerClock(std::function<void()> onTick);

    quint32 tickCount() override;
    void startTimer1() override { m_timer1.start(); }
    void stopTimer1() override { m_timer1.stop(); }

private:
    QTimer m_timer1;
};
