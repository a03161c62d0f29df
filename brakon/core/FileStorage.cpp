// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileStorage.h"

#include "whole_file.h"

#include <QFileInfo>

// An empty path, or one with nothing at it, is Missing before any read is tried. Whatever
// readWholeFile returns nothing for is Unreadable.
FileRead FileStorage::read(const QString& path, qint64 limit) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {FileRead::Missing, {}};
    std::optional<QByteArray> bytes = norvik::readWholeFile(path, limit);
    if (!bytes)
        return {FileRead::Unreadable, {}};
    return {FileRead::Read, std::move(*bytes)};
}

// Whole-or-nothing writing is left entirely to writeWholeFile.
bool FileStorage::write(const QString& path, const QByteArray& bytes) {
    return norvik::writeWholeFile(path, bytes);
}
