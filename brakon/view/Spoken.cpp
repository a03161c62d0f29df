// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spoken.h"

#include "Colours.h"

#include <QStringList>

namespace {
// A row holds at most four marks of a kind: "1 zielony znak", "2 zielone znaki" ... "4 ...".
QString count(int n, const char* one, const char* few) {
    // Only n of 1 takes the singular. For example, n = 3 with "zielone" gives "3 zielone znaki",
    // which is the right form for 2 to 4 only.
    return n == 1 ? QStringLiteral("1 %1 znak").arg(QString::fromUtf8(one))
                  : QStringLiteral("%1 %2 znaki").arg(n).arg(QString::fromUtf8(few));
}
} // namespace

QString Spoken::colour(int colour) {
    // Colour numbers start at 1, so colour 1 is entry 0. The mnemonic '&' is removed from the menu
    // entry and the rest is lower-cased.
    return QString::fromUtf8(colours[colour - 1].popupEntry).remove(u'&').toLower();
}

QString Spoken::square(int squareId, int colour) {
    // Squares are numbered from 1, row by row. Were Columns 4, square 7 gives row (6/4)+1 = 2 and
    // pole 6%4+1 = 3.
    return QStringLiteral("wiersz %1, pole %2, %3")
        .arg((squareId - 1) / Columns + 1)
        .arg((squareId - 1) % Columns + 1)
        .arg(Spoken::colour(colour));
}

QString Spoken::marks(const GameState& state) {
    // A row count of 0 means no row has been evaluated yet.
    if (state.row == 0)
        return QStringLiteral("brak ocenionych wierszy");
    QStringList rows;
    // Only the first state.row rows are counted as evaluated.
    for (int t = 0; t < state.row; ++t) {
        QStringList marks;
        if (state.yellows[t] > 0)
            marks << count(state.yellows[t], "żółty", "żółte");
        if (state.greens[t] > 0)
            marks << count(state.greens[t], "zielony", "zielone");
        // A row with no marks of either kind is still spoken, as "brak znaków", so every evaluated
        // row has its entry.
        if (marks.isEmpty())
            marks << QStringLiteral("brak znaków");
        rows << QStringLiteral("wiersz %1: %2").arg(t + 1).arg(marks.join(QStringLiteral(", ")));
    }
    // Rows are separated by "; " and the marks within a row by ", ".
    return rows.join(QStringLiteral("; "));
}
