// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startpicture.h"

#include "picturefile.h"
#include "picturelist.h"

#include <QDir>
#include <QFileInfo>

namespace okuvis {

QImage loadStartPicture(const QString& dataFolder,
                        const std::function<void(const QString&)>& tell) {
    const QDir folder(dataFolder);
    QString path = folder.filePath(QStringLiteral("normalne.gif"));
    // Where file names tell letter cases apart, the picture may be "NORMALNE.GIF" or the like;
    // the menu checks the same file.
    if (!QFileInfo::exists(path)) {
        const QString name = startPictureName(listPictureFiles(dataFolder));
        if (!name.isEmpty())
            path = folder.filePath(name);
    }
    const QImage picture = readPicture(path);
    if (picture.isNull())
        tell(QStringLiteral("Nie można wczytać obrazka oczu „normalne.gif”.\n"
                            "Szukano go w folderze:\n%1")
                 .arg(QDir::toNativeSeparators(dataFolder)));
    return picture;
}

} // namespace okuvis
