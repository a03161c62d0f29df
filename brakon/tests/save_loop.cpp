// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves two different files over each other at one path, over and over, as the game saves its
// files, until it is killed: the writer that the crash-safety test kills at random moments.

#include "FileStorage.h"

#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    FileStorage storage;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray versions[] = {QByteArray(200000, 'a'), QByteArray(150000, 'b')};
    for (unsigned i = 0;; ++i) {
        storage.write(path, versions[i % 2]);
        if (i == 0) {
            std::puts("saved"); // the killer waits for the first whole file
            std::fflush(stdout);
        }
    }
}
