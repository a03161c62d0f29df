#pragma once

#include "twips.h"

namespace okuvis {

// The primary screen's twips per pixel, from its logical dots per inch.
TwipsPerPixel screenTwipsPerPixel();

} // namespace okuvis
