#pragma once

#include "services.h"

namespace nomidar {

// The computer's own clock.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The month files lie in the folder "data" of the program's folder; an installed program, which
// has none there, reads them from its installed data folder. Each search makes the program's
// folder the current directory first and names the data folder relative to it, so the files
// are opened from the program's own place.
class ProgramDataFolder : public DataFolder {
public:
    // installedData: the installed data folder, absolute or relative to programFolder.
    ProgramDataFolder(QString programFolder, QString installedData);
    QDir locate() override;

private:
    QString programFolder_;
    QString installedData_;
};

} // namespace nomidar
