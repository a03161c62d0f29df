// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace gomki {

// Playing time of a RIFF WAVE file in milliseconds, rounded up, read from its header (the
// "fmt " chunk's byte rate and the size of the "data" chunk). A file that is not a readable
// WAVE file lasts 0 ms.
int wavLengthMs(const QByteArray& file);

} // namespace gomki
