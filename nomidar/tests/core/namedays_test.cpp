// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The names of a date: taken by the record's place in the month file, capitalised for display,
// and empty when the file is missing or too short.

#include "fixtures.h"
#include "namedays.h"

#include <QTest>

using namespace nomidar;

class NamedaysTest : public QObject {
    Q_OBJECT

private slots:
    // ProperName raises the first letter and lowers the rest: "aDAM" becomes "Adam", "ZBIGNIEWA"
    // becomes "Zbigniewa".
    void properNameCapitalisesTheFirstLetterOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mixed") << "aDAM"
                               << "Adam";
        QTest::newRow("capitals") << "ZBIGNIEWA"
                                  << "Zbigniewa";
        QTest::newRow("lower case") << "ewy"
                                    << "Ewy";
        QTest::newRow("Polish capitals") << u"ŁUKASZA"_qs << u"Łukasza"_qs;
        QTest::newRow("Polish first letter") << u"świętosława"_qs << u"Świętosława"_qs;
        // Letters the code page has no capital for are left as they are, the first letter
        // included.
        QTest::newRow("letters without a partner in the code page") << u"ßµ"_qs << u"ßµ"_qs;
        QTest::newRow("one letter") << "a"
                                    << "A";
        // An empty text stays empty.
        QTest::newRow("empty") << ""
                               << "";
    }
    void properNameCapitalisesTheFirstLetterOnly() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ProperName(text), shown);
    }

    void namesAreTakenByPlaceNotByDayField_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("first record") << 1 << 1 << "Adama"
                                      << "Ewy";
        // The second record's day field says 7, but day 2 takes it, because the day picks a record
        // by its place.
        QTest::newRow("day field 7 in the second place") << 2 << 1 << u"Łukasza"_qs << "Marii";
        // The 31st record is the last one, written without a line end.
        QTest::newRow("31 January, no line end") << 31 << 1 << "Piotra"
                                                 << "Marceli";
        QTest::newRow("empty third field") << 3 << 1 << "Jana"
                                           << "";
        QTest::newRow("October reads paz.dat") << 1 << 10 << "Remigiusza"
                                               << "Igora";
        // February has 28 records, so the 29th is not there and both names are empty rather than a
        // failure.
        QTest::newRow("29 February of a 28-record file") << 29 << 2 << ""
                                                         << "";
        // No mar.dat is written.
        QTest::newRow("missing month file") << 1 << 3 << ""
                                            << "";
        QTest::newRow("month out of range") << 1 << 13 << ""
                                            << "";
        QTest::newRow("day 0") << 0 << 1 << ""
                               << "";
    }
    void namesAreTakenByPlaceNotByDayField() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, first);
        QFETCH(QString, second);
        MonthFolder folder;
        // Records with day fields 1, 7 and 5, then 4 to 30 (27 more), make 30, and the 31st
        // follows below, so the places run 1 to 31 while the fields do not.
        QByteArray january = "1,aDAMA,EWY\r\n7,\xa3UKASZA,marii\r\n5,Jana,\r\n";
        for (int d = 4; d <= 30; ++d)
            january += QByteArray::number(d) + ",Kogo,Czego\r\n";
        folder.write("sty.dat", january + "31,piotra,Marceli");
        QByteArray february;
        for (int d = 1; d <= 28; ++d)
            february += QByteArray::number(d) + ",Kogo,Czego\r\n";
        folder.write("lut.dat", february);
        folder.write("paz.dat", "1,Remigiusza,Igora\r\n");

        const Names names = NamesForDate(folder.locate(), day, month);
        QCOMPARE(names.first, first);
        QCOMPARE(names.second, second);
    }

    void joinedNamesKeepTheSeparatorWhenOneIsEmpty() {
        // The separator stays even when the second name is empty, giving "Jana" followed by four
        // spaces.
        QCOMPARE((Names{"Jana", ""}.joined("    ")), QString("Jana    "));
        QCOMPARE((Names{"Jana", "Anny"}.joined("   ")), QString("Jana   Anny"));
    }
};

QTEST_GUILESS_MAIN(NamedaysTest)
#include "namedays_test.moc"
