// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The people's file is written whole or not at all: a writer killed at random moments leaves,
// each time, the list before or after the save, whole, and at most its one temporary file, which
// the next save takes over.

#include "KilledWriter.h"
#include "fixtures.h"
#include "people_save_versions.h"
#include "people_store.h"

#include <QTemporaryDir>
#include <QTest>

using namespace nomidar;

class PeopleCrashTest : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesAWholeFile() {
        QTemporaryDir dir;
        const StorageAt storage(dir.path());
        const PeopleStore store(storage);
        const auto versionAt = [&]() -> std::optional<int> {
            const PeopleStore::Reading reading = store.read();
            for (int which = 0; which < 2; ++which)
                if (reading.state == PeopleStore::State::Read &&
                    reading.people == peopleSaveVersion(which))
                    return which;
            return std::nullopt;
        };
        if (!killWriterAtRandom(QStringLiteral(PEOPLE_SAVE_LOOP), store.path(), versionAt))
            return;
        QVERIFY(store.save(People()));
        QCOMPARE(entriesBeside(store.path()), QStringList{"bliscy.json"});
    }
};

QTEST_GUILESS_MAIN(PeopleCrashTest)
#include "people_crash_test.moc"
