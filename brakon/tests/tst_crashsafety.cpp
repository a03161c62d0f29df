// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Files are written whole or not at all: a writer killed at random moments leaves, each time,
// the old file or the new one, whole, and at most its one temporary file, which the next save
// takes over.

#include "FileStorage.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
constexpr QDir::Filters Everything =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
} // namespace

class CrashSafetyTest : public QObject {
    Q_OBJECT
private slots:
    void killedWriterLeavesAWholeFile() {
        // KILL_TEST_RUNS asks for a longer run than the usual one.
        const int runs = qEnvironmentVariableIsSet("KILL_TEST_RUNS")
                             ? qEnvironmentVariableIntValue("KILL_TEST_RUNS")
                             : 100;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wyniki.dat"));
        QRandomGenerator random(QRandomGenerator::system()->generate());
        int sawA = 0;
        int sawB = 0;
        for (int run = 0; run < runs; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(SAVE_LOOP), {path});
            QVERIFY(writer.waitForStarted());
            QVERIFY(writer.waitForReadyRead());
            QThread::usleep(random.bounded(20000));
            writer.kill(); // SIGKILL
            QVERIFY(writer.waitForFinished());

            QFile file(path);
            if (!file.exists())
                continue; // killed before its first save: there was no old file either
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const bool wholeA = bytes == QByteArray(200000, 'a');
            const bool wholeB = bytes == QByteArray(150000, 'b');
            QVERIFY2(wholeA || wholeB,
                     qPrintable(QStringLiteral("run %1: %2 bytes").arg(run).arg(bytes.size())));
            sawA += wholeA;
            sawB += wholeB;
            QVERIFY(QDir(dir.path()).entryList(Everything).size() <= 2);
        }
        qInfo("%d kills: the first version %d times, the second %d times", runs, sawA, sawB);
        QVERIFY(sawA > 0 && sawB > 0); // the kills fell while it was saving
        QVERIFY(FileStorage().write(path, "later"));
        QCOMPARE(QDir(dir.path()).entryList(Everything), QStringList{"wyniki.dat"});
    }
};

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "tst_crashsafety.moc"
