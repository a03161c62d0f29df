// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturelist.h"

#include <QDir>

#include <algorithm>

namespace okuvis {

QStringList listPictureFiles(const QString& folder) {
    // The "*.gif" filter matches in any letter case; the order comes only from the sort below.
    QStringList names =
        QDir(folder).entryList({QStringLiteral("*.gif")}, QDir::Files, QDir::NoSort);
    // Names that differ only in letter case keep a fixed order too.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // A case-insensitive tie is broken by code units, so "A.gif", "a.gif" and "b.gif" sort in
        // that order.
        const int byName = a.compare(b, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a < b;
    });
    return names;
}

QString properCase(const QString& text) {
    // Everything is lowered first, so "ŁZY" becomes "Łzy"; only a space starts a new word, so
    // "pol-oka" becomes "Pol-oka".
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar& c : result) {
        if (wordStart)
            c = c.toUpper();
        wordStart = c == u' ';
    }
    return result;
}

QString startPictureName(const QStringList& fileNames) {
    const QString shown = QStringLiteral("normalne.gif");
    // An exact match wins over any match in another letter case.
    if (fileNames.contains(shown))
        return shown;
    for (const QString& name : fileNames)
        if (name.compare(shown, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

QList<PictureEntry> pictureEntries(const QStringList& fileNames) {
    if (fileNames.isEmpty())
        return {{QStringLiteral("?"), QString(), false}};
    const QString shown = startPictureName(fileNames);
    QList<PictureEntry> entries;
    for (const QString& name : fileNames)
        entries.append({properCase(name.chopped(4)), name, name == shown});
    return entries;
}

} // namespace okuvis
