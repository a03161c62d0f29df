#include "FileStorage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FileRead FileStorage::read(const QString& path, qint64 limit) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {FileRead::Missing, {}};
    // Only a regular file is opened: a pipe would wait for a writer, a device may never end.
    if (!info.isFile() || info.size() > limit)
        return {FileRead::Unreadable, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileRead::Unreadable, {}};
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) // it grew since it was looked at
        return {FileRead::Unreadable, {}};
    return {FileRead::Read, bytes};
}

bool FileStorage::write(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}
