// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system_services.h"

#include <QDateTime>

namespace gomki {

// Seeded from the wall clock's milliseconds, cut to 32 bits.
SystemRandom::SystemRandom()
    : generator_(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())) {}

int SystemRandom::uniform(int low, int high) {
    // QRandomGenerator's bounded() excludes its upper end, so the added one makes both ends
    // reachable: uniform(1, 6) gives 1 to 6.
    return generator_.bounded(low, high + 1);
}

} // namespace gomki
