// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsFile.h"

namespace {
// The byte is read as signed, so 0xFF is -1, falls outside every range and gives the fallback.
int valueOr(const QByteArray& bytes, int offset, int low, int high, int fallback) {
    if (offset >= bytes.size())
        return fallback;
    const int value = static_cast<qint8>(bytes[offset]);
    return value >= low && value <= high ? value : fallback;
}
} // namespace

QByteArray encodeSettings(const GameSettings& settings) {
    QByteArray bytes;
    // The order must match the offsets decodeSettings reads: 0 colours, 1 tries, 2 repeats, 3
    // shape.
    for (int value :
         {settings.colourCount, settings.tryCount, settings.repeatsAllowed, settings.shape})
        bytes.append(static_cast<char>(value));
    return bytes;
}

void decodeSettings(const QByteArray& bytes, GameSettings& settings) {
    // A default-constructed GameSettings supplies each fallback; settings.mode is never touched.
    const GameSettings defaults;
    settings.colourCount = valueOr(bytes, 0, 4, 8, defaults.colourCount);
    settings.tryCount = valueOr(bytes, 1, 5, 8, defaults.tryCount);
    settings.repeatsAllowed = valueOr(bytes, 2, 0, 1, defaults.repeatsAllowed);
    settings.shape = valueOr(bytes, 3, 1, 3, defaults.shape);
}
