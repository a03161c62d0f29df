// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Stores two different games over each other in one store file, over and over, as the game
// stores itself after every move, until it is killed: the writer that the crash-safety test kills
// at random moments.

#include "savedgame.h"
#include "scoretable.h"
#include "settingsregistry.h"
#include "store_versions.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    gomki::SettingsRegistry registry(QString::fromLocal8Bit(argv[1]));
    for (unsigned i = 0;; ++i) {
        const gomki::GameRecord& game = storeVersion(i % 2);
        registry.write(QString(), gomki::ScoreTable().values());
        registry.write(gomki::savedgame::Key, gomki::savedgame::values(game));
        if (i == 0) {
            std::puts("stored"); // the killer waits for the first whole store
            std::fflush(stdout);
        }
    }
}
