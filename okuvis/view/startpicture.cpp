#include "startpicture.h"

#include <QDir>

namespace okuvis {

QImage loadStartPicture(const QString& dataFolder,
                        const std::function<void(const QString&)>& tell) {
    QImage picture(QDir(dataFolder).filePath(QStringLiteral("normalne.gif")));
    if (picture.isNull())
        tell(QStringLiteral("Nie można wczytać obrazka oczu „normalne.gif”.\n"
                            "Szukano go w folderze:\n%1")
                 .arg(QDir::toNativeSeparators(dataFolder)));
    return picture;
}

} // namespace okuvis
