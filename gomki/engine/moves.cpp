// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"

namespace gomki {

namespace {

// The marker sits this far inside the selected cell's button.
constexpr int MarkerInset = 15;
constexpr int CellPixels = 50;

} // namespace

void Engine::SpeedButtonClick(int n) {
    handleInput([this, n] {
        if (!clicksAllowed_) {
            return;
        }
        // The cells form one group of buttons: the clicked one goes down, any other comes up.
        pressOnly(n);
        if (bonus(BonusId::Bonus5).flat) {
            deleteClick(n);
            return;
        }
        if (cells_[n - 1].tag != Empty) {
            select(n);
            return;
        }
        if (kulkaAnim_.visible) {
            const bool moved = Ruch(kulkaAnim_.tag, n);
            cells_[n - 1].down = false;
            if (!moved) {
                KPlaySound(QStringLiteral("SoundError"));
                cells_[cellNumberOfName(selectedName_) - 1].down = true;
            }
        } else {
            KPlaySound(QStringLiteral("Sounderror"));
            cells_[n - 1].down = false;
        }
    });
}

void Engine::select(int n) {
    kulkaAnim_.left = (cellX(n) - 1) * CellPixels + MarkerInset;
    kulkaAnim_.top = (cellY(n) - 1) * CellPixels + MarkerInset;
    kulkaAnim_.visible = true;
    kulkaAnim_.tag = n;
    cells_[n - 1].down = true;
    selectedName_ = KtorySpeed(cellX(n), cellY(n));
}

// Plans the move of the ball in cell `from` to the empty cell `to` and starts it; false when
// the move is refused.
bool Engine::Ruch(int from, int to) {
    const int fromX = cellX(from);
    const int fromY = cellY(from);
    const int toX = cellX(to);
    const int toY = cellY(to);
    Uzup_Tab();
    moveColour_ = workGrid_.at(fromX, fromY);
    workGrid_.set(fromX, fromY, Empty);
    // Black balls keep apart; the moving one has left its cell and does not count.
    if (moveColour_ == Black && workGrid_.touchesBlack(toX, toY)) {
        return false;
    }
    if (!planner_.walk(fromX, fromY, toX, toY)) {
        workGrid_.set(fromX, fromY, moveColour_);
        return false;
    }
    ZapiszCofnij();
    lastX_ = fromX;
    lastY_ = fromY;
    planner_.Sortuj_Droge();
    clicksAllowed_ = false;
    scheduler_.tag(TimerId::Timer1) = 2;
    scheduler_.start(TimerId::Timer1);
    return true;
}

// One step of the ball along its route per tick; the tick after the last step is the arrival.
void Engine::Timer1Timer() {
    int& next = scheduler_.tag(TimerId::Timer1);
    if (next < planner_.pathLen()) {
        kulkaAnim_.visible = false;
        const Step step = planner_.path(next);
        kulka_do(step.x, step.y);
        ++next;
        return;
    }
    workGrid_.set(lastX_, lastY_, moveColour_);
    scheduler_.stop(TimerId::Timer1);
    clicksAllowed_ = true;
    if (!Trafiony(lastX_, lastY_, moveColour_)) {
        Nowe();
    }
    runAfterTheMove();
    // The move has come to rest: a crash from here on loses nothing of it.
    storeGame();
}

void Engine::kulka_do(int x, int y) {
    CellButton& from = button(lastX_, lastY_);
    const int c = from.tag;
    from.tag = Empty;
    CellButton& to = button(x, y);
    to.tag = c;
    to.glyph = c;
    // A cell the ball enters is no longer waiting for the vanish step, which would take the
    // ball with it.
    to.flat = false;
    from.glyph = NoPicture;
    lastX_ = x;
    lastY_ = y;
    kulkaAnim_.left = (x - 1) * CellPixels + MarkerInset;
    kulkaAnim_.top = (y - 1) * CellPixels + MarkerInset;
}

} // namespace gomki
