// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "whole_file.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace norvik {

std::optional<QByteArray> readWholeFile(const QString& path, qint64 limit) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > limit)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) // it grew since it was looked at
        return std::nullopt;
    return bytes;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return false;
    // One fixed temporary name, so that a write cut short leaves no more than one behind.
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

} // namespace norvik
