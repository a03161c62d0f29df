#pragma once

// How the engine is driven
//
// The engine holds the whole game of gomki without a window: the 81 cells, the preview, the
// score, the selection marker, the timers and every rule. The main window draws what the
// state queries below return and forwards its input to the entry points; it never changes
// the game itself.
//
// - Input (a mouse-down, a click on a cell, the restart button) enters through the entry
//   points. Each one first runs whatever came due (processDue), then handles the input at once
//   or, while a synchronous sound is still holding the game, queues it for the moment the sound
//   ends. Input and timer ticks are handled one at a time, in the order they happened.
// - Time comes from the Clock. The engine's timers (Timer1 the 60 ms move animation, Timer4 the
//   400 ms vanish step, ...) are plain data here: after every entry point the window asks
//   msUntilNextEvent() and calls processDue() when that time has passed (one single-shot QTimer
//   serves). Tests use a manual clock and call processDue() after moving it.
// - Sounds go out through the SoundPlayer, only while BSound is checked. A synchronous sound
//   holds back clicks and ticks for its length; a timer started after it counts from its end.
// - Every entry point emits changed() once it has run, so the window repaints and reschedules;
//   scoreChanged() follows every write of the score (the high-score marker follows it).

#include "cells.h"
#include "route.h"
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
    bool flat = false;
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

struct GameTimer {
    bool enabled = false;
    int tag = 0;
    qint64 dueMs = 0; // when the next tick comes, while enabled
};

enum class TimerId { Timer1, Timer2, Timer3, Timer4, Timer5 };

enum class BonusId {
    Bonus1,
    Bonus2,
    Bonus3,
    Bonus4,
    Bonus5,
    Bonus6,
    Bonus7,
    Bonus8,
    Bonus9,
    SuperBonus
};

class Engine : public QObject {
    Q_OBJECT

public:
    Engine(Clock& clock, Random& random, SoundPlayer& sounds, QObject* parent = nullptr);

    // Sets up the opening position: the first preview and its three balls on the board.
    void setUpBoard();

    // Input entry points.
    void SpeedButtonMouseDown(); // mouse-down on a cell, BHide, BRestart, BClose, Panel1, ProImage1
    void SpeedButtonClick(int n); // click on cell n (1 to 81)
    void BRestartClick();
    void setBSoundChecked(bool checked);

    // Time.
    void processDue();
    int msUntilNextEvent() const; // -1 when nothing is pending

    // State queries.
    const CellButton& cell(int n) const { return cells_[n - 1]; }
    const CellButton& KNowy(int place) const { return preview_[place - 1]; }
    int score() const { return punktyTag_; }
    const QString& punktyCaption() const { return punktyCaption_; }
    const Marker& KulkaAnim() const { return kulkaAnim_; }
    bool clicksAllowed() const { return clicksAllowed_; }
    const BonusButton& bonus(BonusId id) const { return bonuses_[static_cast<int>(id)]; }
    const GameTimer& timer(TimerId id) const { return timers_[static_cast<int>(id)]; }

    // Direct state changes, for restoring a position (and for tests): put code in cell n and
    // show it; fill preview place 1 to 3; run or stop a timer with the given tag.
    void setCell(int n, int code);
    void setPreview(int place, int code);
    void setTimer(TimerId id, bool enabled, int tag);

signals:
    void changed();
    void scoreChanged();

private:
    // Event handling (engine.cpp).
    void handleInput(std::function<void()> handler);
    bool runNextDue(qint64 nowMs);
    void startTimer(TimerId id);
    void stopTimer(TimerId id);
    GameTimer& timerRef(TimerId id) { return timers_[static_cast<int>(id)]; }
    void KPlaySound(const QString& name, bool synchronous = true);
    void setScore(int score);
    void Restart();

    // The board (engine.cpp).
    CellButton& button(int x, int y) { return cells_[cellNumber(x, y) - 1]; }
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

    Clock& clock_;
    Random& random_;
    SoundPlayer& sounds_;

    std::array<CellButton, CellCount> cells_{};
    std::array<CellButton, 3> preview_{};
    std::array<BonusButton, 10> bonuses_{};
    std::array<GameTimer, 5> timers_{};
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
    QString selectedName_;

    std::deque<std::function<void()>> held_; // input that came while a synchronous sound played
    qint64 handlerMs_ = 0;                   // the time the running handler has reached
    qint64 holdUntilMs_ = 0;                 // no event is handled before this
};

} // namespace gomki
