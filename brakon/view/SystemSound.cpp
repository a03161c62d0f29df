// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemSound.h"

#include <QApplication>

void SystemSound::beep() {
    QApplication::beep();
}
