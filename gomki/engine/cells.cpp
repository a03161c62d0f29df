// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cells.h"

namespace gomki {

// The 11-character prefix plus at most two digits fits in 13 characters; cell (3, 2) gives
// "SpeedButton12".
QString KtorySpeed(int x, int y) {
    return (QStringLiteral("SpeedButton") + QString::number(cellNumber(x, y))).left(13);
}

// Reads the digits after the 11-character prefix; "SpeedButton7" yields 7.
int cellNumberOfName(const QString& name) {
    return name.mid(11, 2).toInt();
}

} // namespace gomki
