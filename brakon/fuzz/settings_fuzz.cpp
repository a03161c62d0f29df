// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// A settings file of any bytes, read as the game starts: each of the four values the file holds
// in its range is taken, every other one is its default, the menu checks agree, and the file is
// left as it was.

#include "Fakes.h"
#include "FuzzCheck.h"
#include "SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Rig rig({QStringLiteral("/prog"), false}, {QStringLiteral("brakon")}, {{SettingsPath, bytes}});
    rig.create();
    const GameSettings& s = rig.game.settings();
    const int values[] = {s.colourCount, s.tryCount, s.repeatsAllowed, s.shape};
    const int low[] = {4, 5, 0, 1};
    const int high[] = {8, 8, 1, 3};
    const int defaults[] = {6, 8, 0, 3};
    for (int i = 0; i < 4; ++i) {
        const int held = i < bytes.size() ? static_cast<qint8>(bytes[i]) : -1;
        const bool taken = bytes.size() <= SettingsFileLimit && i < bytes.size() &&
                           held >= low[i] && held <= high[i];
        FUZZ_CHECK(values[i] == (taken ? held : defaults[i]));
    }
    FUZZ_CHECK(rig.game.isChecked(Command::colourCountId(s.colourCount)));
    FUZZ_CHECK(rig.game.isChecked(Command::tryCountId(s.tryCount)));
    FUZZ_CHECK(rig.game.isChecked(Command::shapeId(s.shape)));
    FUZZ_CHECK(rig.game.isChecked(Command::Repeats) == (s.repeatsAllowed == 1));
    FUZZ_CHECK(rig.storage.files.value(SettingsPath) == bytes);
    return 0;
}
