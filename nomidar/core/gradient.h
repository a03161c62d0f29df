// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace nomidar {

// One horizontal band of the about window's background, in twips from the top of the client
// area, and its colour.
struct Band {
    int top;
    int bottom;
    int red;
    int green;
    int blue;
};

// 256 bands from pink-red (255, 11, 100) down to dark blue (0, 11, 100), each a 255th of the
// client height rounded to whole twips; the last ones may reach below the client area.
std::vector<Band> gradientBands(int clientHeightTwips);

} // namespace nomidar
