// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CodePage.h"
#include "GameSettings.h"
#include "GameState.h"
#include "Ports.h"
#include "ProgramFolder.h"

#include <QSet>
#include <QStringList>
#include <QVariant>
#include <set>

struct SeriesRecord;

// The whole game behind the main window: commands arrive by their numeric IDs, one at a time,
// and every change is announced to the window, which draws the state.
class Game {
public:
    // codePage: that of the scores file; without one, the best scores are neither read nor
    // written.
    Game(const Ports& ports, const ProgramFolder& folder, const QStringList& arguments,
         std::optional<CodePage> codePage = CodePage::windows1250());

    // The main window's creation: the one-time initialisation and the first game start.
    void create();
    // param: keep-series (0/1) for a new game, the file name for loading a series by name.
    void command(int id, const QVariant& param = {});
    // A colour chosen in the pop-up of a square that was opened during the given game (see
    // gamesStarted); a choice made for a game that has ended since is dropped.
    void popupCommand(int squareId, int commandId, int game);
    // Timer 1, once a second while it runs.
    void clockTick();

    const GameState& state() const { return m_state; }
    const GameSettings& settings() const { return m_settings; }
    bool isChecked(int id) const { return m_checked.contains(id); }
    bool isGreyed(int id) const { return m_greyed.contains(id); }
    bool squareShown(int squareId) const;
    bool okShown(int row) const;
    bool popupAllowed(int squareId) const;
    // A square of the row open for input, the one the player sets now.
    bool inOpenRow(int squareId) const;
    // Counts the games started in this run; the number of the game in progress.
    int gamesStarted() const { return m_gamesStarted; }
    QString settingsPath() const;
    QString scoresPath() const;

private:
    // The kinds of file the game writes.
    enum class Kept { Settings, Scores, Series };

    // A file the program keeps: where it is written, or else where the program folder that
    // cannot be written holds it.
    FileRead readKept(const QString& path, qint64 limit);
    // Writes a file whole or leaves the old one; the first failure of each kind is told.
    bool write(Kept kind, const QString& path, const QByteArray& bytes);
    void oneTimeInitialisation();
    void gameStart(bool creating);
    void newGame(bool keepSeries);
    void drawCode();
    void clearBoard();
    void squareClicked(int id);
    void okPressed(int id);
    void reveal();
    void gameWon();
    void setMode(int id);
    void setColourCount(int id);
    void setTryCount(int id);
    void setShape(int id);
    void toggleRepeats();
    void saveSettings();
    void showBestScores(int score, bool singleTable, bool cheatUsed);
    bool saveSeries(const SeriesRecord& record);
    void loadSeries(const QString& path);
    void requestClose();
    void moveCheck(int from, int to);

    Clock& m_clock;
    Random& m_random;
    Sound& m_sound;
    Storage& m_storage;
    Dialogs& m_dialogs;
    Window& m_window;
    ProgramFolder m_folder;
    QStringList m_arguments;
    std::optional<CodePage> m_codePage;
    bool m_argumentLoaded = false;
    int m_gamesStarted = 0;
    GameState m_state;
    GameSettings m_settings;
    QSet<int> m_checked;
    QSet<int> m_greyed;
    std::set<Kept> m_failuresTold;
};
