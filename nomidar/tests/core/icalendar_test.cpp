// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The calendar files: lines folded at 75 octets and never inside a character, text escaped;
// every day of the year with the names the main window shows on it, 29 February included; the
// people's name days, 29 February on the last day of February; and the command line's exports,
// which write a file whole or say why not.

#include "BadFiles.h"
#include "KilledWriter.h"
#include "fixtures.h"
#include "icalendar.h"
#include "icalendar_command.h"
#include "icalendar_export.h"
#include "people_store.h"
#include "system_services.h"
#include "today.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimeZone>

using namespace nomidar;

// Lets a data table carry Person in a column, as QTest::addColumn<Person> below needs.
Q_DECLARE_METATYPE(nomidar::Person)

namespace {

// The shipped month files next to the test, found as the program finds them.
ProgramDataFolder shippedData() {
    // The installed folder is "data" here, so the folders searched are the test's own folder, its
    // data folder, and that data folder again.
    return {QCoreApplication::applicationDirPath(), QStringLiteral("data")};
}

QStringList shownNames(const QString& namesText) {
    // namesText puts four spaces between the two names; splitting on them and dropping empty parts
    // leaves only the names present, so a day with one blank name yields one entry.
    QStringList names = namesText.split(QStringLiteral("    "));
    names.removeAll(QString());
    return names;
}

QByteArray fileAt(const QString& path) {
    QFile file(path);
    // A missing file reads as "(none)", which neither starts with BEGIN:VCALENDAR nor holds an
    // event, so the checks below see it as nothing written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// One fixed UTC stamp, so every DTSTAMP is the same and whole files can be compared byte for byte.
const QDateTime Stamp(QDate(2026, 12, 13), QTime(20, 15, 0), QTimeZone::utc());

} // namespace

class ICalendarTest : public QObject {
    Q_OBJECT

private slots:
    // The first line holds up to 75 octets, and each continuation line starts with a space and
    // holds 74 more, so 149 octets fit in two lines and 150 need three.
    void linesAreFoldedAt75Octets_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("lines");
        QTest::newRow("short") << u"SUMMARY:Imieniny Adama, Ewy"_qs << 1;
        QTest::newRow("75 octets") << QString(75, QLatin1Char('a')) << 1;
        QTest::newRow("76 octets") << QString(76, QLatin1Char('a')) << 2;
        QTest::newRow("75 + 74 octets") << QString(149, QLatin1Char('a')) << 2;
        QTest::newRow("75 + 75 octets") << QString(150, QLatin1Char('a')) << 3;
        // Two-octet letters from the first octet on, and from the second on, so that a letter
        // stands across the 75th octet either way.
        QTest::newRow("Polish letters") << QString(60, QChar(u'ż')) << 2;
        // With the leading a, 37 letters fill exactly 75 octets; without it, a letter would
        // straddle octet 75, so the first line stops at 74.
        QTest::newRow("Polish letters, shifted") << u"a"_qs + QString(60, QChar(u'ż')) << 2;
        QTest::newRow("three and four octets")
            << u"SUMMARY:Imieniny: €€€ 🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉 Łucji, Świętosławy i Żanety"_qs << 2;
    }
    void linesAreFoldedAt75Octets() {
        QFETCH(QString, line);
        QFETCH(int, lines);
        const QByteArray folded = foldedLine(line);
        QVERIFY(folded.endsWith("\r\n"));
        // Dropping the final CR LF and splitting on LF leaves every line but the last still ending
        // in the CR of its fold.
        const QList<QByteArray> physical = folded.chopped(2).split('\n');
        QCOMPARE(physical.size(), lines);
        for (qsizetype i = 0; i < physical.size(); ++i) {
            const QByteArray octets =
                i + 1 < physical.size() ? physical[i].chopped(1) : physical[i]; // its CR
            QVERIFY2(octets.size() <= 75, octets.constData());
            QVERIFY(i == 0 || octets.startsWith(' '));
            // Each line holds whole characters only.
            QCOMPARE(QString::fromUtf8(octets).toUtf8(), octets);
            QVERIFY(!QString::fromUtf8(octets).contains(QChar::ReplacementCharacter));
        }
        // Unfolding removes each CR LF plus space; what remains must equal the input exactly, so
        // folding neither lost nor added anything.
        QCOMPARE(QString::fromUtf8(folded.chopped(2).replace("\r\n ", "")), line);
    }

    void textIsEscaped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("names") << u"Imieniny Adama, Ewy"_qs << u"Imieniny Adama\\, Ewy"_qs;
        QTest::newRow("semicolon and backslash") << u"a;b\\c"_qs << u"a\\;b\\\\c"_qs;
        QTest::newRow("line break") << u"Kasia\nz pracy"_qs << u"Kasia\\nz pracy"_qs;
        // Control characters are dropped rather than escaped, while a real line break becomes
        // backslash and n.
        QTest::newRow("control characters") << u"Ka\rsia\t\x01"_qs << u"Kasia"_qs;
    }
    void textIsEscaped() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(escapedText(text), escaped);
    }

    void aCalendarFileReadsAsRfc5545() {
        const QList<YearlyEvent> events{{u"imieniny-01-02@nomidar.norvik.example.org"_qs,
                                         QDate(2000, 1, 2), u"FREQ=YEARLY"_qs,
                                         u"Imieniny Izydora, Bazylego"_qs}};
        // A local stamp is written in UTC.
        const QDateTime local = Stamp.toTimeZone(QTimeZone(3600));
        // DTEND is the day after DTSTART, an all-day span whose end is exclusive, and the stamp
        // taken one hour ahead of UTC comes out as 201500Z.
        QCOMPARE(calendarFile(u"Imieniny"_qs, events, local),
                 QByteArray("BEGIN:VCALENDAR\r\n"
                            "VERSION:2.0\r\n"
                            "PRODID:-//Norvik//nomidar//PL\r\n"
                            "CALSCALE:GREGORIAN\r\n"
                            "METHOD:PUBLISH\r\n"
                            "X-WR-CALNAME:Imieniny\r\n"
                            "BEGIN:VEVENT\r\n"
                            "UID:imieniny-01-02@nomidar.norvik.example.org\r\n"
                            "DTSTAMP:20261213T201500Z\r\n"
                            "DTSTART;VALUE=DATE:20000102\r\n"
                            "DTEND;VALUE=DATE:20000103\r\n"
                            "RRULE:FREQ=YEARLY\r\n"
                            "SUMMARY:Imieniny Izydora\\, Bazylego\r\n"
                            "TRANSP:TRANSPARENT\r\n"
                            "END:VEVENT\r\n"
                            "END:VCALENDAR\r\n"));
    }

    void everyDayHasTheNamesTheMainWindowShows() {
        ProgramDataFolder data = shippedData();
        // One event for every day of the leap year 2000: 366 in all, starting on 1 January.
        const DayNameEvents days = dayNameEvents(data.locate());
        QCOMPARE(days.unreadable, QStringList());
        QCOMPARE(days.events.size(), 366);
        QSet<QString> uids;
        QDate date(2000, 1, 1);
        for (const YearlyEvent& event : days.events) {
            QCOMPARE(event.start, date);
            QCOMPARE(event.rule, QStringLiteral("FREQ=YEARLY"));
            // A clock fixed at noon of each date makes Today look up the names just as the main
            // window would on that day.
            const FixedClock clock(QDateTime(date, QTime(12, 0)));
            const Today today(clock, data);
            const QStringList names = shownNames(today.namesText());
            QCOMPARE(names.size(), 2);
            QCOMPARE(event.summary, QStringLiteral("Imieniny ") + names.join(u", "_qs));
            uids << event.uid;
            date = date.addDays(1);
        }
        // All UIDs differ, and index 59 is 29 February, since January's 31 days and February's
        // first 28 come before it.
        QCOMPARE(uids.size(), 366);
        QCOMPARE(days.events[59].start, QDate(2000, 2, 29));
        QCOMPARE(days.events[59].uid, u"imieniny-02-29@nomidar.norvik.example.org"_qs);
    }

    void aDayWithoutNamesHasNoEvent() {
        MonthFolder folder;
        // December has a day with only the first name, one with no names and one with only the
        // second; only days with some name become events.
        folder.write("gru.dat", "1,Natalii,\r\n2,,\r\n3,,Ksawerego\r\n");
        folder.remove("sty.dat");
        folder.fillMissingMonths();
        // November is removed after the others are filled, so it is the one file missing and the
        // only one reported as unreadable.
        folder.remove("lis.dat");
        const DayNameEvents days = dayNameEvents(folder.locate());
        QCOMPARE(days.unreadable, QStringList{"lis.dat"});
        QStringList december;
        for (const YearlyEvent& event : days.events)
            if (event.start.month() == 12)
                december << event.start.toString(u"d"_qs) + u" "_qs + event.summary;
        // Ten filled months of one day each, plus December's two events, make twelve; November
        // adds none.
        QCOMPARE(december, (QStringList{u"1 Imieniny Natalii"_qs, u"3 Imieniny Ksawerego"_qs}));
        // The other months' files hold one day each.
        QCOMPARE(days.events.size(), 10 + 2);
    }

    void peopleComeBackEveryYear_data() {
        QTest::addColumn<Person>("person");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("summary");
        QTest::newRow("a name chosen")
            << Person{u"Mama"_qs, u"Jana"_qs, {6, 24}} << QDate(2000, 6, 24) << u"FREQ=YEARLY"_qs
            << u"Imieniny: Mama (Jana)"_qs;
        QTest::newRow("a date typed")
            << Person{u"Kasia z pracy"_qs, {}, {11, 25}} << QDate(2000, 11, 25) << u"FREQ=YEARLY"_qs
            << u"Imieniny: Kasia z pracy"_qs;
        // 29 February has no date in common years, so its rule asks for the last day of February
        // every year instead, while 28 February keeps a plain yearly rule.
        QTest::newRow("29 February: the last day of February")
            << Person{u"Leszek"_qs, u"Lecha"_qs, {2, 29}} << QDate(2000, 2, 29)
            << u"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1"_qs << u"Imieniny: Leszek (Lecha)"_qs;
        QTest::newRow("28 February") << Person{u"Roman"_qs, {}, {2, 28}} << QDate(2000, 2, 28)
                                     << u"FREQ=YEARLY"_qs << u"Imieniny: Roman"_qs;
    }
    void peopleComeBackEveryYear() {
        QFETCH(Person, person);
        QFETCH(QDate, start);
        QFETCH(QString, rule);
        QFETCH(QString, summary);
        People people;
        QVERIFY(people.add(person));
        const QList<YearlyEvent> events = peopleEvents(people);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].start, start);
        QCOMPARE(events[0].rule, rule);
        QCOMPARE(events[0].summary, summary);
    }

    void everyPersonKeepsOneUidOfTheirOwn() {
        People people;
        people.add({u"Mama"_qs, {}, {6, 24}});
        people.add({u"Tata"_qs, {}, {6, 24}});
        people.add({u"Mama"_qs, {}, {6, 24}});
        const QList<YearlyEvent> first = peopleEvents(people);
        // Mama is added twice with the same name and date, yet there are three different UIDs, so
        // a UID does not come from name and date alone.
        QCOMPARE(QSet<QString>({first[0].uid, first[1].uid, first[2].uid}).size(), 3);
        people.remove(1);
        const QList<YearlyEvent> again = peopleEvents(people);
        // After the middle person is removed, the other two keep the UIDs they had rather than
        // ones shifted by position.
        QCOMPARE(again[0].uid, first[0].uid);
        QCOMPARE(again[1].uid, first[2].uid);
    }

    void onlyAnExportOptionAsksForAnExport_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing") << QStringList{u"nomidar"_qs} << false;
        QTest::newRow("autostart") << QStringList{u"nomidar"_qs, u"--autostart"_qs} << false;
        QTest::newRow("names") << QStringList{u"nomidar"_qs, u"--export-ics"_qs, u"a"_qs} << true;
        QTest::newRow("people, after another")
            << QStringList{u"nomidar"_qs, u"--autostart"_qs, u"--export-ics-people"_qs} << true;
        // An argument that starts like an export option asks for an export even when misspelt, so
        // it reaches runExport, which rejects it with the usage text.
        QTest::newRow("misspelt") << QStringList{u"nomidar"_qs, u"--export-ics=a"_qs} << true;
        // The first element is the program's name, so an option in that place does not count.
        QTest::newRow("the program's own name")
            << QStringList{u"--export-ics"_qs, u"a"_qs} << false;
    }
    void onlyAnExportOptionAsksForAnExport() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, asks);
        QCOMPARE(asksForExport(arguments), asks);
    }

    void theCommandLineWritesTheFileOrSaysWhy_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errors");
        const QString usage = u"Użycie: nomidar --export-ics PLIK\n"
                              "        nomidar --export-ics-people PLIK\n"_qs;
        QTest::newRow("names") << QStringList{u"--export-ics"_qs, u"FILE"_qs} << 0 << QString();
        QTest::newRow("people") << QStringList{u"--export-ics-people"_qs, u"FILE"_qs} << 0
                                << QString();
        // Exit code 2 and the usage text for any malformed command: a missing or empty file name,
        // the file before the option, a misspelt option, or both exports at once.
        QTest::newRow("no file") << QStringList{u"--export-ics"_qs} << 2 << usage;
        QTest::newRow("empty file name")
            << QStringList{u"--export-ics"_qs, QString()} << 2 << usage;
        QTest::newRow("file first") << QStringList{u"FILE"_qs, u"--export-ics"_qs} << 2 << usage;
        QTest::newRow("misspelt") << QStringList{u"--export-ics=FILE"_qs} << 2 << usage;
        QTest::newRow("both") << QStringList{u"--export-ics"_qs, u"FILE"_qs,
                                             u"--export-ics-people"_qs, u"FILE"_qs}
                              << 2 << usage;
        // Exit code 1 and a message naming the path when the command is well formed but the file
        // cannot be written.
        QTest::newRow("a folder in the file's place")
            << QStringList{u"--export-ics"_qs, u"FOLDER"_qs} << 1
            << u"nomidar: nie można zapisać pliku FOLDER\n"_qs;
        // BLOCKER is an ordinary file, so a path through it as though it were a folder cannot be
        // created.
        QTest::newRow("a file in a folder's place")
            << QStringList{u"--export-ics-people"_qs, u"BLOCKER/x.ics"_qs} << 1
            << u"nomidar: nie można zapisać pliku BLOCKER/x.ics\n"_qs;
    }
    void theCommandLineWritesTheFileOrSaysWhy() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errors);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"FOLDER"_qs));
        QFile blocker(dir.filePath(u"BLOCKER"_qs));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Names from the table become paths inside the temporary folder; options and the empty
        // name stay as they are, so the empty row still passes an empty argument.
        for (QString& argument : arguments)
            if (!argument.startsWith(u"--"_qs) && !argument.isEmpty())
                argument = dir.filePath(argument);
        // The expected message is rewritten the same way, so that it names the full path.
        errors.replace(u"FOLDER"_qs, dir.filePath(u"FOLDER"_qs));
        errors.replace(u"BLOCKER"_qs, dir.filePath(u"BLOCKER"_qs));
        MonthFolder months;
        months.fillMissingMonths();
        TemporaryStorage storage;
        const FixedClock clock(Stamp);

        QString told;
        QTextStream stream(&told);
        // runExport gets the program's name first, as the command line would give it, and its
        // messages are caught in told.
        QCOMPARE(runExport(QStringList{u"nomidar"_qs} + arguments, clock, months, storage, stream),
                 exitCode);
        QCOMPARE(told, errors);
        const QByteArray written = fileAt(dir.filePath(u"FILE"_qs));
        QCOMPARE(written.startsWith("BEGIN:VCALENDAR\r\n"), exitCode == 0);
        // The names export gives twelve events, one for each filled month file of one day; the
        // people export of an empty store gives none.
        QCOMPARE(written.count("BEGIN:VEVENT"),
                 arguments.constFirst() == u"--export-ics"_qs && exitCode == 0 ? 12 : 0);
        // A run that succeeds adds FILE beside FOLDER and BLOCKER; one that fails leaves only
        // those two, so no partial file remains.
        QCOMPARE(entriesBeside(dir.filePath(u"FILE"_qs)).size(), exitCode == 0 ? 3 : 2);
    }

    void theExportOfThePeopleHasThePeople() {
        QTemporaryDir dir;
        TemporaryStorage storage;
        People people;
        people.add({u"Leszek"_qs, u"Lecha"_qs, {2, 29}});
        people.add({u"Kasia, ta z pracy"_qs, {}, {11, 25}});
        // Saved through the store, so runExport reads the people back from storage and not from
        // this object.
        QVERIFY(PeopleStore(storage).save(people));
        MonthFolder months;
        const FixedClock clock(Stamp);
        QString told;
        QTextStream stream(&told);
        QCOMPARE(runExport({u"nomidar"_qs, u"--export-ics-people"_qs, dir.filePath(u"b.ics"_qs)},
                           clock, months, storage, stream),
                 0);
        QCOMPARE(told, QString());
        // The file must equal calendarFile built directly from the same people, with the same
        // stamp and the title "Imieniny bliskich".
        QCOMPARE(fileAt(dir.filePath(u"b.ics"_qs)),
                 calendarFile(u"Imieniny bliskich"_qs, peopleEvents(people), Stamp));
        // The people export never looks for the month files' folder.
        QCOMPARE(months.located(), 0);
    }

    void whatCannotBeReadIsNotExported() {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"out.ics"_qs);
        MonthFolder months;
        months.fillMissingMonths();
        // With two months missing, the names export fails and names both files in one message.
        months.remove("mar.dat");
        months.remove("paz.dat");
        TemporaryStorage storage;
        const PeopleStore store(storage);
        QVERIFY(QDir().mkpath(storage.path()));
        // The people file is left damaged, so reading it fails and the people export ends with
        // exit code 1.
        const BadFileAt damaged(BadFile::Cut, store.path(), "{}");
        const FixedClock clock(Stamp);
        QString told;
        QTextStream stream(&told);
        QCOMPARE(
            runExport({u"nomidar"_qs, u"--export-ics"_qs, file}, clock, months, storage, stream),
            1);
        QCOMPARE(runExport({u"nomidar"_qs, u"--export-ics-people"_qs, file}, clock, months, storage,
                           stream),
                 1);
        QCOMPARE(told, u"nomidar: nie można odczytać plików z imionami: mar.dat, paz.dat\n"
                       "nomidar: lista bliskich w pliku %1 jest uszkodzona i nie można jej "
                       "odczytać; nomidar otwarty w oknie odłoży ten plik na bok.\n"_qs.arg(
                           store.path()));
        // Neither failed export leaves anything at out.ics or beside it.
        QCOMPARE(entriesBeside(file), QStringList());
        // The damaged list stays where it is, for the program to move aside with its message.
        QCOMPARE(entriesBeside(store.path()), QStringList{"bliscy.json"});
    }
};

QTEST_GUILESS_MAIN(ICalendarTest)
#include "icalendar_test.moc"
