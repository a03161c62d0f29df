// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"

namespace gomki {

namespace {

// The marker sits this far inside the selected cell's button.
constexpr int MarkerInset = 15;
constexpr int CellPixels = 50;

} // namespace

// While a ball moves the click is refused, so it need not wait for the ball.
void Engine::SpeedButtonClick(int n) {
    handleInput(
        [this, n] {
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
        },
        Scheduler::WhileMoving::Runs);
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
    // The ball has landed. The bonuses clicked while it moved take effect now, before the move
    // decides anything.
    clicksAllowed_ = true;
    outcomePending_ = true;
    scheduler_.stop(TimerId::Timer1);
    if (outcomePending_) {
        outcomePending_ = false;
        Uzup_Tab();
        // A ball that a bonus took off the board completes no line.
        const bool landed = button(lastX_, lastY_).tag == moveColour_;
        if (!landed || !Trafiony(lastX_, lastY_, moveColour_)) {
            Nowe();
        }
    }
    // The move has come to rest: a crash from here on loses nothing of it.
    storeGame();
}

void Engine::kulka_do(int x, int y) {
    CellButton& from = button(lastX_, lastY_);
    const int c = from.tag;
    from.tag = Empty;
    showCell(cellNumber(x, y), c);
    from.glyph = NoPicture;
    lastX_ = x;
    lastY_ = y;
    kulkaAnim_.left = (x - 1) * CellPixels + MarkerInset;
    kulkaAnim_.top = (y - 1) * CellPixels + MarkerInset;
}

} // namespace gomki
