// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// An eye picture file of any bytes, any size and any number of frames: reading it gives the
// same picture every time, or none; a picture has a size and fits in its memory limit (a GIF of
// 20158 x 1599 pixels once took seconds and 260 MB to read and draw); and it draws into
// the eyes window as the window draws it.

#include "FuzzCheck.h"
#include "picturefile.h"

#include <QPainter>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QImage picture = okuvis::decodePicture(bytes);
    FUZZ_CHECK(okuvis::decodePicture(bytes) == picture);
    if (picture.isNull())
        return 0;
    FUZZ_CHECK(picture.width() > 0 && picture.height() > 0);
    FUZZ_CHECK(picture.sizeInBytes() <= qint64(okuvis::PictureMemoryLimit) * 1024 * 1024);
    // The window: 201 x 199 pixels at 96 dots per inch, the picture drawn from its top left.
    QImage window(201, 199, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::white);
    QPainter painter(&window);
    painter.drawImage(0, 0, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return 0;
}
