// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "twips.h"

namespace okuvis {

// The primary screen's twips per pixel, from its logical dots per inch.
TwipsPerPixel screenTwipsPerPixel();

} // namespace okuvis
