// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gradient.h"

#include <QtGlobal>

namespace nomidar {

std::vector<Band> gradientBands(int clientHeightTwips) {
    // Rounded band height, for example 5100 twips give 20, so band i spans 20i to 20i+20 and 256
    // bands reach 5120.
    const int height = qRound(clientHeightTwips / 255.0);
    std::vector<Band> bands;
    bands.reserve(256);
    for (int i = 0; i <= 255; ++i)
        bands.push_back({i * height, (i + 1) * height, 255 - i, 11, 100});
    return bands;
}

} // namespace nomidar
