// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Eye picture files that are not what they seem: no picture and, at start, the message, at
// once; and nothing at the file's place changes.

#include "BadFiles.h"
#include "picturefile.h"
#include "startpicture.h"

#include <QTemporaryDir>
#include <QTest>

class PictureBadFilesTest : public QObject {
    Q_OBJECT
private slots:
    void pictureFile_data() { addBadFileRows(); }
    void pictureFile() {
        QFETCH(BadFile, kind);
        QFile shipped(QStringLiteral(OKUVIS_DATA_DIR "/normalne.gif"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("normalne.gif"));
        const BadFileAt badFile(kind, path, shipped.readAll());
        const QByteArray before = entryAt(path);

        const QImage picture = okuvis::readPicture(path);
        QStringList told;
        const QImage start =
            okuvis::loadStartPicture(dir.path(), [&](const QString& message) { told << message; });
        QCOMPARE(entryAt(path), before);
        QCOMPARE(start, picture);
        if (keepsGoodBytes(kind))
            return; // a damaged picture may still show something
        QVERIFY(picture.isNull());
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].contains(QStringLiteral("normalne.gif")));
    }

    void shippedPictureReads() {
        const QImage picture = okuvis::readPicture(QStringLiteral(OKUVIS_DATA_DIR "/normalne.gif"));
        QCOMPARE(picture.size(), QSize(201, 199));
    }
};

QTEST_GUILESS_MAIN(PictureBadFilesTest)
#include "picture_badfiles_test.moc"
