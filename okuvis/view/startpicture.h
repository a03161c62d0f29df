// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace okuvis {

// The eye picture shown at start: "normalne.gif" of the data folder, in any letter case. Where it
// is missing or no picture, tell hears which file was looked for and where, and the result is a
// null image.
QImage loadStartPicture(const QString& dataFolder, const std::function<void(const QString&)>& tell);

} // namespace okuvis
