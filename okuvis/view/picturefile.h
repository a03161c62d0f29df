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

// The picture the bytes of a file hold, its first frame; a null image for a broken file or
// one too large to hold in memory.
QImage decodePicture(const QByteArray& bytes);

} // namespace okuvis
