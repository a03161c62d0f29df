// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system_services.h"

#include <QStandardPaths>

namespace nomidar {

ProgramDataFolder::ProgramDataFolder(QString programFolder, QString installedData)
    : programFolder_(std::move(programFolder)), installedData_(std::move(installedData)) {}

QList<QDir> ProgramDataFolder::locate() {
    QDir::setCurrent(programFolder_);
    const QDir program(programFolder_);
    // filePath joins a relative installedData onto the program folder, so "../share/nomidar" from
    // bin reaches a sibling share folder; an absolute one is kept as given.
    return {program, QDir(program.filePath(QStringLiteral("data"))),
            QDir(program.filePath(installedData_))};
}

QString UserStorageFolder::path() const {
    // Empty if Qt can find no writable location.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace nomidar
