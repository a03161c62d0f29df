// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ballpictures.h"

#include <QString>

namespace gomki {

void BallPictures::useSmall() {
    small_ = true;
    // Assigning an empty array sets all nine pictures back to null, so picture() loads each one
    // again at the new size.
    pictures_ = {};
}

const QPixmap& BallPictures::picture(int code) {
    // at() throws for a code outside 0 to 8.
    QPixmap& pixmap = pictures_.at(static_cast<std::size_t>(code));
    if (pixmap.isNull()) {
        const QSize s = size();
        pixmap.load(
            QStringLiteral(":/gomki/ball%1x%2-%3@2x.png").arg(s.width()).arg(s.height()).arg(code));
        // A ratio of 2 makes a 90 x 90 pixel file take 45 x 45 logical pixels.
        pixmap.setDevicePixelRatio(2);
    }
    return pixmap;
}

} // namespace gomki
