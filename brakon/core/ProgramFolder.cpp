// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

// The file system type is compared in lower case. An optical disc gives its own folder as a
// read-only medium, and a writable folder is used as it is. Otherwise the data folder is written,
// and the executable folder is kept for reading.
ProgramFolder chooseProgramFolder(const QString& executableFolder, const QByteArray& fileSystemType,
                                  bool writable, const QString& dataFolder) {
    const QByteArray type = fileSystemType.toLower();
    if (type == "iso9660" || type == "udf")
        return {executableFolder, true};
    if (writable)
        return {executableFolder, false};
    return {dataFolder, false, executableFolder};
}

ProgramFolder locateProgramFolder(const QString& executableFolder) {
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ProgramFolder folder =
        chooseProgramFolder(executableFolder, QStorageInfo(executableFolder).fileSystemType(),
                            QFileInfo(executableFolder).isWritable(), dataFolder);
    // Made only when chosen, so a writable or disc installation leaves no empty data folder.
    if (folder.path == dataFolder)
        QDir().mkpath(dataFolder);
    return folder;
}
