// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QRect>

// The dialogs are laid out in dialog units of MS Sans Serif 8 pt: 1.5 pixels across and
// 1.625 pixels down at 96 dots per inch.
QRect dialogUnits(int x, int y, int width, int height);

// A fixed-size modal dialog with a caption and no system menu, in the dialogs' font.
void setUpDialog(QDialog* dialog, const QString& name, const QString& caption, int width,
                 int height);
