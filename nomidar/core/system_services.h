// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

namespace nomidar {

// The computer's own clock.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A month file is looked for in the program's own folder first, then in its folder "data", then
// in the installed data folder. Each search makes the program's folder the current directory
// first, as the program always did.
class ProgramDataFolder : public DataFolder {
public:
    // installedData: the installed data folder, absolute or relative to programFolder.
    ProgramDataFolder(QString programFolder, QString installedData);
    QList<QDir> locate() override;

private:
    QString programFolder_;
    QString installedData_;
};

// The user's data folder for the program ($XDG_DATA_HOME/nomidar, by default
// ~/.local/share/nomidar). Asked for once the application object exists.
class UserStorageFolder : public StorageFolder {
public:
    QString path() const override;
};

} // namespace nomidar
