// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The store file is written whole or not at all: a writer killed at random moments leaves, each
// time, the stored game before or after the write, whole, and no file beside the store that a
// later run would trip over.

#include "savedgame.h"
#include "settingsregistry.h"
#include "store_versions.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace gomki;

class CrashSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesAWholeStore() {
        const int runs = qEnvironmentVariableIsSet("KILL_TEST_RUNS")
                             ? qEnvironmentVariableIntValue("KILL_TEST_RUNS")
                             : 100;
        const QDir::Filters everything =
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Gomki.ini"));
        QRandomGenerator random(QRandomGenerator::system()->generate());
        int sawA = 0;
        int sawB = 0;
        for (int run = 0; run < runs; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(STORE_LOOP), {path});
            QVERIFY(writer.waitForStarted());
            QVERIFY(writer.waitForReadyRead());
            QThread::usleep(random.bounded(50000));
            writer.kill(); // SIGKILL
            QVERIFY(writer.waitForFinished());

            // Beside the store, at most the lock and the temporary file of the write that was
            // killed; opening the store again clears them away.
            int temporaries = 0;
            for (const QString& name : QDir(dir.path()).entryList(everything)) {
                QVERIFY2(name.startsWith(u"Gomki.ini"), qPrintable(name));
                temporaries += name != u"Gomki.ini" && name != u"Gomki.ini.lock";
            }
            QVERIFY(temporaries <= 1);
            const SettingsRegistry registry(path);
            const std::optional<GameRecord> game = savedgame::read(registry);
            QVERIFY2(game, qPrintable(QStringLiteral("run %1: no whole game").arg(run)));
            const bool isA = *game == storeVersion(0);
            const bool isB = *game == storeVersion(1);
            QVERIFY(isA || isB);
            sawA += isA;
            sawB += isB;
            QVERIFY(QDir(dir.path()).entryList(everything).size() <= 2);
        }
        qInfo("%d kills: the first game %d times, the second %d times", runs, sawA, sawB);
        QVERIFY(sawA > 0 && sawB > 0);
        // The next run writes over what the killed one left, its lock included.
        SettingsRegistry registry(path);
        QVERIFY(registry.write(savedgame::Key, savedgame::values(storeVersion(0))));
        QCOMPARE(QDir(dir.path()).entryList(everything), QStringList{"Gomki.ini"});
    }
};

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "crashsafety_test.moc"
