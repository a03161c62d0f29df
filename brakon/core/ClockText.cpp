// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockText.h"

QString clockText(int minutes, int seconds, int overtime) {
    // A negative minute count carries its own minus sign; only overtime's first minute needs one.
    const QString sign = overtime && minutes == 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(minutes) + QLatin1Char(':') +
           QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
}
