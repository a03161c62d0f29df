// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Files are written whole or not at all: a writer killed at random moments leaves, each time,
// the old file or the new one, whole, and at most its one temporary file, which the next save
// takes over.

#include "FileStorage.h"
#include "KilledWriter.h"

#include <QTemporaryDir>
#include <QTest>

class CrashSafetyTest : public QObject {
    Q_OBJECT
private slots:
    void killedWriterLeavesAWholeFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wyniki.dat"));
        const auto versionAt = [&]() -> std::optional<int> {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return std::nullopt;
            const QByteArray bytes = file.readAll();
            if (bytes == QByteArray(200000, 'a'))
                return 0;
            if (bytes == QByteArray(150000, 'b'))
                return 1;
            qInfo("%lld bytes", qint64(bytes.size()));
            return std::nullopt;
        };
        if (!killWriterAtRandom(QStringLiteral(SAVE_LOOP), path, versionAt))
            return;
        QVERIFY(FileStorage().write(path, "later"));
        QCOMPARE(entriesBeside(path), QStringList{"wyniki.dat"});
    }
};

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "tst_crashsafety.moc"
