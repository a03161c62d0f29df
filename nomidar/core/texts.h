// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTime>

namespace nomidar {

// A whole number in decimal with the place of its sign kept: " 5", " 2026", "-3".
QString signedNumber(int value);

// The clock on the 24-hour dial, two digits each: "08:05:09".
QString clockText(const QTime& time);

} // namespace nomidar
