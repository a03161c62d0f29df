// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Month files that are not what they seem: the date look-up gives no names and the search names
// the file it could not read, at once, and nothing at the file's place changes.

#include "BadFiles.h"
#include "fixtures.h"
#include "name_search.h"
#include "namedays.h"

#include <QTest>

using namespace nomidar;

namespace {
const QByteArray January = "1,Mieczys\xb3\x61wa,Mieszka\r\n2,Izydora,Bazylego\r\n";
} // namespace

class BadFilesTest : public QObject {
    Q_OBJECT
private slots:
    void monthFile_data() { addBadFileRows(); }
    void monthFile() {
        QFETCH(BadFile, kind);
        MonthFolder folder;
        folder.fillMissingMonths();
        const QString path = folder.locate().constFirst().filePath(QStringLiteral("sty.dat"));
        const BadFileAt badFile(kind, path, January);
        const QByteArray before = entryAt(path);

        const Names names = NamesForDate(folder.locate(), 2, 1);
        NameSearch search(folder);
        search.run(QStringLiteral("Izydora"));
        QCOMPARE(entryAt(path), before);
        if (keepsGoodBytes(kind))
            return; // whatever the damaged file still holds
        QCOMPARE(names.joined(QStringLiteral("+")), QStringLiteral("+"));
        QCOMPARE(search.lines(), QStringList{"Brak podanego imienia w bazie"});
        if (kind == BadFile::Empty)
            QVERIFY(search.message().startsWith(QStringLiteral("Pewnie")));
        else
            QCOMPARE(search.message(),
                     QStringLiteral("Nie można odczytać plików z imionami: sty.dat"));
    }
};

QTEST_GUILESS_MAIN(BadFilesTest)
#include "bad_files_test.moc"
