// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace nomidar {

// Whether the platform has a converter for the Windows-1250 code page. Without one no month file
// can be read right: the program says so and reads none.
bool cp1250Available();

// The month files are Windows-1250 text; inside the program every text is a QString. Only where
// the code page is available.
QString decodeCp1250(QByteArrayView bytes);

// Letter case by the rules of the Windows-1250 code page, Polish letters included: a character
// changes only into a partner that the code page also holds, one character for one, so that
// for example ß and µ stay as they are.
QString upperCp1250(QStringView text);
QString lowerCp1250(QStringView text);

} // namespace nomidar
