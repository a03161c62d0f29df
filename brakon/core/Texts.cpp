// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Texts.h"

#include "SeriesFile.h"

// Each arg fills the lowest-numbered marker left: %1 game number, %2 points, %3 series total.
QString Texts::betweenGames(const SeriesRecord& record) {
    return QStringLiteral("Ukończyłeś grę nr %1 z wynikiem %2 punktów. Suma Twoich punktów "
                          "wynosi %3.")
        .arg(record.gameNumber)
        .arg(record.points)
        .arg(record.seriesTotal);
}
