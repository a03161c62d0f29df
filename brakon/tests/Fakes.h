// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Commands.h"
#include "Game.h"
#include "ScoresFile.h"
#include "SeriesFile.h"

#include <QList>
#include <QMap>
#include <QSet>

struct FakeClock : Clock {
    quint32 ticks = 1000;
    bool running = false;
    quint32 tickCount() override { return ticks++; }
    void startTimer1() override { running = true; }
    void stopTimer1() override { running = false; }
};

// Scripted values first; after each seed, unscripted draws count 0, 1, 2 ... so an unscripted
// code is 1, 2, 3, 4.
struct ScriptedRandom : Random {
    QList<int> script;
    int counter = 0;
    void seed(quint32) override { counter = 0; }
    int next() override { return script.isEmpty() ? counter++ : script.takeFirst(); }
};

struct FakeSound : Sound {
    int beeps = 0;
    void beep() override { ++beeps; }
};

struct FakeStorage : Storage {
    QMap<QString, QByteArray> files;
    QSet<QString> unwritable;
    QSet<QString> unreadable;
    bool full = false; // a full disk: no write succeeds
    FileRead read(const QString& path, qint64 limit) override {
        if (unreadable.contains(path) || files.value(path).size() > limit)
            return {FileRead::Unreadable, {}};
        if (!files.contains(path))
            return {FileRead::Missing, {}};
        return {FileRead::Read, files[path]};
    }
    bool write(const QString& path, const QByteArray& bytes) override {
        if (path.isEmpty() || full || unwritable.contains(path))
            return false;
        files[path] = bytes;
        return true;
    }
};

struct Message {
    QString text;
    QString caption;
    Icon icon;
};

struct FakeDialogs : Dialogs {
    QList<Message> messages;
    std::function<void(const Message&)> onMessage;
    bool answer = true;
    QList<SeriesRecord> records;
    std::function<void(const std::function<bool()>&)> onBetweenGames;
    QString typedName;
    int namesAsked = 0;
    QList<ScoreTables> shownTables;
    std::function<void()> onBestScores;
    QString openName;
    QString saveName;

    void message(const QString& text, const QString& caption, Icon icon) override {
        messages.append({text, caption, icon});
        if (onMessage)
            onMessage(messages.last());
    }
    bool confirm(const QString&, const QString&) override { return answer; }
    void betweenGames(const SeriesRecord& record, const std::function<bool()>& save) override {
        records.append(record);
        if (onBetweenGames)
            onBetweenGames(save);
    }
    QString askName() override {
        ++namesAsked;
        return typedName;
    }
    void showBestScores(const ScoreTables& tables) override {
        shownTables.append(tables);
        if (onBestScores)
            onBestScores();
    }
    QString askOpenSeriesName() override { return openName; }
    QString askSaveSeriesName() override { return saveName; }
};

struct FakeWindow : Window {
    bool destroyed = false;
    int lineHeight() override { return 16; }
    void stateChanged() override {}
    void closeConfirmed() override { destroyed = true; }
};

// A game with every outside service faked, created as the program creates it.
struct Rig {
    FakeClock clock;
    ScriptedRandom random;
    FakeSound sound;
    FakeStorage storage;
    FakeDialogs dialogs;
    FakeWindow window;
    Game game;

    explicit Rig(const ProgramFolder& folder = {QStringLiteral("/prog"), false},
                 const QStringList& arguments = {QStringLiteral("brakon")},
                 const QMap<QString, QByteArray>& files = {})
        : Rig(folder, arguments, files, nullptr, CodePage::windows1250()) {}
    // A game in "/prog" whose storage holds the given files, started with the given arguments
    // after the program's name.
    static Rig withFiles(const QMap<QString, QByteArray>& files,
                         const QStringList& arguments = {}) {
        return Rig({QStringLiteral("/prog"), false},
                   QStringList{QStringLiteral("brakon")} + arguments, files, nullptr,
                   CodePage::windows1250());
    }
    // A game on real files through the given storage.
    Rig(const ProgramFolder& folder, Storage& real)
        : Rig(folder, {QStringLiteral("brakon")}, {}, &real, CodePage::windows1250()) {}
    // A game on a platform without a converter for the scores file's code page.
    explicit Rig(std::nullopt_t noCodePage)
        : Rig({QStringLiteral("/prog"), false}, {QStringLiteral("brakon")}, {}, nullptr,
              noCodePage) {}
    Rig& create() {
        game.create();
        return *this;
    }

    // Sets the open row through the colour pop-up and presses its OK button.
    void guess(const Row& colours) {
        const int row = game.state().row;
        for (int c = 0; c < Columns; ++c)
            game.popupCommand(4 * row + c + 1, Command::FirstPopupColour - 1 + colours[c],
                              game.gamesStarted());
        game.command(Command::FirstOk + row);
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            game.clockTick();
    }

private:
    Rig(const ProgramFolder& folder, const QStringList& arguments,
        const QMap<QString, QByteArray>& files, Storage* real, std::optional<CodePage> codePage)
        : game({clock, random, sound, real ? *real : storage, dialogs, window}, folder, arguments,
               std::move(codePage)) {
        storage.files = files;
    }
};

// The code page of the scores file; a platform without its converter fails here.
inline const CodePage& cp1250() {
    static const CodePage page = CodePage::windows1250().value();
    return page;
}

inline const Row Code{1, 2, 3, 4}; // what an unscripted draw gives

inline const QString SettingsPath = QStringLiteral("/prog/ustawienia.cfg");
inline const QString ScoresPath = QStringLiteral("/prog/wyniki.dat");
