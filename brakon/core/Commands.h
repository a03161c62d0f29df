// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every player action reaches the game as one of these numeric commands, whatever its source:
// the menu bar, a keyboard shortcut, a colour square, an OK button or the colour pop-up.
namespace Command {
constexpr int FirstSquare = 1; // colour square 4r + c of row r (c = 1..4)
constexpr int LastSquare = 32;
constexpr int FirstOk = 33; // OK button of row id - 33
constexpr int LastOk = 40;
constexpr int LoadSeriesFile = 1025; // carries the file name
constexpr int NewGame = 40001;       // carries keep-series (0 or 1)
constexpr int Close = 40002;
constexpr int HowToPlay = 40003;
constexpr int FirstTryCount = 40010; // try count = id - 40005
constexpr int LastTryCount = 40013;
constexpr int About = 40014;
constexpr int SaveSettings = 40015;
constexpr int FirstColourCount = 40016; // colour count = id - 40012
constexpr int LastColourCount = 40020;
constexpr int BestScores = 40022;
constexpr int Reveal = 40023;
constexpr int FirstPopupColour = 40035; // up to 40042: colour number = id - 40034
constexpr int Repeats = 40044;
constexpr int FirstShape = 40046; // shape = id - 40045
constexpr int LastShape = 40048;
constexpr int Training = 40053;
constexpr int SingleGame = 40054;
constexpr int Series = 40055;
constexpr int LoadSeries = 40056;

constexpr int colourCountId(int colourCount) {
    return 40012 + colourCount;
}
constexpr int tryCountId(int tryCount) {
    return 40005 + tryCount;
}
constexpr int shapeId(int shape) {
    return 40045 + shape;
}
} // namespace Command
