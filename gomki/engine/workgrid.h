// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cells.h"

#include <array>

namespace gomki {

// The planner's and the line test's copy of the board's colour codes, indexed [x, y]. It is
// rebuilt from the cells at fixed moments, so between rebuilds it may differ from what shows.
class WorkGrid {
public:
    static constexpr bool onBoard(int x, int y) {
        return x >= 1 && x <= BoardSide && y >= 1 && y <= BoardSide;
    }

    int at(int x, int y) const { return codes_[index(x, y)]; }
    void set(int x, int y, int code) { codes_[index(x, y)] = code; }
    void clear() { codes_.fill(Empty); }

    // On the board and empty.
    bool Sprawdz_poz(int x, int y) const { return onBoard(x, y) && at(x, y) == Empty; }
    // On the board and holding a black ball.
    bool Jest_Czarna(int x, int y) const { return onBoard(x, y) && at(x, y) == Black; }
    // Any of the eight cells around (x, y) holds a black ball.
    bool touchesBlack(int x, int y) const;

private:
    static constexpr int index(int x, int y) { return (y - 1) * BoardSide + (x - 1); }
    std::array<int, CellCount> codes_{};
};

} // namespace gomki
