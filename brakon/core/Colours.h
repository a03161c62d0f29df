// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Red, green and blue components, each within 0..255 in every value given here.
struct Rgb {
    int r, g, b;
};

// One colour a player can pick: its pop-up entry, where & marks the shortcut letter, and how it is
// drawn.
struct Colour {
    const char* popupEntry; // UTF-8
    Rgb rgb;
};

// Colour number n (1..8) is colours[n - 1].
inline constexpr Colour colours[8] = {
    {"&Czerwony", {255, 0, 0}},    {"&Zielony", {0, 255, 0}},    {"&Niebieski", {0, 0, 255}},
    {"Żół&ty", {255, 255, 0}},     {"&Brązowy", {143, 62, 0}},   {"&Pomarańczowy", {255, 128, 0}},
    {"&Fioletowy", {126, 0, 128}}, {"&Różowy", {255, 128, 255}},
};

// Fixed colours for the marks and the window's panel and lines, apart from the eight playable
// colours.
inline constexpr Rgb greenMark{0, 255, 0};
inline constexpr Rgb yellowMark{255, 255, 0};
inline constexpr Rgb panelGrey{192, 192, 192};
inline constexpr Rgb lineGrey{128, 128, 128};
