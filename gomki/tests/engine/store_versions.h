// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two games that the store loop writes over each other.

#include "gamerecord.h"

// Builds one of two records that differ in board, undo board, preview, score and bonus: which 0
// gives colours 0 to 8 repeating and a score of 123456, any other value gives colours 0 to 7, an
// empty undo board and a score of 7.
inline gomki::GameRecord makeStoreVersion(int which) {
    gomki::GameRecord r;
    for (int i = 0; i < gomki::CellCount; ++i) {
        r.board[i] = which == 0 ? i % 9 : (i * 5) % 8;
        r.undo.undoBoard[i] = which == 0 ? (i * 7) % 9 : 0;
    }
    r.preview = which == 0 ? std::array{1, 2, 3} : std::array{8, 8, 8};
    r.score = which == 0 ? 123456 : 7;
    if (which == 0) {
        r.bonuses[gomki::BonusState::TriplePoints] = 72;
    } else {
        r.bonuses[gomki::BonusState::Delete] = 191;
    }
    return r;
}

// Both records are built once, on the first call, as a function-local static; which must be 0 or
// 1, as the loop's i % 2 gives, since it indexes the two-element array unchecked.
inline const gomki::GameRecord& storeVersion(int which) {
    static const gomki::GameRecord versions[2] = {makeStoreVersion(0), makeStoreVersion(1)};
    return versions[which];
}
