// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A random test case draws from one seed, which it logs, so that a failure can be drawn again:
// the environment variable named gives that seed instead of a new one.

#include <QRandomGenerator>
#include <QString>

inline quint32 testSeed(const char* variable) {
    bool given = false;
    const quint32 seed = qEnvironmentVariable(variable).toUInt(&given);
    return given ? seed : QRandomGenerator::system()->generate();
}
