// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <optional>

// The state after a won game of a series: what the between-games dialog shows and what a
// saved series (".brs", six 32-bit little-endian integers) holds.
struct SeriesRecord {
    qint32 points = 0;
    qint32 seriesTotal = 0;
    qint32 gameNumber = 1;
    qint32 colourCount = 6;
    qint32 tryCount = 8;
    qint32 repeatsAllowed = 0;
    bool operator==(const SeriesRecord&) const = default;
};

constexpr qint64 SeriesFileSize = 24;
// Longer files are read for their first 24 bytes, up to a size no saved series reaches.
constexpr qint64 SeriesFileLimit = 4096;

QByteArray encodeSeries(const SeriesRecord& record);
// Nothing for a file too short or with a game number, colour count, try count or repeats
// value that no saved series can hold.
std::optional<SeriesRecord> decodeSeries(const QByteArray& bytes);
