// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grants.h"

namespace gomki {

// raw counts the balls a clearing took before the triple and double multipliers: 0 to 5 earn
// nothing, each of 6 to 14 earns one bonus, and 15 to 18 earn growing sets.
std::vector<BonusId> grantsFor(int raw) {
    using enum BonusId;
    switch (raw) {
    case 6:
        return {Bonus1};
    case 7:
        return {Bonus2};
    case 8:
        return {Bonus3};
    case 9:
        return {Bonus9};
    case 10:
        return {Bonus7};
    case 11:
        return {Bonus5};
    case 12:
        return {Bonus4};
    case 13:
        return {Bonus6};
    case 14:
        return {Bonus8};
    case 15:
        return {Bonus1, Bonus2, Bonus8};
    case 16:
        return {Bonus1, Bonus2, Bonus3, Bonus9, Bonus7, Bonus8};
    case 17:
        // Each set from 16 on adds to the one before (17 adds Bonus5, 18 adds Bonus4); Bonus6
        // comes only from exactly 13.
        return {Bonus1, Bonus2, Bonus3, Bonus9, Bonus7, Bonus5, Bonus8};
    case 18:
        return {Bonus1, Bonus2, Bonus3, Bonus9, Bonus7, Bonus5, Bonus4, Bonus8};
    default:
        // Counts of 19 or more earn the super bonus alone, not the largest set.
        if (raw >= 19) {
            return {SuperBonus};
        }
        return {};
    }
}

} // namespace gomki
