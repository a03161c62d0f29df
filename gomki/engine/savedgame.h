// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamerecord.h"
#include "services.h"

#include <optional>

namespace gomki {

// The stored game under the subkey "SAVE": the board "SaveP" (81 characters), the undo snapshot
// "SaveC" (94) and its score "PktC", the preview and bonuses "SaveB" (13), the score "Punkty"
// and the checksum "Norvik". Each character is one value v as the byte v + 64.
namespace savedgame {

inline const QString Key = QStringLiteral("SAVE");

// The values in the order they are written.
StoredValues values(const GameRecord& record);

// The stored game, or nothing when none is stored or it does not hold together: a value missing
// or of another type, a string of another length, a wrong checksum, or a value no game has.
std::optional<GameRecord> read(const Registry& registry);

} // namespace savedgame

} // namespace gomki
