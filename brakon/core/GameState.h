// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

constexpr int MaxRows = 8;
constexpr int Columns = 4;

using Row = std::array<int, Columns>;

struct GameState {
    // Every square shows the first colour until the player changes it.
    std::array<Row, MaxRows> guess = [] {
        std::array<Row, MaxRows> rows;
        for (Row& each : rows)
            each.fill(1);
        return rows;
    }();
    Row code{};
    int row = 0;
    std::array<int, MaxRows> greens{};
    std::array<int, MaxRows> yellows{};
    int points = 0;
    int minutes = 0;
    int seconds = 0;
    int overtime = 0;
    int gameNumber = 1;
    int seriesTotal = 0;
    int inProgress = 1;
    int cheatUsed = 0;
    int lineHeight = 0;
};
