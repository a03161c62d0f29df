// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"

namespace gomki {

namespace {

constexpr auto Runs = Scheduler::WhileMoving::Runs;

} // namespace

Engine::Engine(Clock& clock, Random& random, SoundPlayer& sounds, Registry& registry,
               Browser& browser, QObject* parent)
    : QObject(parent), clock_(clock), random_(random), sounds_(sounds), registry_(registry),
      browser_(browser), scheduler_(clock, [this](TimerId id) { onTick(id); }) {
    bonusLabels_[static_cast<int>(BonusId::Bonus1)] = QStringLiteral("Następne");
    bonusLabels_[static_cast<int>(BonusId::Bonus2)] = QStringLiteral("Inne Kolory");
    bonusLabels_[static_cast<int>(BonusId::Bonus3)] = QStringLiteral("Dwa Ruchy");
    bonusLabels_[static_cast<int>(BonusId::Bonus5)] = QStringLiteral("Skasuj");
    bonusLabels_[static_cast<int>(BonusId::Bonus7)] = QStringLiteral(" Usuń   ");
    bonusLabels_[static_cast<int>(BonusId::Bonus9)] = QStringLiteral("Cofnij Ruch");
}

void Engine::setUpBoard() {
    handleInput([this] {
        spawnChecks_ = false;
        Nastepne();
        Nowe();
        spawnChecks_ = true;
        clicksAllowed_ = true;
    });
}

void Engine::setBonusLabel(BonusId id, const QString& caption) {
    bonusLabels_[static_cast<int>(id)] = caption;
}

void Engine::setBonusCaption(BonusId id, const QString& caption) {
    bonusRef(id).caption = caption;
}

void Engine::SpeedButtonMouseDown() {
    handleInput([this] { KPlaySound(QStringLiteral("SoundClick"), false); }, Runs);
}

void Engine::Bonus5MouseDown() {
    handleInput([this] { KPlaySound(QStringLiteral("SoundClickBonus")); }, Runs);
}

void Engine::SuperBonusMouseDown() {
    handleInput([this] { KPlaySound(QStringLiteral("SoundBonus")); }, Runs);
}

// A new game does not wait for a moving ball: the ball belongs to the old game.
void Engine::BRestartClick() {
    handleInput([this] { Restart(); }, Runs);
}

void Engine::BHideClick() {
    handleInput([this] { emit hideRequested(); }, Runs);
}

// The window closes in its turn; closing stores what the bonuses clicked before it did.
void Engine::BCloseClick() {
    handleInput([this] { emit closeRequested(); }, Runs);
}

// The switch takes its turn with the clicks: those that came before it still sound as they did.
void Engine::setBSoundChecked(bool checked) {
    handleInput([this, checked] { bSound_ = checked; }, Runs);
}

void Engine::handleInput(std::function<void()> handler, Scheduler::WhileMoving whileMoving) {
    scheduler_.input(std::move(handler), whileMoving);
    emit changed();
}

bool Engine::inputHeld() const {
    return scheduler_.inputHeld();
}

void Engine::processDue() {
    if (scheduler_.runDue()) {
        emit changed();
    }
}

void Engine::onTick(TimerId id) {
    switch (id) {
    case TimerId::Timer1:
        Timer1Timer();
        break;
    case TimerId::Timer4:
        Timer4Timer();
        break;
    case TimerId::Timer2:
    case TimerId::Timer3:
    case TimerId::Timer5:
        countdown(id);
        break;
    }
}

// A synchronous sound keeps the game waiting: the running handler goes on after it, and so
// does everything after the handler.
void Engine::KPlaySound(const QString& name, bool synchronous) {
    if (!bSound_) {
        return;
    }
    const int lengthMs = sounds_.play(name, synchronous);
    if (synchronous) {
        scheduler_.wait(lengthMs);
    }
}

void Engine::setScore(int score) {
    punktyTag_ = score;
    punktyCaption_ = QString::number(score);
    Kursor_Na_Wynik();
}

void Engine::Kursor_Na_Wynik() {
    lista_.Kursor_Na_Wynik(punktyTag_);
    emit scoreChanged();
}

// A cell shown anew no longer waits for the vanish step, which would take its new ball.
void Engine::showCell(int n, int code) {
    CellButton& b = cells_[n - 1];
    b.tag = code;
    b.glyph = code;
    b.flat = false;
}

void Engine::showPreview(int place, int code) {
    preview_[place - 1].tag = code;
    preview_[place - 1].glyph = code;
}

void Engine::pressOnly(int n) {
    releaseAll();
    cells_[n - 1].down = true;
}

void Engine::releaseAll() {
    for (CellButton& b : cells_) {
        b.down = false;
    }
}

int Engine::countEmpty(int limit) const {
    int count = 0;
    for (const CellButton& b : cells_) {
        if (b.tag == Empty && ++count == limit) {
            break;
        }
    }
    return count;
}

void Engine::Uzup_Tab() {
    workGrid_.clear();
    for (int n = 1; n <= CellCount; ++n) {
        if (cells_[n - 1].tag > 0) {
            workGrid_.set(cellX(n), cellY(n), cells_[n - 1].tag);
        }
    }
    planner_.clearPath();
}

// Ends the game and starts the next one at once; a score for the table goes to the entry window,
// which stays open over the new game.
void Engine::Restart() {
    // A ball still on its way belongs to the old game; the bonuses that waited for it take
    // effect in the old game before it ends.
    scheduler_.stop(TimerId::Timer1);
    outcomePending_ = false;
    clicksAllowed_ = true;
    kulkaAnim_.visible = false;
    const bool entryOpened = lista_.scoreQualifies;
    if (entryOpened) {
        pendingScore_ = punktyTag_;
        // The flag is used up: a later restart with no score changed in between has nothing to
        // enter.
        lista_.scoreQualifies = false;
        emit scoreEntryRequested(pendingScore_);
    }
    lista_.clearMarker();
    // A cell still waiting for the vanish step is emptied now, so the step cannot take a ball
    // of the new game with it.
    for (CellButton& b : cells_) {
        b = CellButton{};
    }
    withdrawBonuses();
    bonusRef(BonusId::Bonus5).flat = false;
    for (TimerId id : {TimerId::Timer2, TimerId::Timer3, TimerId::Timer5}) {
        scheduler_.tag(id) = 0;
    }
    punktyTag_ = 0;
    punktyCaption_ = QStringLiteral("0");
    spawnChecks_ = false;
    Nastepne();
    Nowe();
    spawnChecks_ = true;
    if (entryOpened) {
        punktyCaption_ = QString::number(pendingScore_);
    }
}

} // namespace gomki
