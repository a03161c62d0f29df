// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves two different lists of people over each other in the given people's file (its folder is
// the storage folder), over and over, until it is killed: the writer that the crash-safety test
// kills at random moments.

#include "fixtures.h"
#include "people_save_versions.h"
#include "people_store.h"

#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    const nomidar::StorageAt storage(QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath());
    const nomidar::PeopleStore store(storage);
    for (unsigned i = 0;; ++i) {
        store.save(peopleSaveVersion(i % 2));
        if (i == 0) {
            std::puts("saved"); // the killer waits for the first whole file
            std::fflush(stdout);
        }
    }
}
