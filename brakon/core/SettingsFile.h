// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameSettings.h"

#include <QByteArray>

// "ustawienia.cfg": colour count, try count, repeats allowed and shape, one signed byte each.
// Longer files are read for their first four bytes, up to a size no settings file reaches.
constexpr qint64 SettingsFileLimit = 4096;

QByteArray encodeSettings(const GameSettings& settings);
// Each missing or out-of-range value falls back to its default; the mode is left as it is.
void decodeSettings(const QByteArray& bytes, GameSettings& settings);
