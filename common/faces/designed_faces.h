// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

namespace norvik {

// The faces the windows are designed with, each with the face of fonts-liberation that stands
// in for it where it is missing. The packages depend on fonts-liberation, so the stand-in is on
// every machine and the windows look the same everywhere, instead of taking whatever face the
// system has for a name it does not know.
struct Face {
    const char* designed;
    const char* standIn;
};
inline constexpr Face MsSansSerif{"MS Sans Serif", "Liberation Sans"};
inline constexpr Face TimesNewRoman{"Times New Roman", "Liberation Serif"};
// Liberation Sans has no black weight: its bold is the heaviest it gives.
inline constexpr Face ArialBlack{"Arial Black", "Liberation Sans"};
// The system font brakon's board draws its texts with.
inline constexpr Face System{"System", "Liberation Sans"};

inline QFont fontFor(Face face) {
    QFont font;
    font.setFamilies({QString::fromLatin1(face.designed), QString::fromLatin1(face.standIn)});
    return font;
}

} // namespace norvik
