// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

struct Marks {
    int greens = 0;
    int yellows = 0;
    bool operator==(const Marks&) const = default;
};

// Marks a wrong guess against the code: an exact pass for right colours in the right place,
// then a colour pass in which each guess and each code position is used at most once.
Marks evaluate(const Row& code, const Row& guess);

// The change of points a wrong guess earns.
int pointsFor(Marks marks);
