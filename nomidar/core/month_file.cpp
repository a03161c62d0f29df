// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "month_file.h"

#include "cp1250.h"

#include <QFile>
#include <QFileInfo>

namespace nomidar {

namespace {

std::optional<QByteArray> readRegularFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MonthFileLimit)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(MonthFileLimit + 1);
    if (bytes.size() > MonthFileLimit) // it grew since it was looked at
        return std::nullopt;
    return bytes;
}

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
    if (std::optional<QByteArray> bytes = readRegularFile(folder.filePath(name)))
        return bytes;
    // Only where the exact name is missing is the folder listed.
    for (const QString& other : otherCases(folder, name))
        if (std::optional<QByteArray> bytes = readRegularFile(folder.filePath(other)))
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
