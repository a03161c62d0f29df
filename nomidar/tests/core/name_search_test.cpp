// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The search by name over twelve hand-written month files: whole-text matching in upper case,
// calendar order, a line per matching name, and the two messages.

#include "fixtures.h"
#include "name_search.h"

#include <QTest>

using namespace nomidar;

namespace {

// Expected message beside a non-empty name that matches no record while every month file can be
// read; when some files cannot be read, the message about them is expected instead.
const QString Hint =
    u"Pewnie popełniłeś błąd w pisowni. Imona pisz w Dopełniaczu (np. Zbigniewa ale nie Zbigniew)"_qs;
// The one line listed when nothing matches; an empty name lists no line at all.
const QString NotFound = u"Brak podanego imienia w bazie"_qs;

// January has Jana on three days, once as both names; Damiana stands first in January and
// second in February; December's only record says it is the 31st; July's day field is no number.
void writeMonths(MonthFolder& folder) {
    // Day 4 holds the name twice in different cases, so a search for Jana lists " 4 stycznia"
    // twice, one line per matching name rather than per record; the byte before "ukasza" reads as
    // Ł, which the upper-case search for ŁUKASZA must still match.
    folder.write("sty.dat", "1,Adama,Ewy\r\n2,Damiana,Jana\r\n3,Jana,Genowefy\r\n"
                            "4,JANA,jana\r\n5,\xa3ukasza,Marii\r\n");
    folder.write("lut.dat", "1,Brygidy,Damiana\r\n");
    // The day field "x" is no number, so the line gives the record's place in the file, 1, and
    // reads " 1 lipca".
    folder.write("lip.dat", "x,Anny,Krystyny\r\n");
    // December's only record is also its first, yet the expected line is " 31 grudnia": a numeric
    // day field is printed as written, and the missing line end must not lose the record.
    folder.write("gru.dat", "31,Sylwestra,Mariusza");
    // Every other month file exists as well, so in the unreadable-month rows only the removed
    // files are named.
    folder.fillMissingMonths();
}

} // namespace

class NameSearchTest : public QObject {
    Q_OBJECT

private slots:
    void listsEveryDateOfTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        // Day 2 matches through the second name and day 3 through the first; day 4 gives two
        // lines.
        const QStringList jana{" 2 stycznia", " 3 stycznia", " 4 stycznia", " 4 stycznia"};
        QTest::newRow("several days, second names, a record with the name twice")
            << "Jana" << jana << "";
        QTest::newRow("lower case") << "jana" << jana << "";
        QTest::newRow("upper case") << "JANA" << jana << "";
        // January's results come before February's, whichever name field matched.
        QTest::newRow("first name in January, second in February")
            << "damiana" << QStringList{" 2 stycznia", " 1 lutego"} << "";
        QTest::newRow("Polish letters in another case")
            << u"ŁUKASZA"_qs << QStringList{" 5 stycznia"} << "";
        QTest::newRow("December prints the day field")
            << "Sylwestra" << QStringList{" 31 grudnia"} << "";
        QTest::newRow("a day field that is no number gives the place")
            << "Krystyny" << QStringList{" 1 lipca"} << "";
        // No trimming: the trailing space makes the text differ from every name.
        QTest::newRow("trailing space") << "Damiana " << QStringList{NotFound} << Hint;
        // Only whole names match: "Damian" is the start of "Damiana" yet finds nothing.
        QTest::newRow("nominative") << "Damian" << QStringList{NotFound} << Hint;
        QTest::newRow("no folding of Polish letters") << "Lukasza" << QStringList{NotFound} << Hint;
        // An empty name is not searched: it gives no lines and its own prompt in place of the
        // hint.
        QTest::newRow("empty") << "" << QStringList{} << u"Wpisz imię nomidara"_qs;
    }
    void listsEveryDateOfTheName() {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        MonthFolder folder;
        writeMonths(folder);
        NameSearch search(folder);
        // The first search leaves results behind, so each row also checks that the next run
        // replaces them rather than adding to them.
        search.run("Adama");
        search.run(name);
        QCOMPARE(search.lines(), lines);
        QCOMPARE(search.message(), message);
    }

    // A day picked from the results is the date its line names; a line whose day field names no
    // date a name day can fall on offers none.
    void givesTheDateOfEachResultLine() {
        MonthFolder folder;
        writeMonths(folder);
        // February now also names Jana on the 30th; that line is listed, but 30 February is no
        // date a name day can fall on.
        folder.write("lut.dat", "1,Brygidy,Damiana\r\n30,Jana,Romana\r\n");
        NameSearch search(folder);
        search.run("jana");
        QCOMPARE(search.lines(), (QStringList{" 2 stycznia", " 3 stycznia", " 4 stycznia",
                                              " 4 stycznia", " 30 lutego"}));
        // NameDay holds month then day, so {1, 2} is 2 January; the February line has no entry, so
        // days() can be shorter than lines() and is not matched to it by index.
        QCOMPARE(search.days(), (QList<NameDay>{{1, 2}, {1, 3}, {1, 4}, {1, 4}}));
        search.run("Krystyny");
        // The July record with the non-numeric day field gives its place, day 1, here as in its
        // line.
        QCOMPARE(search.days(), (QList<NameDay>{{7, 1}}));
        search.run("Damian");
        // A name that is not found gives no days, though lines() holds the not-found text.
        QCOMPARE(search.days(), QList<NameDay>{});
    }

    void eachMonthIsLookedForAfresh() {
        MonthFolder folder;
        writeMonths(folder);
        NameSearch search(folder);
        search.run("Ewy");
        // A search looks up each of the 12 months; after an empty name the count is still 12.
        QCOMPARE(folder.located(), 12);
        search.run("");
        QCOMPARE(folder.located(), 12);
    }

    void unreadableMonthsAreSkippedAndNamed_data() {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QString>("message");
        // Up to four unreadable files are named one by one in the message.
        QTest::newRow("two") << QStringList{"lut.dat", "paz.dat"}
                             << u"Nie można odczytać plików z imionami: lut.dat, paz.dat"_qs;
        QTest::newRow("four")
            << QStringList{"lut.dat", "mar.dat", "kwi.dat", "paz.dat"}
            << u"Nie można odczytać plików z imionami: lut.dat, mar.dat, kwi.dat, paz.dat"_qs;
        // More names would not fit the message line.
        QTest::newRow("five") << QStringList{"lut.dat", "mar.dat", "kwi.dat", "maj.dat", "paz.dat"}
                              << u"Nie można odczytać 5 z 12 plików z imionami"_qs;
    }
    void unreadableMonthsAreSkippedAndNamed() {
        QFETCH(QStringList, removed);
        QFETCH(QString, message);
        MonthFolder folder;
        writeMonths(folder);
        for (const QString& file : removed)
            folder.remove(file);
        NameSearch search(folder);

        // A found name gets no message even with files missing; Damiana's February line is gone
        // together with lut.dat.
        search.run("Damiana");
        QCOMPARE(search.lines(), QStringList{" 2 stycznia"});
        QCOMPARE(search.message(), QString());

        // A name that is not found gets the message about unreadable files in place of the
        // spelling hint.
        search.run("Damian");
        QCOMPARE(search.lines(), QStringList{NotFound});
        QCOMPARE(search.message(), message);
    }

    // No month file is written, so all 12 are unreadable; the message gives a count, since 12
    // names are more than four.
    void noReadableMonthIsSaidInOneLine() {
        MonthFolder folder;
        NameSearch search(folder);
        search.run("Damiana");
        QCOMPARE(search.lines(), QStringList{NotFound});
        QCOMPARE(search.message(), u"Nie można odczytać 12 z 12 plików z imionami"_qs);
    }
};

QTEST_GUILESS_MAIN(NameSearchTest)
#include "name_search_test.moc"
