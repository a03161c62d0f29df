// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace gomki {

// The ten bonus buttons.
enum class BonusId {
    Bonus1,    // next balls
    Bonus2,    // new colours
    Bonus3,    // two moves
    Bonus4,    // triple points
    Bonus5,    // delete
    Bonus6,    // four-ball lines
    Bonus7,    // remove colour
    Bonus8,    // black balls
    Bonus9,    // undo
    SuperBonus // all nine at once
};

// The bonuses that a clearing of raw balls (one arrival or placing) earns, in the order they
// are granted.
std::vector<BonusId> grantsFor(int raw);

} // namespace gomki
