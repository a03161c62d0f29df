// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogUnits.h"

#include "designed_faces.h"

#include <cmath>

namespace {
// Converts horizontal dialog units to pixels, rounding halves away from zero: 85 units gives
// 127.5, which rounds to 128.
int across(int units) {
    return static_cast<int>(std::lround(units * 1.5));
}
// Converts vertical dialog units to pixels: 12 units gives 19.5 and rounds to 20, and 14 gives
// 22.75 and rounds to 23.
int down(int units) {
    return static_cast<int>(std::lround(units * 1.625));
}
} // namespace

QRect dialogUnits(int x, int y, int width, int height) {
    return {across(x), down(y), across(width), down(height)};
}

void setUpDialog(QDialog* dialog, const QString& name, const QString& caption, int width,
                 int height) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font = norvik::fontFor(norvik::MsSansSerif);
    font.setPointSize(8);
    dialog->setFont(font);
    // Only the width and height count here: 128 x 54 units gives a fixed 192 x 88 pixels.
    dialog->setFixedSize(dialogUnits(0, 0, width, height).size());
    dialog->setModal(true);
}
