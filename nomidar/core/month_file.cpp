// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "month_file.h"

#include "cp1250.h"
#include "whole_file.h"

namespace nomidar {

namespace {

// The names in the folder, other than the name itself, that are the name in another letter case.
QStringList otherCases(const QDir& folder, const QString& name) {
    QStringList names;
    for (const QString& other : folder.entryList(
             {name}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
             QDir::Name))
        if (other != name && other.compare(name, Qt::CaseInsensitive) == 0)
            names << other;
    return names;
}

std::optional<QByteArray> readInAnyCase(const QDir& folder, const QString& name) {
    if (std::optional<QByteArray> bytes =
            norvik::readWholeFile(folder.filePath(name), MonthFileLimit))
        return bytes;
    // Only where the exact name is missing is the folder listed.
    for (const QString& other : otherCases(folder, name))
        if (std::optional<QByteArray> bytes =
                norvik::readWholeFile(folder.filePath(other), MonthFileLimit))
            return bytes;
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> readMonthFile(const QList<QDir>& folders, const QString& name) {
    if (!cp1250Available())
        return std::nullopt;
    for (const QDir& folder : folders)
        if (std::optional<QByteArray> bytes = readInAnyCase(folder, name))
            return bytes;
    return std::nullopt;
}

} // namespace nomidar
