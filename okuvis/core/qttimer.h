// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

#include <QTimer>

namespace okuvis {

// The program's timers: a QTimer on the user-interface thread.
class QtTimer : public Timer {
public:
    void start(int intervalMs, std::function<void()> onTick) override;
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
    std::function<void()> onTick_;
};

} // namespace okuvis
