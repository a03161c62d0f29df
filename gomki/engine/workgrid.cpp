// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workgrid.h"

namespace gomki {

bool WorkGrid::touchesBlack(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // The centre cell is skipped; a neighbour off the board never counts, because
            // Jest_Czarna tests onBoard first, so a corner cell looks at three cells only.
            if ((dx != 0 || dy != 0) && Jest_Czarna(x + dx, y + dy)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace gomki
