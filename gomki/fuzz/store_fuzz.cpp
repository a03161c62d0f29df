// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// A store file of any bytes, read as the game reads it at start. The table read from it, stored
// and read again, is the same table. A stored game read from it holds only balls the game has;
// restored and stored again it reads back as it was restored. A store without an intact game
// leaves the fresh board.

#include "FuzzCheck.h"
#include "engine.h"
#include "fakes.h"
#include "savedgame.h"
#include "settingsregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace gomki;

namespace {

// Each input gets a file of its own: the settings machinery keeps files it has read.
QString storeFile(const QByteArray& bytes) {
    static QTemporaryDir dir;
    static int count = 0;
    const QString path = dir.filePath(QStringLiteral("Gomki%1.ini").arg(++count));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

void checkTable(const Registry& registry) {
    ScoreTable table;
    const bool recordStored = table.load(registry);
    MemoryRegistry again;
    again.write(QString(), table.values());
    if (recordStored) {
        again.write(QString(), {{QStringLiteral("WWWScore"), QByteArray("x")}});
    }
    ScoreTable reread;
    FUZZ_CHECK(reread.load(again) == recordStored);
    for (int place = 1; place <= ScoreTable::Places; ++place) {
        FUZZ_CHECK(reread.row(place).name == table.row(place).name);
        FUZZ_CHECK(reread.row(place).score == table.row(place).score);
        FUZZ_CHECK(table.row(place).scoreText().size() >= 7);
    }
}

// The start of the game on this store: the fresh board, then what the store holds.
void checkGame(Registry& registry) {
    ManualClock clock;
    ScriptedRandom random;
    RecordingSounds sounds;
    RecordingBrowser browser;
    Engine engine(clock, random, sounds, registry, browser);
    engine.setUpBoard();
    const GameRecord fresh = engine.record();
    engine.loadStored();
    const GameRecord started = engine.record();

    const std::optional<GameRecord> stored = savedgame::read(registry);
    if (!stored) {
        FUZZ_CHECK(started == fresh);
        return;
    }
    for (const auto* codes : {&stored->board, &stored->undo.undoBoard}) {
        for (int code : *codes) {
            FUZZ_CHECK(code >= Empty && code <= Black);
        }
    }
    FUZZ_CHECK(started.board == stored->board);
    FUZZ_CHECK(started.preview == stored->preview);
    FUZZ_CHECK(started.score == stored->score);
    FUZZ_CHECK(started.undo == stored->undo);

    MemoryRegistry again;
    again.write(savedgame::Key, savedgame::values(started));
    const std::optional<GameRecord> reread = savedgame::read(again);
    FUZZ_CHECK(reread && *reread == started);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = storeFile(bytes);
    {
        SettingsRegistry registry(path);
        checkTable(registry);
        checkGame(registry);
    }
    QFile::remove(path);
    return 0;
}
