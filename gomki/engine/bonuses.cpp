// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"

namespace gomki {

namespace {

constexpr int TripleSeconds = 180;
constexpr int FourBallSeconds = 60;
constexpr int BlackSeconds = 180;
constexpr int ChargesPerGrant = 3;
constexpr int TwoMovesAvailable = 1;
constexpr int TwoMovesSpent = 99;

// The countdown caption of a timed bonus with t seconds left.
QString countdownCaption(TimerId id, int t) {
    const QString time = QStringLiteral("%1:%2").arg(t / 60).arg(t % 60, 2, 10, QLatin1Char('0'));
    switch (id) {
    case TimerId::Timer2:
        return QStringLiteral("x3 - (%1)").arg(time);
    case TimerId::Timer3:
        return QStringLiteral("OOOO - (%1)").arg(time);
    default:
        return QStringLiteral("(%1)  ").arg(time);
    }
}

BonusId buttonOf(TimerId id) {
    switch (id) {
    case TimerId::Timer2:
        return BonusId::Bonus4;
    case TimerId::Timer3:
        return BonusId::Bonus6;
    default:
        return BonusId::Bonus8;
    }
}

int fullTime(TimerId id) {
    return id == TimerId::Timer3 ? FourBallSeconds : TripleSeconds;
}

} // namespace

void Engine::grant(BonusId id) {
    BonusButton& b = bonusRef(id);
    const QString& label = bonusLabels_[static_cast<int>(id)];
    switch (id) {
    case BonusId::Bonus1:
    case BonusId::Bonus2:
    case BonusId::Bonus9:
        b.caption = label;
        b.enabled = true;
        break;
    case BonusId::Bonus3:
        // Skips still pending are dropped.
        b.caption = label;
        b.enabled = true;
        b.tag = TwoMovesAvailable;
        break;
    case BonusId::Bonus7:
        // A new grant replaces the colour of an unspent one.
        b.tag = random_.uniform(FirstColour, LastColour);
        b.glyph = b.tag;
        b.caption = label;
        b.enabled = true;
        break;
    case BonusId::Bonus5:
        b.tag += ChargesPerGrant;
        showDeleteCharges();
        b.enabled = true;
        break;
    case BonusId::Bonus4:
    case BonusId::Bonus6: {
        // A new grant while it runs starts the full time afresh.
        const TimerId t = id == BonusId::Bonus4 ? TimerId::Timer2 : TimerId::Timer3;
        b.caption = countdownCaption(t, fullTime(t));
        scheduler_.tag(t) = fullTime(t);
        scheduler_.start(t);
        b.enabled = true;
        b.showHint = true;
        break;
    }
    case BonusId::Bonus8:
        scheduler_.tag(TimerId::Timer5) = BlackSeconds;
        b.caption = countdownCaption(TimerId::Timer5, BlackSeconds);
        if (timer(TimerId::Timer5).enabled) {
            break;
        }
        scheduler_.start(TimerId::Timer5);
        b.glyph = Black;
        b.enabled = true;
        b.showHint = true;
        // The next placing brings black balls.
        for (int place = 1; place <= 3; ++place) {
            showPreview(place, Black);
        }
        break;
    case BonusId::SuperBonus:
        b.enabled = true;
        b.showHint = true;
        KPlaySound(QStringLiteral("SoundBonus"));
        break;
    }
}

void Engine::showDeleteCharges() {
    BonusButton& b = bonusRef(BonusId::Bonus5);
    b.caption = bonusLabels_[static_cast<int>(BonusId::Bonus5)] + QStringLiteral(" x") +
                QString::number(b.tag);
}

void Engine::Bonus1Click() {
    handleInput([this] {
        if (!bonus(BonusId::Bonus1).enabled) {
            return;
        }
        // Placed first, then used up: a line of six that the placing completes earns the bonus
        // again and loses it at once.
        Nowe();
        bonusRef(BonusId::Bonus1).enabled = false;
    });
}

void Engine::Bonus2Click() {
    handleInput([this] {
        if (!bonus(BonusId::Bonus2).enabled) {
            return;
        }
        Nastepne();
        bonusRef(BonusId::Bonus2).enabled = false;
    });
}

void Engine::Bonus3Click() {
    handleInput([this] {
        if (!bonus(BonusId::Bonus3).enabled) {
            return;
        }
        BonusButton& b = bonusRef(BonusId::Bonus3);
        b.tag = TwoMovesSpent;
        b.enabled = false;
    });
}

// Arms the delete bonus when there are at least two balls to shoot at.
void Engine::Bonus5Click() {
    handleInput([this] {
        if (!bonus(BonusId::Bonus5).enabled) {
            return;
        }
        int balls = 0;
        for (const CellButton& c : cells_) {
            if (c.tag != Empty && ++balls == 2) {
                break;
            }
        }
        if (balls < 2) {
            return;
        }
        BonusButton& b = bonusRef(BonusId::Bonus5);
        b.flat = true;
        b.enabled = false;
    });
}

// A board click while the delete bonus is armed shoots the ball away; a click on an empty cell
// leaves the bonus armed.
void Engine::deleteClick(int n) {
    if (kulkaAnim_.tag == n) {
        kulkaAnim_.visible = false;
    }
    CellButton& target = cells_[n - 1];
    if (target.tag != Empty) {
        BonusButton& b = bonusRef(BonusId::Bonus5);
        b.flat = false;
        --b.tag;
        b.enabled = b.tag > 0;
        showDeleteCharges();
        target.tag = Empty;
        target.flat = true;
        KPlaySound(QStringLiteral("SoundGunShot"));
        scheduler_.start(TimerId::Timer4);
    }
    target.down = false;
    if (kulkaAnim_.visible) {
        cells_[cellNumberOfName(selectedName_) - 1].down = true;
    }
}

// Takes every ball of the bonus's colour off the board for 10 points each, times the running
// multipliers.
void Engine::Bonus7Click() {
    handleInput([this] {
        if (!bonus(BonusId::Bonus7).enabled) {
            return;
        }
        BonusButton& b = bonusRef(BonusId::Bonus7);
        int count = 0;
        for (CellButton& c : cells_) {
            if (c.tag == b.tag) {
                ++count;
                clearCell(c);
            }
        }
        if (timer(TimerId::Timer2).enabled) {
            count *= 3;
        }
        if (timer(TimerId::Timer3).enabled) {
            count *= 2;
        }
        setScore(punktyTag_ + 10 * count);
        kulkaAnim_.visible = false;
        b.tag = 0;
        b.enabled = false;
        scheduler_.start(TimerId::Timer4);
    });
}

// The cell goes empty and waits, with its ball still shown, for the vanish step.
void Engine::clearCell(CellButton& c) {
    c.tag = Empty;
    c.flat = true;
    c.down = false;
}

void Engine::SuperBonusClick() {
    handleInput([this] {
        if (!bonus(BonusId::SuperBonus).enabled) {
            return;
        }
        using enum BonusId;
        for (BonusId id :
             {Bonus1, Bonus2, Bonus3, Bonus9, Bonus4, Bonus5, Bonus6, Bonus7, Bonus8}) {
            grant(id);
        }
        bonusRef(SuperBonus).enabled = false;
    });
}

// One second of a timed bonus; at its end the black balls leave the board.
void Engine::countdown(TimerId id) {
    BonusButton& b = bonusRef(buttonOf(id));
    int& t = scheduler_.tag(id);
    if (t > 1) {
        --t;
        b.caption = countdownCaption(id, t);
        return;
    }
    b.caption = countdownCaption(id, fullTime(id));
    b.enabled = false;
    scheduler_.stop(id);
    if (id == TimerId::Timer5) {
        kulkaAnim_.visible = false;
        for (CellButton& c : cells_) {
            if (c.tag == Black) {
                clearCell(c);
            }
        }
        scheduler_.start(TimerId::Timer4);
    }
}

BonusState Engine::bonusState() const {
    const auto available = [this](BonusId id) { return bonus(id).enabled ? 1 : 0; };
    const auto tagIfAvailable = [this](BonusId id) {
        return bonus(id).enabled ? bonus(id).tag : 0;
    };
    const auto secondsIfRunning = [this](BonusId id, TimerId t) {
        return bonus(id).enabled ? timer(t).tag : 0;
    };
    BonusState s;
    s[BonusState::NextBalls] = available(BonusId::Bonus1);
    s[BonusState::NewColours] = available(BonusId::Bonus2);
    s[BonusState::TwoMoves] = tagIfAvailable(BonusId::Bonus3);
    s[BonusState::Undo] = available(BonusId::Bonus9);
    s[BonusState::RemoveColour] = tagIfAvailable(BonusId::Bonus7);
    const BonusButton& del = bonus(BonusId::Bonus5);
    s[BonusState::Delete] = del.enabled || del.flat ? del.tag : 0;
    s[BonusState::TriplePoints] = secondsIfRunning(BonusId::Bonus4, TimerId::Timer2);
    s[BonusState::FourBalls] = secondsIfRunning(BonusId::Bonus6, TimerId::Timer3);
    s[BonusState::BlackBalls] = secondsIfRunning(BonusId::Bonus8, TimerId::Timer5);
    s[BonusState::Super] = available(BonusId::SuperBonus);
    return s;
}

// Every bonus becomes unavailable; a timed one that runs stops and shows its full time again.
// The delete bonus stays armed if it was.
void Engine::withdrawBonuses() {
    for (BonusId id : {BonusId::Bonus1, BonusId::Bonus2, BonusId::Bonus9, BonusId::SuperBonus}) {
        bonusRef(id).enabled = false;
    }
    for (BonusId id : {BonusId::Bonus3, BonusId::Bonus5, BonusId::Bonus7}) {
        bonusRef(id).tag = 0;
        bonusRef(id).enabled = false;
    }
    for (TimerId id : {TimerId::Timer2, TimerId::Timer3, TimerId::Timer5}) {
        BonusButton& b = bonusRef(buttonOf(id));
        b.enabled = false;
        if (timer(id).enabled) {
            b.caption = countdownCaption(id, fullTime(id));
            scheduler_.stop(id);
        }
    }
}

// Makes the bonuses of a state available again. A stored game names each bonus anew from its
// label; an undo leaves the names the buttons have, and never gives the undo itself back.
void Engine::giveBack(const BonusState& state, GiveBack how) {
    const auto enable = [this, how](BonusId id) {
        BonusButton& b = bonusRef(id);
        if (how == GiveBack::Restore) {
            b.caption = bonusLabels_[static_cast<int>(id)];
        }
        b.enabled = true;
    };
    if (state[BonusState::NextBalls] == 1) {
        enable(BonusId::Bonus1);
    }
    if (state[BonusState::NewColours] == 1) {
        enable(BonusId::Bonus2);
    }
    if (state[BonusState::TwoMoves] > 0) {
        enable(BonusId::Bonus3);
        bonusRef(BonusId::Bonus3).tag = state[BonusState::TwoMoves];
    }
    if (how == GiveBack::Restore && state[BonusState::Undo] == 1) {
        enable(BonusId::Bonus9);
    }
    if (state[BonusState::RemoveColour] > 0) {
        enable(BonusId::Bonus7);
        bonusRef(BonusId::Bonus7).tag = state[BonusState::RemoveColour];
        bonusRef(BonusId::Bonus7).glyph = state[BonusState::RemoveColour];
    }
    if (state[BonusState::Delete] > 0) {
        bonusRef(BonusId::Bonus5).tag = state[BonusState::Delete];
        showDeleteCharges();
        bonusRef(BonusId::Bonus5).enabled = true;
    }
    const std::pair<BonusState::Position, TimerId> timed[] = {
        {BonusState::TriplePoints, TimerId::Timer2},
        {BonusState::FourBalls, TimerId::Timer3},
        {BonusState::BlackBalls, TimerId::Timer5}};
    for (const auto& [position, id] : timed) {
        if (state[position] > 0) {
            BonusButton& b = bonusRef(buttonOf(id));
            if (id == TimerId::Timer5) {
                b.glyph = Black;
            }
            scheduler_.tag(id) = state[position];
            scheduler_.start(id);
            b.enabled = true;
        }
    }
    if (state[BonusState::Super] == 1) {
        bonusRef(BonusId::SuperBonus).enabled = true;
    }
    // An armed delete bonus whose charges were taken back has nothing left to shoot with.
    if (bonus(BonusId::Bonus5).tag == 0) {
        bonusRef(BonusId::Bonus5).flat = false;
    }
}

} // namespace gomki
