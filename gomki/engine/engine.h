// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the engine is driven
//
// The engine holds the whole game of gomki without a window: the 81 cells, the preview, the
// score, the selection marker, the timers and every rule. The main window draws what the
// state queries below return and forwards its input to the entry points; it never changes
// the game itself.
//
// - Input (a mouse-down, a click on a cell or a bonus, the shell's buttons) enters through the
//   entry points, and the engine's Scheduler decides when it runs: at once, or, while a
//   synchronous sound still holds the game, when the sound and the input before it are done.
//   Input and timer ticks are handled one at a time, in the order they happened.
// - Time comes from the Clock. The five timers (Timer1 the 60 ms move animation, Timer4 the
//   400 ms vanish step, Timer2, Timer3 and Timer5 the bonus countdowns) are plain data: after
//   every entry point the window asks msUntilNextEvent() and calls processDue() when that time
//   has passed (one single-shot QTimer serves). Tests use a manual clock.
// - Sounds go out through the SoundPlayer, only while BSound is checked. A synchronous sound
//   holds back clicks and ticks for its length; a timer started after it counts from its end.
// - While a ball moves, nothing else changes the game: a bonus clicked meanwhile takes effect,
//   in the order of the clicks, as soon as the ball has landed and before the move's line test
//   and placing; the countdowns tick on once the move is done (the Scheduler's rule).
// - Every entry point emits changed() once it has run, so the window repaints and reschedules;
//   scoreChanged() follows every write of the score (the high-score marker follows it).

#include "cells.h"
#include "gamerecord.h"
#include "grants.h"
#include "route.h"
#include "scheduler.h"
#include "scoretable.h"
#include "services.h"
#include "workgrid.h"

#include <QObject>
#include <QString>

#include <array>
#include <deque>
#include <functional>

namespace gomki {

// A board cell or a preview place as the window shows it.
struct CellButton {
    int tag = 0;           // colour code: 0 empty, 1 to 7 a colour, 8 black
    int glyph = NoPicture; // picture shown: NoPicture, or the code of a picture (0 grey tile)
    bool down = false;     // pressed: holds the selected ball
    bool flat = false;     // cleared, waiting for the vanish step (old picture still shown)
};

struct BonusButton {
    bool enabled = false;
    bool flat = false;     // the delete bonus is armed
    bool showHint = false; // its hint is shown; a grant switches it on for good
    int tag = 0;
    QString caption = QStringLiteral("???");
    int glyph = NoPicture;
};

// The selection marker: visible while a ball is selected; tag is the selected cell's number;
// left and top are its position inside the board (design pixels).
struct Marker {
    bool visible = false;
    int tag = 0;
    int left = 0;
    int top = 0;
};

class Engine : public QObject {
    Q_OBJECT

public:
    Engine(Clock& clock, Random& random, SoundPlayer& sounds, Registry& registry, Browser& browser,
           QObject* parent = nullptr);

    // Sets up the opening position: the first preview and its three balls on the board.
    void setUpBoard();
    // Loads the high-score table and then the stored game, if one is stored and intact.
    void loadStored();

    // Replaces the game by a stored one; a stored game comes back without selection, without a
    // moving ball and without a pending vanish step.
    void restore(const GameRecord& record);
    GameRecord record() const;

    // The captions of the hidden labels LBonus1 to LBonus9 (a language file may have replaced
    // them), which a bonus button takes when it is earned.
    void setBonusLabel(BonusId id, const QString& caption);
    // The caption a bonus button shows until it is first earned.
    void setBonusCaption(BonusId id, const QString& caption);

    // Input entry points.
    void SpeedButtonMouseDown(); // mouse-down on a cell, BHide, BRestart, BClose, Panel1, ProImage1
    void Bonus5MouseDown();      // mouse-down on Bonus1, 2, 3, 5, 7 or 9
    void SuperBonusMouseDown();
    void SpeedButtonClick(int n); // click on cell n (1 to 81)
    // A bonus that is not available ignores its click, as its disabled button would.
    void Bonus1Click();
    void Bonus2Click();
    void Bonus3Click();
    void Bonus5Click();
    void Bonus7Click();
    void Bonus9Click();
    void SuperBonusClick();
    void BRestartClick();
    void BHideClick();
    void BCloseClick();
    void BSendClick();
    void setBSoundChecked(bool checked);
    // The main window closes: the game is stored.
    void FormClose();
    // Input is held back behind a sound; a close asked for now must wait its turn after it.
    bool inputHeld() const;
    // The score entry is confirmed with the name and country typed; the pending score goes into
    // the table.
    void confirmScoreEntry(const QString& name, const QString& country);

    // Time.
    void processDue();
    int msUntilNextEvent() const { return scheduler_.msUntilNextEvent(); }

    // State queries.
    const CellButton& cell(int n) const { return cells_[n - 1]; }
    const CellButton& KNowy(int place) const { return preview_[place - 1]; }
    int score() const { return punktyTag_; }
    const QString& punktyCaption() const { return punktyCaption_; }
    const Marker& KulkaAnim() const { return kulkaAnim_; }
    bool clicksAllowed() const { return clicksAllowed_; }
    const BonusButton& bonus(BonusId id) const { return bonuses_[static_cast<int>(id)]; }
    const GameTimer& timer(TimerId id) const { return scheduler_.timer(id); }
    const UndoSnapshot& undoSnapshot() const { return undo_; }
    const ScoreTable& Lista() const { return lista_; }
    bool bSendEnabled() const { return bSendEnabled_; }

signals:
    void changed();
    // Follows every write of the score: the high-score marker follows it.
    void scoreChanged();
    // The boss key and the close button, in their turn.
    void hideRequested();
    void closeRequested();
    // A game ended with a score for the table: the entry window opens for it.
    void scoreEntryRequested(qint32 score);
    // The store could not be written; said once per run.
    void storeFailed();

private:
    // Event handling (engine.cpp).
    void handleInput(std::function<void()> handler,
                     Scheduler::WhileMoving whileMoving = Scheduler::WhileMoving::Waits);
    void onTick(TimerId id);
    void KPlaySound(const QString& name, bool synchronous = true);
    void setScore(int score);
    void Kursor_Na_Wynik();
    void Restart();
    void storeGame();
    void restoreGame(const GameRecord& record);
    void Zapisz_Wynik(const QString& name, const QString& country);
    void written(bool ok);

    // The board (engine.cpp).
    CellButton& button(int x, int y) { return cells_[cellNumber(x, y) - 1]; }
    BonusButton& bonusRef(BonusId id) { return bonuses_[static_cast<int>(id)]; }
    void showCell(int n, int code);
    void showPreview(int place, int code);
    void pressOnly(int n);
    void releaseAll();
    int countEmpty(int limit) const;
    void Uzup_Tab();

    // Moves (moves.cpp).
    void select(int n);
    bool Ruch(int from, int to);
    void Timer1Timer();
    void kulka_do(int x, int y);

    // Lines (lines.cpp).
    bool Trafiony(int x, int y, int c);
    int clearRuns(int x, int y, int c, int threshold);
    void Kulka_Trafiona(int x, int y);
    void Timer4Timer();

    // Spawning (spawning.cpp).
    void Nowe();
    void Nastepne();
    int chooseSpawnCell(int code);

    // Bonuses (bonuses.cpp).
    void grant(BonusId id);
    void deleteClick(int n);
    void clearCell(CellButton& b);
    void countdown(TimerId id);
    void showDeleteCharges();
    BonusState bonusState() const;
    void withdrawBonuses();
    enum class GiveBack { Undo, Restore };
    void giveBack(const BonusState& state, GiveBack how);

    // Undo (undo.cpp).
    void ZapiszCofnij();
    void undo();

    Clock& clock_;
    Random& random_;
    SoundPlayer& sounds_;
    Registry& registry_;
    Browser& browser_;
    Scheduler scheduler_;

    std::array<CellButton, CellCount> cells_{};
    std::array<CellButton, 3> preview_{};
    std::array<BonusButton, 10> bonuses_{};
    std::array<QString, 10> bonusLabels_;
    Marker kulkaAnim_;
    int punktyTag_ = 0;
    QString punktyCaption_ = QStringLiteral("Punkty");
    bool clicksAllowed_ = false;
    bool spawnChecks_ = false;
    bool bSound_ = true;

    WorkGrid workGrid_;
    RoutePlanner planner_{workGrid_};
    int lastX_ = 0;
    int lastY_ = 0;
    int moveColour_ = 0;
    // The ball has landed and its line test and placing are still to come; a new game, a
    // restored one or an undo before them takes the move away.
    bool outcomePending_ = false;
    QString selectedName_;
    UndoSnapshot undo_;

    ScoreTable lista_;
    bool bSendEnabled_ = false;
    qint32 pendingScore_ = 0; // the score handed to the entry window
    bool storeFailReported_ = false;
};

} // namespace gomki
