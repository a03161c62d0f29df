#include "picturelist.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace okuvis {

QStringList listPictureFiles(const QString& folder) {
    QStringList names =
        QDir(folder).entryList({QStringLiteral("*.gif")}, QDir::Files, QDir::NoSort);
    // Names that differ only in letter case keep a fixed order too.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int byName = a.compare(b, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a < b;
    });
    return names;
}

QString properCase(const QString& text) {
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar& c : result) {
        if (wordStart)
            c = c.toUpper();
        wordStart = c == u' ';
    }
    return result;
}

QList<PictureEntry> pictureEntries(const QStringList& fileNames) {
    if (fileNames.isEmpty())
        return {{QStringLiteral("?"), QString(), false}};
    const QString shown = QStringLiteral("normalne.gif");
    // The picture shown at start is "normalne.gif" itself; where the folder holds only another
    // spelling of it, that one gets the mark, but never two entries.
    qsizetype checked = fileNames.indexOf(shown);
    if (checked < 0)
        checked = fileNames.indexOf(QRegularExpression(QRegularExpression::escape(shown),
                                                       QRegularExpression::CaseInsensitiveOption));
    QList<PictureEntry> entries;
    for (qsizetype i = 0; i < fileNames.size(); ++i)
        entries.append({properCase(fileNames[i].chopped(4)), fileNames[i], i == checked});
    return entries;
}

} // namespace okuvis
