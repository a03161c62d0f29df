// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavlength.h"

#include <QtEndian>

namespace gomki {

namespace {

quint32 le32(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint32>(data.constData() + at);
}

} // namespace

int wavLengthMs(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return 0;
    quint32 byteRate = 0;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = le32(file, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= file.size()) {
            byteRate = le32(file, body + 8);
        } else if (id == "data") {
            if (byteRate == 0)
                return 0;
            // A truncated file plays only what it holds.
            const qint64 bytes = qMin<qint64>(size, file.size() - body);
            return static_cast<int>((bytes * 1000 + byteRate - 1) / byteRate);
        }
        // Chunks are padded to an even length.
        at = body + static_cast<qsizetype>(size) + (size & 1);
    }
    return 0;
}

} // namespace gomki
