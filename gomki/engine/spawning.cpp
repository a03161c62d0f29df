// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"

namespace gomki {

namespace {

constexpr int PreviewPlaces = 3;
// The two-moves bonus: both skips pending, one skip pending.
constexpr int BothSkipsPending = 99;
constexpr int OneSkipPending = 9;

} // namespace

// Chooses the next preview, as many balls as there are empty cells, up to three; a full board
// ends the game.
void Engine::Nastepne() {
    const int empty = countEmpty(PreviewPlaces);
    if (empty == 0) {
        Restart();
        return;
    }
    for (int place = 1; place <= PreviewPlaces; ++place) {
        if (place <= empty) {
            showPreview(place, random_.uniform(FirstColour, LastColour));
        } else {
            preview_[place - 1] = CellButton{};
        }
    }
}

// Places the preview balls on random empty cells, then chooses the next preview.
void Engine::Nowe() {
    BonusButton& twoMoves = bonusRef(BonusId::Bonus3);
    if (twoMoves.tag == BothSkipsPending) {
        twoMoves.tag = OneSkipPending;
        return;
    }
    if (twoMoves.tag == OneSkipPending) {
        twoMoves.tag = 0;
        return;
    }
    const int balls = preview_[2].tag > 0 ? 3 : preview_[1].tag > 0 ? 2 : 1;
    for (int place = 1; place <= balls; ++place) {
        const int code = preview_[place - 1].tag;
        const int n = chooseSpawnCell(code);
        // More preview balls than empty cells: the rest cannot land, and the full board ends
        // the game below.
        if (n == 0) {
            break;
        }
        showCell(n, code);
        moveColour_ = code;
        if (spawnChecks_) {
            const int score = punktyTag_;
            lastX_ = cellX(n);
            lastY_ = cellY(n);
            Uzup_Tab();
            // A ball placed by the game earns nothing for the line it completes.
            if (Trafiony(lastX_, lastY_, moveColour_)) {
                KPlaySound(QStringLiteral("SoundError"));
                setScore(score);
            }
        }
    }
    Nastepne();
}

// A random empty cell; a black ball goes to the next empty cell in reading order (round the
// end of the board) that touches no black ball, if there is one. 0 when no cell is empty.
int Engine::chooseSpawnCell(int code) {
    const int empty = countEmpty(CellCount);
    if (empty == 0) {
        return 0;
    }
    const int r = random_.uniform(1, empty);
    int chosen = 0;
    for (int n = 1, seen = 0; n <= CellCount; ++n) {
        if (cells_[n - 1].tag == Empty && ++seen == r) {
            chosen = n;
            break;
        }
    }
    if (code != Black || !workGrid_.touchesBlack(cellX(chosen), cellY(chosen))) {
        return chosen;
    }
    for (int n = chosen % CellCount + 1; n != chosen; n = n % CellCount + 1) {
        if (cells_[n - 1].tag == Empty && !workGrid_.touchesBlack(cellX(n), cellY(n))) {
            return n;
        }
    }
    return chosen;
}

} // namespace gomki
