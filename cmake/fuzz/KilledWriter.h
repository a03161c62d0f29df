// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The crash test of a program's writes: a writer program writes two versions of a file over
// each other at one path, over and over, and prints a line once the first is whole on disk; it
// is killed (SIGKILL) at random moments after that, run after run. A write that is whole or
// not at all leaves, each time, one version or the other, whole, and beside it at most the
// temporary file of the write that was killed (and a lock file). Use in a QtTest function:
//     if (!killWriterAtRandom(QStringLiteral(WRITER), path, versionAt)) return;
// where versionAt() tells which version (0 or 1) the file holds whole, or none.
//
// The kill times are drawn from a seed that the test logs; KILL_TEST_SEED=<seed> draws the same
// times again (where in the write they fall still depends on the machine), KILL_TEST_RUNS=<n>
// asks for a longer run than the usual one.

#include "TestSeed.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <functional>
#include <optional>

// The entries in the folder of path, hidden ones included.
inline QStringList entriesBeside(const QString& path) {
    return QDir(QFileInfo(path).absolutePath())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

inline bool killWriterAtRandom(const QString& writer, const QString& path,
                               const std::function<std::optional<int>()>& versionAt) {
    const int runs = qEnvironmentVariableIsSet("KILL_TEST_RUNS")
                         ? qEnvironmentVariableIntValue("KILL_TEST_RUNS")
                         : 100;
    const quint32 seed = testSeed("KILL_TEST_SEED");
    qInfo("kill times drawn from KILL_TEST_SEED=%u", seed);
    QRandomGenerator random(seed);
    const QString name = QFileInfo(path).fileName();
    int seen[2] = {0, 0};
    for (int run = 0; run < runs; ++run) {
        const quint32 delayUs = random.bounded(50000U);
        const QByteArray when = QStringLiteral("run %1, killed %2 us after the first write")
                                    .arg(run)
                                    .arg(delayUs)
                                    .toUtf8();
        QProcess process;
        process.start(writer, {path});
        if (!QTest::qVerify(process.waitForStarted() && process.waitForReadyRead(60000),
                            "the writer started", when.constData(), __FILE__, __LINE__))
            return false;
        QThread::usleep(delayUs);
        process.kill();
        process.waitForFinished();

        int temporaries = 0;
        for (const QString& entry : entriesBeside(path)) {
            if (!QTest::qVerify(entry.startsWith(name), "beside the file, only its own",
                                qPrintable(entry), __FILE__, __LINE__))
                return false;
            temporaries += entry != name && entry != name + QStringLiteral(".lock");
        }
        if (!QTest::qVerify(temporaries <= 1, "temporaries <= 1", when.constData(), __FILE__,
                            __LINE__))
            return false;
        const std::optional<int> version = versionAt();
        if (QTest::currentTestFailed()) {
            qInfo("%s", when.constData());
            return false;
        }
        if (!QTest::qVerify(version == 0 || version == 1, "one version, whole", when.constData(),
                            __FILE__, __LINE__))
            return false;
        ++seen[*version];
    }
    qInfo("%d kills: the first version left %d times, the second %d times", runs, seen[0], seen[1]);
    return true;
}
