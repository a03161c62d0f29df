// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qttimer.h"

namespace okuvis {

void QtTimer::start(int intervalMs, std::function<void()> onTick) {
    // Connects only on the first start; later starts replace the callback that this one connection
    // calls.
    if (!onTick_)
        QObject::connect(&timer_, &QTimer::timeout, [this] { onTick_(); });
    onTick_ = std::move(onTick);
    timer_.start(intervalMs);
}

} // namespace okuvis
