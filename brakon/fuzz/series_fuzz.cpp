// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// A saved series of any bytes, loaded by the game: either the game goes on in series mode at
// the saved point with the saved settings, or nothing changes but a message; and a series that
// loads writes back as the same 24 bytes.

#include "Fakes.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = QStringLiteral("/home/seria.brs");
    Rig rig({QStringLiteral("/prog"), false}, {QStringLiteral("brakon")}, {{path, bytes}});
    rig.create();
    const GameSettings before = rig.game.settings();
    const auto record = decodeSeries(bytes);

    rig.game.command(Command::LoadSeriesFile, path);
    const GameSettings& after = rig.game.settings();
    if (record && bytes.size() <= SeriesFileLimit) {
        FUZZ_CHECK(encodeSeries(*record) == bytes.left(SeriesFileSize));
        FUZZ_CHECK(after.mode == Mode::Series);
        FUZZ_CHECK(after.colourCount == record->colourCount);
        FUZZ_CHECK(after.tryCount == record->tryCount);
        FUZZ_CHECK(after.repeatsAllowed == record->repeatsAllowed);
        FUZZ_CHECK(rig.game.state().gameNumber == record->gameNumber + 1);
        FUZZ_CHECK(rig.game.state().seriesTotal == record->seriesTotal);
        FUZZ_CHECK(rig.dialogs.messages.isEmpty());
    } else {
        FUZZ_CHECK(after.mode == before.mode && after.colourCount == before.colourCount &&
                   after.tryCount == before.tryCount &&
                   after.repeatsAllowed == before.repeatsAllowed);
        FUZZ_CHECK(rig.game.state().gameNumber == 1);
        FUZZ_CHECK(rig.dialogs.messages.size() == 1);
    }
    FUZZ_CHECK(rig.storage.files.value(path) == bytes); // loading never writes the file
    return 0;
}
