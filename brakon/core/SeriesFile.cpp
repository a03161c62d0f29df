// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeriesFile.h"

#include <QtEndian>

// The six values go at byte offsets 0, 4 … 20 in the order decodeSeries reads them back.
QByteArray encodeSeries(const SeriesRecord& record) {
    QByteArray bytes(SeriesFileSize, '\0');
    const qint32 values[] = {record.points,      record.seriesTotal, record.gameNumber,
                             record.colourCount, record.tryCount,    record.repeatsAllowed};
    for (int i = 0; i < 6; ++i)
        qToLittleEndian(values[i], bytes.data() + 4 * i);
    return bytes;
}

std::optional<SeriesRecord> decodeSeries(const QByteArray& bytes) {
    // Bytes beyond the first 24 are ignored here.
    if (bytes.size() < SeriesFileSize)
        return std::nullopt;
    const auto at = [&](int i) { return qFromLittleEndian<qint32>(bytes.constData() + 4 * i); };
    const SeriesRecord record{at(0), at(1), at(2), at(3), at(4), at(5)};
    // Points and series total are taken as they stand; only the four values that become game
    // settings or the game number are range-checked.
    const auto within = [](qint32 v, qint32 low, qint32 high) { return v >= low && v <= high; };
    if (!within(record.gameNumber, 1, 9) || !within(record.colourCount, 4, 8) ||
        !within(record.tryCount, 5, 8) || !within(record.repeatsAllowed, 0, 1))
        return std::nullopt;
    return record;
}
