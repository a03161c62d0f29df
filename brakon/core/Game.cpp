// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include "Commands.h"
#include "Evaluation.h"
#include "ScoresFile.h"
#include "SeriesFile.h"
#include "SettingsFile.h"
#include "Texts.h"

#include <QDir>
#include <QFileInfo>

namespace {
// gameWon keeps a series going only while gameNumber is below this, so game 10 goes to the best
// scores.
constexpr int SeriesLength = 10;
// A larger scores file reads as Unreadable, and only placeholder tables are shown, with nothing
// written.
constexpr qint64 ScoresFileLimit = 64 * 1024;

// Gives the menu command of a mode, so that moveCheck can take the check off the old mode.
int modeId(Mode mode) {
    switch (mode) {
    case Mode::Training:
        return Command::Training;
    case Mode::SingleGame:
        return Command::SingleGame;
    case Mode::Series:
        break;
    }
    return Command::Series;
}

bool between(int id, int first, int last) {
    return id >= first && id <= last;
}

// A series total comes from a saved file and may be any 32-bit value; sums wrap around as the
// file's 32-bit integers do instead of overflowing.
int add32(int a, int b) {
    // Unsigned addition wraps defined: 2147483647 + 1 gives -2147483648 instead of signed
    // overflow.
    return static_cast<qint32>(static_cast<quint32>(a) + static_cast<quint32>(b));
}
} // namespace

// The ports are held by reference and must outlive the Game; the folder, arguments and code page
// are kept as members.
Game::Game(const Ports& ports, const ProgramFolder& folder, const QStringList& arguments,
           std::optional<CodePage> codePage)
    : m_clock(ports.clock), m_random(ports.random), m_sound(ports.sound), m_storage(ports.storage),
      m_dialogs(ports.dialogs), m_window(ports.window), m_folder(folder), m_arguments(arguments),
      m_codePage(std::move(codePage)) {}

QString Game::settingsPath() const {
    return QDir(m_folder.path).filePath(QStringLiteral("ustawienia.cfg"));
}

QString Game::scoresPath() const {
    return QDir(m_folder.path).filePath(QStringLiteral("wyniki.dat"));
}

// Only a Missing file falls back to the read-only folder, under the same file name. An Unreadable
// file at the writable path is returned as it is, not hidden by the other copy.
FileRead Game::readKept(const QString& path, qint64 limit) {
    FileRead read = m_storage.read(path, limit);
    if (read.status == FileRead::Missing && !m_folder.readOnlyPath.isEmpty())
        read =
            m_storage.read(QDir(m_folder.readOnlyPath).filePath(QFileInfo(path).fileName()), limit);
    return read;
}

// The game goes on without the file, which keeps what it held; the player learns it once for
// each kind of file, however often that is written again.
bool Game::write(Kept kind, const QString& path, const QByteArray& bytes) {
    if (m_storage.write(path, bytes))
        return true;
    // insert's second is false when this kind was told before: later failures stay silent but
    // still return false.
    if (!m_failuresTold.insert(kind).second)
        return false;
    if (kind == Kept::Settings)
        m_dialogs.message(Texts::CannotSaveSettings, Texts::SettingsCaption, Icon::Warning);
    else if (kind == Kept::Scores)
        m_dialogs.message(Texts::CannotSaveScores, Texts::BestScoresCaption, Icon::Warning);
    else
        m_dialogs.message(Texts::CannotSaveSeries, Texts::SaveSeriesCaption, Icon::Warning);
    return false;
}

// The game must be started before the window is told, so the first paint sees a drawn code and a
// set clock.
void Game::create() {
    gameStart(true);
    m_window.stateChanged();
}

// The ID ranges do not overlap, so the order of tests is free; an ID matching none, such as one
// from an unknown menu item, is ignored.
void Game::command(int id, const QVariant& param) {
    if (between(id, Command::FirstSquare, Command::LastSquare))
        squareClicked(id);
    else if (between(id, Command::FirstOk, Command::LastOk))
        okPressed(id);
    else if (id == Command::LoadSeriesFile)
        loadSeries(param.toString());
    else if (id == Command::NewGame)
        newGame(param.toInt() == 1);
    else if (id == Command::Close)
        requestClose();
    else if (id == Command::HowToPlay)
        m_dialogs.message(Texts::HowToPlay, Texts::HowToPlayCaption, Icon::None);
    else if (between(id, Command::FirstTryCount, Command::LastTryCount))
        setTryCount(id);
    else if (id == Command::About)
        m_dialogs.message(Texts::About, Texts::AboutCaption, Icon::Information);
    else if (id == Command::SaveSettings)
        saveSettings();
    else if (between(id, Command::FirstColourCount, Command::LastColourCount))
        setColourCount(id);
    else if (id == Command::BestScores)
        showBestScores(0, true, false);
    else if (id == Command::Reveal)
        reveal();
    else if (id == Command::Repeats)
        toggleRepeats();
    else if (between(id, Command::FirstShape, Command::LastShape))
        setShape(id);
    else if (between(id, Command::Training, Command::Series))
        setMode(id);
    else if (id == Command::LoadSeries)
        loadSeries(m_dialogs.askOpenSeriesName());
}

bool Game::squareShown(int squareId) const {
    // Square 9 lies in row (9 - 1) / 4 = 2: it is shown once play has reached row 2, and only if
    // there are more than 2 tries.
    const int row = (squareId - 1) / Columns;
    return row < m_settings.tryCount && row <= m_state.row;
}

bool Game::okShown(int row) const {
    return row == m_state.row && row < m_settings.tryCount;
}

bool Game::inOpenRow(int squareId) const {
    return (squareId - 1) / Columns == m_state.row && m_state.row < m_settings.tryCount;
}

bool Game::popupAllowed(int squareId) const {
    // squareShown allows no row past the open one, so together only the open row's squares get a
    // pop-up.
    return squareShown(squareId) && (squareId - 1) / Columns >= m_state.row;
}

// ---- game start and new game

void Game::oneTimeInitialisation() {
    // Cleared so that the first gameStart loads a series named on the command line.
    m_argumentLoaded = false;
    if (m_folder.readOnlyMedium) {
        m_dialogs.message(Texts::ReadOnlyMedium, Texts::ReadOnlyMediumCaption, Icon::Warning);
        // These menu items are greyed: saveSettings and showBestScores both leave the files alone
        // on such a medium.
        m_greyed = {Command::BestScores, Command::SaveSettings};
    }
    // The defaults stand when the file is unreadable or on a read-only medium; a missing file is
    // written from them.
    m_settings = GameSettings{};
    if (!m_folder.readOnlyMedium) {
        // Only a missing file is made; one that cannot be read is left as it is.
        const FileRead read = readKept(settingsPath(), SettingsFileLimit);
        if (read.status == FileRead::Read)
            decodeSettings(read.bytes, m_settings);
        else if (read.status == FileRead::Missing)
            write(Kept::Settings, settingsPath(), encodeSettings(m_settings));
    }
    // The menu checks are rebuilt from the settings just read; SingleGame is checked because
    // gameStart forces that mode on creation.
    m_checked.clear();
    if (m_settings.repeatsAllowed)
        m_checked.insert(Command::Repeats);
    m_checked.insert(Command::shapeId(m_settings.shape));
    m_checked.insert(Command::colourCountId(m_settings.colourCount));
    m_checked.insert(Command::tryCountId(m_settings.tryCount));
    m_checked.insert(Command::SingleGame);
}

void Game::gameStart(bool creating) {
    // Every start changes the number, so a pop-up opened in an earlier game can be told apart and
    // dropped.
    ++m_gamesStarted;
    m_state.cheatUsed = 0;
    m_state.lineHeight = m_window.lineHeight();
    if (creating) {
        oneTimeInitialisation();
        m_settings.mode = Mode::SingleGame;
        m_state.seriesTotal = 0;
        m_state.gameNumber = 1;
    }
    // With 6 colours and 8 tries a game starts at 20·6 - 5·8 + 60 = 140 points; each wrong guess
    // then takes points away.
    m_state.points = 20 * m_settings.colourCount - 5 * m_settings.tryCount + 60;
    drawCode();
    m_state.row = 0;
    m_state.overtime = 0;
    m_state.seconds = 0;
    if (m_settings.mode != Mode::Training) {
        // Training runs no timer and leaves the clock at 0:00; the other modes count down from
        // 2:00.
        m_clock.startTimer1();
        m_state.minutes = 2;
    } else {
        m_state.minutes = 0;
    }
    // Set before the command, because loading a series starts new games of its own, which come
    // back here.
    if (!m_argumentLoaded) {
        m_argumentLoaded = true;
        if (m_arguments.size() > 1)
            command(Command::LoadSeriesFile, m_arguments.at(1));
    }
}

void Game::drawCode() {
    // Reseeded from the tick count at each draw, so that codes differ between games.
    m_random.seed(m_clock.tickCount());
    for (int i = 0; i < Columns; ++i) {
        bool repeated = true;
        while (repeated) {
            // next() % colourCount + 1 yields 1..colourCount. Without repeats, a colour equal to
            // an earlier position is drawn again.
            m_state.code[i] = m_random.next() % m_settings.colourCount + 1;
            repeated = false;
            for (int j = 0; j < i && !m_settings.repeatsAllowed; ++j)
                repeated = repeated || m_state.code[j] == m_state.code[i];
        }
    }
}

void Game::clearBoard() {
    for (int r = 0; r < MaxRows; ++r) {
        m_state.guess[r].fill(1);
        m_state.greens[r] = 0;
        m_state.yellows[r] = 0;
    }
}

void Game::newGame(bool keepSeries) {
    if (!keepSeries) {
        m_state.gameNumber = 1;
        m_state.seriesTotal = 0;
    }
    // gameWon clears this while the best scores are shown; every new game opens input again.
    m_state.inProgress = 1;
    // Training starts no timer, so this stop is what halts the clock when training begins; the
    // other modes restart it in gameStart.
    m_clock.stopTimer1();
    clearBoard();
    gameStart(false);
    m_window.stateChanged();
}

// ---- guesses

void Game::squareClicked(int id) {
    const int row = m_state.row;
    // Row r owns squares 4r+1..4r+4: row 1 takes 5..8. Clicks elsewhere, after the last try, or
    // while input is closed do nothing.
    if (row >= m_settings.tryCount || !(4 * row < id && id < 4 * row + 5) || !m_state.inProgress)
        return;
    int& colour = m_state.guess[row][(id - 1) % Columns];
    // Cycles through 1..colourCount: with 6 colours, a 6 becomes 1.
    colour = colour + 1 > m_settings.colourCount ? 1 : colour + 1;
    m_window.stateChanged();
}

void Game::popupCommand(int squareId, int commandId, int game) {
    // The pop-up carries the game it was opened in; after a new game, or for a colour above the
    // current count, the choice is dropped.
    if (game != m_gamesStarted || !popupAllowed(squareId) ||
        !between(commandId, Command::FirstPopupColour,
                 Command::FirstPopupColour + m_settings.colourCount - 1))
        return;
    // Command 40035 sets colour 1 and 40042 sets colour 8.
    m_state.guess[(squareId - 1) / Columns][(squareId - 1) % Columns] =
        commandId - (Command::FirstPopupColour - 1);
    m_window.stateChanged();
}

void Game::okPressed(int id) {
    const int row = m_state.row;
    // Only the open row's OK counts: row 2 answers to ID 35.
    if (id - Command::FirstOk != row || row >= m_settings.tryCount)
        return;
    // A full match wins before marking, so pointsFor never sees four greens.
    if (m_state.guess[row] == m_state.code) {
        gameWon();
        return;
    }
    const Marks marks = evaluate(m_state.code, m_state.guess[row]);
    m_state.greens[row] = marks.greens;
    m_state.yellows[row] = marks.yellows;
    m_state.points += pointsFor(marks);
    // Once row reaches tryCount, no square, OK or reveal acts until a new game; the clock keeps
    // running.
    ++m_state.row;
    m_window.stateChanged();
}

void Game::reveal() {
    if (m_state.row >= m_settings.tryCount)
        return;
    // The code is only placed in the open row; pressing OK still wins, and cheatUsed marks the
    // name in the scores.
    m_state.guess[m_state.row] = m_state.code;
    m_sound.beep();
    m_state.cheatUsed = 1;
    m_window.stateChanged();
}

// ---- clock and the end of a game

void Game::clockTick() {
    // From 2:00 the clock counts down to 0:01. Reaching 0:00 turns on overtime and shows -0:00,
    // and overtime counts up through -0:59 to -1:00. Past -4:59 the next tick makes minutes -5,
    // which is the time-out.
    GameState& s = m_state;
    if (s.minutes > 0) {
        if (s.seconds == 0) {
            --s.minutes;
            s.seconds = 60;
        }
        --s.seconds;
    } else if (s.minutes < 0) {
        // At -1:59 the seconds go to -1 and minutes to -2, and the increment below makes it -2:00.
        if (s.seconds == 59) {
            s.seconds = -1;
            --s.minutes;
        }
        ++s.seconds;
        if (s.minutes == -5) {
            m_clock.stopTimer1();
            m_dialogs.message(Texts::TimeOut, Texts::TimeOutCaption, Icon::Error);
            newGame(false);
            return;
        }
    } else if (s.overtime && s.seconds == 59) {
        s.minutes = -1;
        s.seconds = 0;
    } else if (s.overtime) {
        ++s.seconds;
    } else {
        --s.seconds;
        if (s.seconds == 0)
            s.overtime = 1;
    }
    m_window.stateChanged();
}

void Game::gameWon() {
    GameState& s = m_state;
    // A win at 1:30 adds 90 points. At -0:20 overtime subtracts 20, and at -2:10 it subtracts 120
    // and then 10.
    s.points += 60 * s.minutes;
    s.points += s.overtime ? -s.seconds : s.seconds;
    // Games 1 to 9 of a series go this way; the tenth, a single game and training go on below.
    if (m_settings.mode == Mode::Series && s.gameNumber < SeriesLength) {
        s.seriesTotal = add32(s.seriesTotal, s.points);
        const SeriesRecord record{s.points,
                                  s.seriesTotal,
                                  s.gameNumber,
                                  m_settings.colourCount,
                                  m_settings.tryCount,
                                  m_settings.repeatsAllowed};
        m_clock.stopTimer1();
        m_window.stateChanged();
        // The save callback holds its own copy of the record, since newGame below resets the state
        // it came from.
        m_dialogs.betweenGames(record, [this, record] { return saveSeries(record); });
        // keep-series leaves gameNumber and seriesTotal alone; the number is raised after the new
        // game has started.
        newGame(true);
        ++s.gameNumber;
        m_window.stateChanged();
        return;
    }
    // Outside a series the total is 0 here; for the tenth game the nine earlier scores are added.
    s.points = add32(s.points, s.seriesTotal);
    // The clock runs on under the dialogs, and a time-out there starts a new game: the score
    // and the cheat are those of the game just won.
    const int score = s.points;
    const bool cheatUsed = s.cheatUsed;
    m_window.stateChanged();
    m_dialogs.message(Texts::Won, Texts::WonCaption, Icon::Information);
    if (m_settings.mode == Mode::Training) {
        newGame(false);
        return;
    }
    // Closes input while the name is asked and the tables are shown.
    s.inProgress = 0;
    showBestScores(score, m_settings.mode != Mode::Series, cheatUsed);
    s.seriesTotal = 0;
    newGame(false);
}

// ---- modes and settings

void Game::moveCheck(int from, int to) {
    m_checked.remove(from);
    m_checked.insert(to);
}

void Game::setMode(int id) {
    moveCheck(modeId(m_settings.mode), id);
    m_settings.mode = id == Command::Training     ? Mode::Training
                      : id == Command::SingleGame ? Mode::SingleGame
                                                  : Mode::Series;
    // A mode change drops any series total; newGame(false) also resets the game number.
    m_state.seriesTotal = 0;
    newGame(false);
}

void Game::setColourCount(int id) {
    moveCheck(Command::colourCountId(m_settings.colourCount), id);
    // ID 40018 sets 40018 - 40012 = 6 colours.
    m_settings.colourCount = id - Command::colourCountId(0);
    newGame(false);
}

void Game::setTryCount(int id) {
    moveCheck(Command::tryCountId(m_settings.tryCount), id);
    // ID 40013 sets 40013 - 40005 = 8 tries.
    m_settings.tryCount = id - Command::tryCountId(0);
    newGame(false);
}

void Game::setShape(int id) {
    moveCheck(Command::shapeId(m_settings.shape), id);
    // Only the drawing changes, so the game goes on without a new start.
    m_settings.shape = id - Command::shapeId(0);
    m_window.stateChanged();
}

void Game::toggleRepeats() {
    if (m_settings.repeatsAllowed)
        m_checked.remove(Command::Repeats);
    else
        m_checked.insert(Command::Repeats);
    m_settings.repeatsAllowed = !m_settings.repeatsAllowed;
    // A new code is drawn, so that it follows the changed rule on repeats.
    newGame(false);
}

void Game::saveSettings() {
    // Greyed only on a read-only medium, where nothing is written.
    if (!m_greyed.contains(Command::SaveSettings))
        write(Kept::Settings, settingsPath(), encodeSettings(m_settings));
}

// ---- best scores

void Game::showBestScores(int score, bool singleTable, bool cheatUsed) {
    // No dialog either: on such a medium the best-scores menu item is greyed.
    if (m_folder.readOnlyMedium)
        return;
    if (!m_codePage) {
        // Names would read wrong and be written lost: the file is left alone.
        m_dialogs.message(Texts::NoCodePage, Texts::BestScoresCaption, Icon::Error);
        return;
    }
    ScoreTables tables;
    const FileRead read = readKept(scoresPath(), ScoresFileLimit);
    if (read.status == FileRead::Read) {
        tables = decodeScores(read.bytes, *m_codePage);
    } else if (read.status == FileRead::Missing &&
               write(Kept::Scores, scoresPath(), encodeScores(defaultScoreTables(), *m_codePage))) {
        // The defaults are shown only once they were written; if that write fails, the
        // placeholders are shown below.
        tables = defaultScoreTables();
    } else {
        // Shown for a file that cannot be read, and for one that is missing and cannot be made;
        // neither is touched.
        m_dialogs.showBestScores(placeholderScoreTables());
        return;
    }
    ScoreTable& table = singleTable ? tables.single : tables.series;
    if (qualifies(table, score)) {
        // A name is asked only when the score enters the table.
        insertScore(table, {tableName(m_dialogs.askName(), cheatUsed, *m_codePage), score});
        // Shown even when it cannot be written: the player has seen the score enter.
        write(Kept::Scores, scoresPath(), encodeScores(tables, *m_codePage));
    }
    m_dialogs.showBestScores(tables);
}

// ---- saved series

bool Game::saveSeries(const SeriesRecord& record) {
    const QString path = m_dialogs.askSaveSeriesName();
    // A cancelled file dialog names no file and is no failure to tell.
    return !path.isEmpty() && write(Kept::Series, path, encodeSeries(record));
}

void Game::loadSeries(const QString& path) {
    // The player names this file, so there is no fallback to the read-only folder; FileStorage
    // reads an empty, cancelled name as Missing.
    const FileRead read = m_storage.read(path, SeriesFileLimit);
    if (read.status == FileRead::Missing)
        return;
    const auto record = decodeSeries(read.bytes);
    if (read.status == FileRead::Unreadable || !record) {
        m_dialogs.message(Texts::NotASeries, Texts::NotASeriesCaption, Icon::Warning);
        return;
    }
    // Each of these commands starts a new game and resets the series. Number and total are
    // therefore set only afterwards, and the final keep-series NewGame starts game gameNumber + 1
    // with the saved total.
    command(Command::Series);
    command(Command::colourCountId(record->colourCount));
    command(Command::tryCountId(record->tryCount));
    // Repeats toggles, so it is sent only when the saved rule differs.
    if (record->repeatsAllowed != m_settings.repeatsAllowed)
        command(Command::Repeats);
    m_state.gameNumber = record->gameNumber + 1;
    m_state.seriesTotal = record->seriesTotal;
    command(Command::NewGame, 1);
}

// ---- closing

void Game::requestClose() {
    if (!m_dialogs.confirm(Texts::ConfirmClose, Texts::ConfirmCloseCaption))
        return;
    // The timer is stopped before the window closes, so no tick arrives during closing.
    m_clock.stopTimer1();
    m_window.closeConfirmed();
}
