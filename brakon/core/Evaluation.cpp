// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Evaluation.h"

// Code 1 2 3 4 against guess 1 3 2 2: the exact pass finds one green at position 0. The colour
// pass then matches the guess's 3 with code position 2 and its first 2 with code position 1. The
// last 2 finds code position 1 already used, giving 1 green and 2 yellows.
Marks evaluate(const Row& code, const Row& guess) {
    Marks marks;
    std::array<bool, Columns> guessUsed{};
    std::array<bool, Columns> codeUsed{};
    for (int t = 0; t < Columns; ++t) {
        if (code[t] == guess[t]) {
            ++marks.greens;
            guessUsed[t] = codeUsed[t] = true;
        }
    }
    for (int t = 0; t < Columns; ++t) {
        for (int u = 0; u < Columns; ++u) {
            if (code[u] == guess[t] && t != u && !guessUsed[t] && !codeUsed[u]) {
                ++marks.yellows;
                guessUsed[t] = codeUsed[u] = true;
            }
        }
    }
    return marks;
}

// Always negative for a wrong guess: three greens leave no yellow, giving -3, and fewer greens
// give at most 2g-8.
int pointsFor(Marks marks) {
    return 3 * marks.greens + marks.yellows - 12;
}
