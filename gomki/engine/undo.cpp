// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"

namespace gomki {

// The position before the move that has just found its route; the ball still sits in its
// start cell.
void Engine::ZapiszCofnij() {
    for (int i = 0; i < CellCount; ++i) {
        undo_.undoBoard[i] = cells_[i].tag;
    }
    for (int place = 0; place < 3; ++place) {
        undo_.undoPreview[place] = preview_[place].tag;
    }
    undo_.undoPoints = punktyTag_;
    undo_.undoBonus = bonusState();
}

void Engine::Bonus9Click() {
    handleInput([this] {
        if (!bonus(BonusId::Bonus9).enabled) {
            return;
        }
        bonusRef(BonusId::Bonus9).enabled = false;
        undo();
    });
}

// Back to the snapshot: board, preview, score and bonuses. The undo just used stays spent, and
// the snapshot stays as it is.
void Engine::undo() {
    // A move that has landed and waits for its line test is taken back with the rest.
    outcomePending_ = false;
    kulkaAnim_.visible = false;
    releaseAll();
    for (int n = 1; n <= CellCount; ++n) {
        showCell(n, undo_.undoBoard[n - 1]);
    }
    for (int place = 1; place <= 3; ++place) {
        showPreview(place, undo_.undoPreview[place - 1]);
    }
    setScore(undo_.undoPoints);
    withdrawBonuses();
    giveBack(undo_.undoBonus, GiveBack::Undo);
}

} // namespace gomki
