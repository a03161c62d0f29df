// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record_reader.h"

#include <QList>

#include "FuzzCheck.h"

// Every record of a month file's bytes. The reading ends, and each record takes at least one
// byte of the file.
inline QList<nomidar::Record> allRecords(const QByteArray& bytes) {
    nomidar::RecordReader reader(bytes);
    QList<nomidar::Record> records;
    while (const std::optional<nomidar::Record> record = reader.next()) {
        records << *record;
        FUZZ_CHECK(records.size() <= bytes.size());
    }
    return records;
}
