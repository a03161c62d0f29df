// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace okuvis {

// The program's version: major, minor and revision.
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 0;
inline constexpr int VersionRevision = 0;

inline QString versionText() {
    return QStringLiteral("Wersja %1.%2.%3")
        .arg(VersionMajor)
        .arg(VersionMinor)
        .arg(VersionRevision);
}

// The program's home page, opened by the about box's "WWW" button.
inline const char* const HomePage = "https://norvik.example.org/okuvis/";

} // namespace okuvis
