// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenratio.h"

#include <QGuiApplication>
#include <QScreen>

namespace okuvis {

TwipsPerPixel screenTwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A twip is 1/1440 inch, so 96 dots per inch gives 1440 / 96 = 15 twips per pixel; a screen
    // reporting no positive density gets that same 15.
    const auto ratio = [](qreal dotsPerInch) { return dotsPerInch > 0 ? 1440 / dotsPerInch : 15; };
    return screen ? TwipsPerPixel{ratio(screen->logicalDotsPerInchX()),
                                  ratio(screen->logicalDotsPerInchY())}
                  : TwipsPerPixel{};
}

} // namespace okuvis
