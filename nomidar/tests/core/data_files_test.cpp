// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The month files shipped with the program, found the way the program finds them: twelve files
// next to the executable, a record for every day in order, two names that read as Polish words.
// An installed program, with no data next to it, finds them in its installed data folder.

#include "cp1250.h"
#include "month_table.h"
#include "namedays.h"
#include "record_reader.h"
#include "system_services.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace nomidar;

namespace {

// A field counts as a name only if it is non-empty, all letters, and already in the form
// ProperName gives; "Anna-Maria" fails on its hyphen.
bool isName(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }) &&
           ProperName(text) == text;
}

} // namespace

class DataFilesTest : public QObject {
    Q_OBJECT

private slots:
    void everyMonthHasADayByDayRecordWithTwoNames_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        // February is given 29 days because each file holds one record for every day of any year,
        // leap years included.
        const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int month = 1; month <= 12; ++month)
            QTest::newRow(qPrintable(monthTable(month).file)) << month << days[month - 1];
    }
    void everyMonthHasADayByDayRecordWithTwoNames() {
        QFETCH(int, month);
        QFETCH(int, days);
        // Reads the shipped data beside the test executable: data/ plus the month's file name from
        // monthTable.
        QFile file(QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral("data/") + monthTable(month).file));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // peek reads the whole file at once, so the checks on line endings below see every byte,
        // the last line break included.
        const QByteArray bytes = file.peek(file.size());
        QVERIFY(bytes.endsWith("\r\n"));
        // Every line feed must belong to a CR LF pair, so a file with any bare LF fails.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));

        RecordReader reader(bytes);
        int day = 0;
        // Records must run 1, 2, 3 with no gap or repeat, and the final count must equal the
        // month's length.
        while (const std::optional<Record> record = reader.next()) {
            ++day;
            QCOMPARE(record->day, QString::number(day));
            QVERIFY2(isName(record->first), qPrintable(record->first));
            QVERIFY2(isName(record->second), qPrintable(record->second));
            QVERIFY(record->first != record->second);
        }
        QCOMPARE(day, days);
    }

    void installedProgramReadsItsInstalledDataFolder() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("bin"));
        QVERIFY(QDir(root.path()).mkpath("share/nomidar"));
        QFile file(root.filePath("share/nomidar/sty.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1,Mieczys\xb3\x61wa,Mieszka\r\n");
        file.close();

        // The installed folder is given relative to bin, so locate must join it to the program
        // folder; the check of the current directory shows locate moved into bin.
        ProgramDataFolder folder(root.filePath("bin"), "../share/nomidar");
        const QList<QDir> found = folder.locate();
        QCOMPARE(QDir::currentPath(), QDir(root.filePath("bin")).canonicalPath());
        QCOMPARE(NamesForDate(found, 1, 1).first, u"Mieczysława"_qs);
    }

    void monthFileIsLookedForBesideTheProgramThenInDataThenInstalled() {
        QTemporaryDir root;
        QDir bin(root.filePath("bin"));
        QVERIFY(QDir(root.path()).mkpath("bin/data"));
        QVERIFY(QDir(root.path()).mkpath("share/nomidar"));
        const auto write = [](const QString& path, const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // Three differently cased names for the same month file, and each lookup below still finds
        // one, so the file name is matched without regard to letter case.
        write(bin.filePath("STY.DAT"), "1,Programu,A\r\n");
        write(bin.filePath("data/Sty.dat"), "1,Danych,B\r\n");
        write(root.filePath("share/nomidar/sty.dat"), "1,Instalacji,C\r\n");
        ProgramDataFolder folder(bin.path(), "../share/nomidar");

        // Each removal uncovers the next folder in search order: the program folder, then data,
        // then the installed folder.
        QCOMPARE(NamesForDate(folder.locate(), 1, 1).first, u"Programu"_qs);
        QVERIFY(bin.remove("STY.DAT"));
        QCOMPARE(NamesForDate(folder.locate(), 1, 1).first, u"Danych"_qs);
        QVERIFY(bin.remove("data/Sty.dat"));
        QCOMPARE(NamesForDate(folder.locate(), 1, 1).first, u"Instalacji"_qs);
    }

    void windows1250ConverterIsThere() {
        // Without it every Polish name would read wrong: the program refuses to read at all.
        QVERIFY(cp1250Available());
        QCOMPARE(decodeCp1250("\xa3\xb9\x9c"), u"Łąś"_qs);
    }
};

// A main without a GUI: the tests need QCoreApplication for applicationDirPath, but no windows.
QTEST_GUILESS_MAIN(DataFilesTest)
#include "data_files_test.moc"
