// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;
class QRect;

namespace gomki {

// Keeps a window in the middle of the given screen area, frame included. The window manager
// puts its frame round a window only once it is shown, so the window is centred again as soon
// as its frame turns out to differ from the one it was centred with; a move of the user's own
// keeps it where the user put it.
void centreOn(QWidget* window, const QRect& screen);

} // namespace gomki
