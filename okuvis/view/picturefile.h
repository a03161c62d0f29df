// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace okuvis {

// The most an eye picture file may hold; the pictures are a few kilobytes.
constexpr qint64 PictureFileLimit = 16 * 1024 * 1024;

// The eye picture of a file: only a regular file of at most PictureFileLimit bytes is read, so
// a pipe or a device never holds the program up. A null image when there is none to show.
QImage readPicture(const QString& path);

// The most memory a decoded picture may take, in megabytes: a picture of 2048 x 2048 pixels;
// the eyes window shows about 200 x 200 of it. A larger one would take seconds to read and
// hundreds of megabytes to hold for nothing.
constexpr int PictureMemoryLimit = 16;

// The picture the bytes of a file hold, its first frame; a null image for a broken file or
// one larger than PictureMemoryLimit.
QImage decodePicture(const QByteArray& bytes);

} // namespace okuvis
