// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The store file is written whole or not at all: a writer killed at random moments leaves, each
// time, the stored game before or after the write, whole, and no file beside the store that a
// later run would trip over.

#include "KilledWriter.h"
#include "savedgame.h"
#include "settingsregistry.h"
#include "store_versions.h"

#include <QTemporaryDir>
#include <QTest>

using namespace gomki;

class CrashSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesAWholeStore() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Gomki.ini"));
        const auto versionAt = [&]() -> std::optional<int> {
            const SettingsRegistry registry(path);
            const std::optional<GameRecord> game = savedgame::read(registry);
            for (int which = 0; which < 2; ++which) {
                if (game == storeVersion(which))
                    return which;
            }
            return std::nullopt;
        };
        if (!killWriterAtRandom(QStringLiteral(STORE_LOOP), path, versionAt))
            return;
        // The next run writes over what the killed one left, its lock included.
        SettingsRegistry registry(path);
        QVERIFY(registry.write(savedgame::Key, savedgame::values(storeVersion(0))));
        QCOMPARE(entriesBeside(path), QStringList{"Gomki.ini"});
    }
};

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "crashsafety_test.moc"
