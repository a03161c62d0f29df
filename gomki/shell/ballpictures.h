// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QSize>

#include <array>

namespace gomki {

// The nine pictures of the colour codes (0 the grey tile of an empty cell, 1 to 7 the colours,
// 8 the black ball), 45 x 45 pixels, or 35 x 34 on a small screen. Each is loaded when first
// shown; the files are drawn at twice the size so that they stay crisp on dense screens.
class BallPictures {
public:
    // Switches to the small pictures; those already loaded are dropped.
    void useSmall();

    QSize size() const { return small_ ? QSize(35, 34) : QSize(45, 45); }
    const QPixmap& picture(int code);

private:
    bool small_ = false;
    std::array<QPixmap, 9> pictures_;
};

} // namespace gomki
