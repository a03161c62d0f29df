// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

namespace nomidar {

QString signedNumber(int value) {
    // A space stands where a minus would, so 5 gives " 5" and -3 gives "-3", of equal width.
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString clockText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace nomidar
