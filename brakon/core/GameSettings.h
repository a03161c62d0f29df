// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

enum class Mode { Training, SingleGame, Series };

struct GameSettings {
    int colourCount = 6;
    int tryCount = 8;
    int repeatsAllowed = 0;
    int shape = 3; // 1 rectangle, 2 ellipse, 3 circle
    Mode mode = Mode::SingleGame;
};
