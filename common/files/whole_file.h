// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace norvik {

// The bytes of a regular file of at most limit bytes; nothing when there is no such file or it
// cannot be read. Never waits: a pipe, a device or a folder at the path is passed over.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 limit);

// Writes the file whole or not at all: the bytes go to one temporary file beside it, named after
// it with ".tmp", which then takes the file's place in one step. A write cut short (the program
// killed, the disk full) leaves the old file whole and at most that one temporary file, which the
// next write of the same file takes over. False when the file could not be written (no folder,
// no room, no permission, a folder in its place); then the old file stands as it was.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace norvik
