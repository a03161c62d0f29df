#include "engine.h"

namespace gomki {

GameRecord Engine::record() const {
    GameRecord r;
    for (int i = 0; i < CellCount; ++i) {
        r.board[i] = cells_[i].tag;
    }
    for (int place = 0; place < 3; ++place) {
        r.preview[place] = preview_[place].tag;
    }
    r.bonuses = bonusState();
    r.score = punktyTag_;
    r.undo = undo_;
    return r;
}

void Engine::restore(const GameRecord& record) {
    handleInput([this, record] {
        scheduler_.stop(TimerId::Timer1);
        scheduler_.stop(TimerId::Timer4);
        afterTheMove_.clear();
        clicksAllowed_ = true;
        kulkaAnim_.visible = false;
        withdrawBonuses();
        bonusRef(BonusId::Bonus5).flat = false;

        setScore(record.score);
        for (int n = 1; n <= CellCount; ++n) {
            cells_[n - 1] = CellButton{};
            showCell(n, record.board[n - 1]);
        }
        undo_ = record.undo;
        for (int place = 1; place <= 3; ++place) {
            showPreview(place, record.preview[place - 1]);
        }
        giveBack(record.bonuses, GiveBack::Restore);
    });
}

} // namespace gomki
