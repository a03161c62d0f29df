// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"

#include <array>

namespace gomki {

// The bonus state as the undo snapshot and the stored game keep it, one value per bonus, 0 for
// a bonus that is not available.
struct BonusState {
    enum Position {
        NextBalls,    // 1 if Bonus1 is available
        NewColours,   // 1 if Bonus2 is available
        TwoMoves,     // the tag of Bonus3 (two-moves state)
        Undo,         // 1 if Bonus9 is available
        RemoveColour, // the tag of Bonus7 (the colour to remove)
        Delete,       // the tag of Bonus5 (delete charges), also while armed
        TriplePoints, // seconds of Timer2 left
        FourBalls,    // seconds of Timer3 left
        BlackBalls,   // seconds of Timer5 left
        Super,        // 1 if SuperBonus is available
        Count
    };
    std::array<int, Count> values{};

    int& operator[](Position p) { return values[p]; }
    int operator[](Position p) const { return values[p]; }
    friend bool operator==(const BonusState&, const BonusState&) = default;
};

// The position before the latest move that found a route.
struct UndoSnapshot {
    std::array<int, CellCount> undoBoard{};
    std::array<int, 3> undoPreview{};
    BonusState undoBonus;
    int undoPoints = 0;
    friend bool operator==(const UndoSnapshot&, const UndoSnapshot&) = default;
};

// A game as it is stored between runs: everything but the selection, a running move and a
// pending vanish step.
struct GameRecord {
    std::array<int, CellCount> board{};
    std::array<int, 3> preview{};
    BonusState bonuses;
    int score = 0;
    UndoSnapshot undo;
    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

} // namespace gomki
