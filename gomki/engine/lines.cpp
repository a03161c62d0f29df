// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"

namespace gomki {

namespace {

// Horizontal, vertical, diagonal, anti-diagonal; each given by its positive side.
constexpr int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

// A line counts when it is longer than this; one ball shorter while four-ball lines run.
constexpr int LineThreshold = 4;
constexpr int BigClearing = 10;

} // namespace

// Looks for lines through the cell just filled, clears them and scores; true when any was
// cleared. A black ball arriving stands for every colour in turn.
bool Engine::Trafiony(int x, int y, int c) {
    const int threshold = timer(TimerId::Timer3).enabled ? LineThreshold - 1 : LineThreshold;
    int total = 0;
    if (c == Black) {
        for (int colour = FirstColour; colour <= LastColour; ++colour) {
            total += clearRuns(x, y, colour, threshold);
        }
    } else {
        total = clearRuns(x, y, c, threshold);
    }
    const int raw = total;
    if (timer(TimerId::Timer2).enabled) {
        total *= 3;
    }
    if (timer(TimerId::Timer3).enabled) {
        total *= 2;
    }
    setScore(punktyTag_ + 2 * total);
    for (BonusId id : grantsFor(raw)) {
        grant(id);
    }
    if (total == 0) {
        return false;
    }
    Kulka_Trafiona(x, y);
    if (raw > BigClearing) {
        KPlaySound(QStringLiteral("SoundClap"));
    }
    scheduler_.start(TimerId::Timer4);
    return true;
}

// Clears the runs of colour c through (x, y) that make a line, direction by direction, and
// returns how many balls they counted. Black balls join runs of any colour.
int Engine::clearRuns(int x, int y, int c, int threshold) {
    const auto runLength = [&](int dx, int dy) {
        int length = 0;
        for (int cx = x + dx, cy = y + dy;
             WorkGrid::onBoard(cx, cy) &&
             (workGrid_.at(cx, cy) == c || workGrid_.at(cx, cy) == Black);
             cx += dx, cy += dy) {
            ++length;
        }
        return length;
    };
    int total = 0;
    for (const auto& d : directions) {
        const int positive = runLength(d[0], d[1]);
        const int negative = runLength(-d[0], -d[1]);
        const int count = 1 + positive + negative;
        if (count <= threshold) {
            continue;
        }
        for (int i = 1; i <= positive; ++i) {
            Kulka_Trafiona(x + i * d[0], y + i * d[1]);
        }
        for (int i = 1; i <= negative; ++i) {
            Kulka_Trafiona(x - i * d[0], y - i * d[1]);
        }
        total += count;
    }
    return total;
}

void Engine::Kulka_Trafiona(int x, int y) {
    if (workGrid_.at(x, y) >= Black) {
        return;
    }
    workGrid_.set(x, y, Empty);
    CellButton& b = button(x, y);
    b.tag = Empty;
    b.flat = true;
}

// The cleared cells, still showing their balls, become empty tiles.
void Engine::Timer4Timer() {
    scheduler_.stop(TimerId::Timer4);
    KPlaySound(QStringLiteral("SoundZnik"));
    for (CellButton& b : cells_) {
        if (b.flat) {
            b.glyph = Empty;
            b.tag = Empty;
            b.flat = false;
        }
    }
}

} // namespace gomki
