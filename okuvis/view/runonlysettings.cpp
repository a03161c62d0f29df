// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runonlysettings.h"

#include <QFileInfo>

namespace okuvis {

namespace {

// Where the process keeps the user settings of this format. Qt tells only the file of one
// organisation's program, "FOLDER/organisation/program.ext"; the two names are arbitrary.
QString userFolder(QSettings::Format format) {
    const QSettings probe(format, QSettings::UserScope, QStringLiteral("okuvis"),
                          QStringLiteral("okuvis"));
    return QFileInfo(QFileInfo(probe.fileName()).path()).path();
}

} // namespace

RunOnlySettings::RunOnlySettings() {
    if (!folder_.isValid())
        return;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        before_.append({format, userFolder(format)});
        QSettings::setPath(format, QSettings::UserScope, folder_.path());
    }
}

RunOnlySettings::~RunOnlySettings() {
    for (const auto& [format, folder] : before_)
        QSettings::setPath(format, QSettings::UserScope, folder);
}

} // namespace okuvis
