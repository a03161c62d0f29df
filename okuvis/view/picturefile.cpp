// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace okuvis {

QImage readPicture(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > PictureFileLimit)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads one byte past the limit so that a file grown since the size check is still caught: a
    // read that returns 16777217 bytes gives a null image.
    const QByteArray bytes = file.read(PictureFileLimit + 1);
    return bytes.size() > PictureFileLimit ? QImage() : decodePicture(bytes);
}

QImage decodePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // With no file name to go by, the reader tells the format from the bytes themselves.
    QImageReader reader(&buffer);
    reader.setAllocationLimit(PictureMemoryLimit);
    return reader.read();
}

} // namespace okuvis
