// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QTableWidget;
class QWidget;

namespace gomki {

// Reads the language file at path and applies it to the main window form, line by line in file
// order: captions of its labels, captions and hints of its buttons, and the headers of the
// names and scores columns of its high-score grid lista. A line that names no label or button
// of the window (letter case aside) is passed over. Without a readable file nothing changes.
void Wczytaj_Jezyk(QWidget* form, QTableWidget* lista, const QString& path);

} // namespace gomki
