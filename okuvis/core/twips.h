// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

namespace okuvis {

// The screen's twips per pixel in each direction: 1440 / dots per inch (15 at 96 dots per inch).
// The eyes window and the about box are designed in twips.
struct TwipsPerPixel {
    double x = 15;
    double y = 15;
};

// Twips to whole pixels, rounded half to even.
inline int twipsToPixels(int twips, double twipsPerPixel) {
    return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

} // namespace okuvis
