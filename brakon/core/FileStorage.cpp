// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileStorage.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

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
    // Written whole beside the file under one fixed name, then put in the file's place in one
    // step. A save cut short leaves the old file whole and at most this one temporary file,
    // which the next save of the same file takes over, so none piles up.
    const QString temporary = path + QStringLiteral(".tmp");
    QFile file(temporary);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(bytes) == bytes.size() && file.flush();
    file.close();
    std::error_code failed;
    if (written)
        std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                                std::filesystem::path(path.toStdU16String()), failed);
    written = written && !failed;
    if (!written)
        QFile::remove(temporary);
    return written;
}
