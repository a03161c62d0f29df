#pragma once

#include <QString>

// Where the program keeps its settings and scores.
struct ProgramFolder {
    QString path;
    bool readOnlyMedium = false; // running from an optical disc: no files at all
};

// The executable's folder; on an optical disc it is read-only; when it cannot be written
// otherwise, the user's data folder stands in.
ProgramFolder chooseProgramFolder(const QString& executableFolder, const QByteArray& fileSystemType,
                                  bool writable, const QString& dataFolder);

// Looks at the real file system.
ProgramFolder locateProgramFolder(const QString& executableFolder);
