#include "system_services.h"

namespace nomidar {

ProgramDataFolder::ProgramDataFolder(QString programFolder, QString installedData)
    : programFolder_(std::move(programFolder)), installedData_(std::move(installedData)) {}

QDir ProgramDataFolder::locate() {
    const QString nextToProgram = QStringLiteral("data");
    if (QDir::setCurrent(programFolder_) && QDir(nextToProgram).exists())
        return QDir(nextToProgram);
    return QDir(QDir(programFolder_).filePath(installedData_));
}

} // namespace nomidar
