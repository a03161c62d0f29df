// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace okuvis {

// One entry of the picture submenu.
struct PictureEntry {
    QString caption;
    QString fileName; // the file's exact name in the data folder; empty for "?"
    bool checked = false;
};

// The GIF files of the folder (".gif" in any letter case), sorted by name regardless of case.
// A folder that is missing or cannot be read lists nothing.
QStringList listPictureFiles(const QString& folder);

// The first letter of each word in upper case, every other letter in lower case; a word starts
// after each space.
QString properCase(const QString& text);

// The file of the picture shown at start among the folder's files: "normalne.gif", or where the
// folder holds it only in other letter cases, the first of those; empty when there is none.
QString startPictureName(const QStringList& fileNames);

// One entry per file, captioned with its proper-case name without the extension; the entry of
// the start picture is checked. No files give the single entry "?".
QList<PictureEntry> pictureEntries(const QStringList& fileNames);

} // namespace okuvis
