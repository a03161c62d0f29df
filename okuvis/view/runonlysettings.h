// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <utility>

namespace okuvis {

// Qt's own dialogs keep state in the user's settings that every Qt program shares: the colour
// dialog writes its custom colours there whenever one closes. okuvis stores nothing and must
// not replace another program's colours with its own, so while this object lives the user
// settings of the process go to a folder of its own, removed with it; then they go where they
// went before.
class RunOnlySettings {
public:
    RunOnlySettings();
    ~RunOnlySettings();
    RunOnlySettings(const RunOnlySettings&) = delete;
    RunOnlySettings& operator=(const RunOnlySettings&) = delete;

private:
    QTemporaryDir folder_;
    // Each format turned aside, with its user settings folder before.
    QList<std::pair<QSettings::Format, QString>> before_;
};

} // namespace okuvis
