// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the program keeps its settings and scores.
struct ProgramFolder {
    QString path;                // where the files are written, and read first
    bool readOnlyMedium = false; // running from an optical disc: no files at all
    // Where the user's data folder stands in for a folder that cannot be written: that folder,
    // from which a file the data folder does not hold yet is read.
    QString readOnlyPath = {};
};

// The executable's folder; on an optical disc it is read-only; when it cannot be written
// otherwise, the user's data folder stands in for writing, and for reading what it holds.
ProgramFolder chooseProgramFolder(const QString& executableFolder, const QByteArray& fileSystemType,
                                  bool writable, const QString& dataFolder);

// Looks at the real file system.
ProgramFolder locateProgramFolder(const QString& executableFolder);
