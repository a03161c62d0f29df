#pragma once

#include "GameSettings.h"

#include <QByteArray>

// "ustawienia.cfg": colour count, try count, repeats allowed and shape, one signed byte each.
constexpr qint64 SettingsFileSize = 4;

QByteArray encodeSettings(const GameSettings& settings);
// Each missing or out-of-range value falls back to its default; the mode is left as it is.
void decodeSettings(const QByteArray& bytes, GameSettings& settings);
