// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

struct ScoreTables;
struct SeriesRecord;

// The outside services the game uses. The program serves them with Qt; tests serve them with
// fakes they can drive exactly.

class Clock {
public:
    virtual ~Clock() = default;
    virtual quint32 tickCount() = 0; // milliseconds, seeds the code generator
    virtual void startTimer1() = 0;  // the game clock's one-second tick; restarts a running one
    virtual void stopTimer1() = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual void seed(quint32 value) = 0;
    virtual int next() = 0; // 0..32767
};

class Sound {
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
};

// What reading a file found: its bytes, no file at all, or something that is not a file the
// program could have written (a folder, a device, a pipe, a file it may not read, or one larger
// than the limit).
struct FileRead {
    enum Status { Read, Missing, Unreadable };
    Status status = Missing;
    QByteArray bytes;
};

class Storage {
public:
    virtual ~Storage() = default;
    // The whole file, if it is a regular file of at most limit bytes. Never waits for data.
    virtual FileRead read(const QString& path, qint64 limit) = 0;
    // Writes the file whole or not at all, even when the program is killed while writing;
    // false when it was not written (a full disk, a folder that may not be written, no name),
    // and the file holds what it held before.
    virtual bool write(const QString& path, const QByteArray& bytes) = 0;
};

enum class Icon { None, Information, Warning, Error };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const QString& text, const QString& caption, Icon icon) = 0;
    virtual bool confirm(const QString& text, const QString& caption) = 0;
    // Between two games of a series; save asks for a file and answers whether one was written,
    // and only then may the dialog close by itself.
    virtual void betweenGames(const SeriesRecord& record, const std::function<bool()>& save) = 0;
    virtual QString askName() = 0;
    virtual void showBestScores(const ScoreTables& tables) = 0;
    virtual QString askOpenSeriesName() = 0; // empty when cancelled
    virtual QString askSaveSeriesName() = 0; // empty when cancelled
};

class Window {
public:
    virtual ~Window() = default;
    virtual int lineHeight() = 0;    // text height plus external leading of the window's font
    virtual void stateChanged() = 0; // sync the controls and repaint
    virtual void closeConfirmed() = 0;
};

struct Ports {
    Clock& clock;
    Random& random;
    Sound& sound;
    Storage& storage;
    Dialogs& dialogs;
    Window& window;
};
