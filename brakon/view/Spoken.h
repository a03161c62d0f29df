// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

#include <QString>

// The board in words, as a screen reader speaks it.
namespace Spoken {
// Colour number 1..8: "czerwony" ... "różowy".
QString colour(int colour);
// "wiersz 2, pole 3, niebieski"
QString square(int squareId, int colour);
// The marks of every evaluated row: "wiersz 1: 2 żółte znaki, 1 zielony znak; wiersz 2: brak
// znaków", or that no row has been evaluated yet.
QString marks(const GameState& state);
} // namespace Spoken
