// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace gomki {

// Cells are numbered 1 to 81 in reading order; (x, y) is column and row, each 1 to 9.
constexpr int BoardSide = 9;
constexpr int CellCount = 81;

// Colour codes: 0 empty, 1 to 7 the ordinary colours, 8 the black ball.
constexpr int Empty = 0;
constexpr int FirstColour = 1;
constexpr int LastColour = 7;
constexpr int Black = 8;

// A button that shows no picture (an empty cell looks the same with it or with the grey tile 0).
constexpr int NoPicture = -1;

constexpr int cellNumber(int x, int y) {
    return (y - 1) * BoardSide + x;
}
constexpr int cellX(int n) {
    return n - BoardSide * ((n - 1) / BoardSide);
}
constexpr int cellY(int n) {
    return (n - 1) / BoardSide + 1;
}

// The component name of the button of cell (x, y): "SpeedButton" and the cell number.
QString KtorySpeed(int x, int y);

// The cell number a board button's name carries (the digits after "SpeedButton").
int cellNumberOfName(const QString& name);

} // namespace gomki
