// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace gomki;

// Covers the default score table, where new scores land and how the marker moves, the submission
// record and its address, loading a stored table, and how the engine hands a finished game's score
// to entry, storage and sending.
class HighScoresTest : public QObject {
    Q_OBJECT

private slots:
    void defaultTableRunsFrom700To0();
    void markerShowsThePlaceTheScoreWouldTake();
    void scoreGoesBelowEqualScores_data();
    void scoreGoesBelowEqualScores();
    void submissionRecord_data();
    void submissionRecord();
    void addressCarriesTheRecordEncoded();
    void tableIsLoadedOnlyWhenWhole_data();
    void tableIsLoadedOnlyWhenWhole();
    void restartHandsAQualifyingScoreToTheEntry_data();
    void restartHandsAQualifyingScoreToTheEntry();
    void entryConfirmedStoresTheTable_data();
    void entryConfirmedStoresTheTable();
    void sendOpensTheScoreServer_data();
    void sendOpensTheScoreServer();
};

namespace {

// For top = 1000 the places hold 990, 980 and so on, ten apart, with names stored as UTF-8 bytes
// and scores as 32-bit integers.
StoredValues storedTable(qint32 top) {
    StoredValues values;
    for (int place = 1; place <= ScoreTable::Places; ++place) {
        values.append(
            {QStringLiteral("N%1").arg(place), QStringLiteral("Gracz %1").arg(place).toUtf8()});
        values.append({QStringLiteral("P%1").arg(place), qint32(top - 10 * place)});
    }
    return values;
}

// A game whose score is `score`; BRestart then ends it.
void playTo(EngineFixture& f, int score) {
    // A board holding one ball; only the score given here matters to the tests.
    f.start(EngineFixture::rows({{1, "1........"}}), {2, 3, 4}, {}, score);
}

} // namespace

void HighScoresTest::defaultTableRunsFrom700To0() {
    const ScoreTable table;
    QCOMPARE(table.row(1).name, QStringLiteral("Norvik  1"));
    // Scores are shown right-aligned in seven characters.
    QCOMPARE(table.row(1).scoreText(), QStringLiteral("    700"));
    QCOMPARE(table.row(15).name, QStringLiteral("Norvik  15"));
    QCOMPARE(table.row(15).scoreText(), QStringLiteral("      0"));
}

// The marker climbs with the score; a score that drops below every entry leaves it standing.
void HighScoresTest::markerShowsThePlaceTheScoreWouldTake() {
    ScoreTable table;
    // A score of 0 only ties the last entry and equal scores go below, so it takes no place.
    table.Kursor_Na_Wynik(0);
    QVERIFY(!table.scoreQualifies);
    table.Kursor_Na_Wynik(10);
    QVERIFY(table.scoreQualifies);
    QCOMPARE(table.row(15).marker, QStringLiteral("<"));
    // 651 ranks below the 700 at the top but above every other default entry, so the marker moves
    // to row 2 and row 15 loses it.
    table.Kursor_Na_Wynik(651);
    QCOMPARE(table.row(2).marker, QStringLiteral("<"));
    QCOMPARE(table.row(15).marker, QStringLiteral(" "));
    // Losing the qualifying score clears the flag but leaves the marker on the last place it
    // reached.
    table.Kursor_Na_Wynik(0);
    QVERIFY(!table.scoreQualifies);
    QCOMPARE(table.row(2).marker, QStringLiteral("<"));
}

void HighScoresTest::scoreGoesBelowEqualScores_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("place");
    QTest::newRow("701 first") << 701 << 1;
    QTest::newRow("700 below the 700") << 700 << 2;
    QTest::newRow("1 above the last") << 1 << 15;
    QTest::newRow("0 beats nothing") << 0 << 0;
}

void HighScoresTest::scoreGoesBelowEqualScores() {
    QFETCH(int, score);
    QFETCH(int, place);
    ScoreTable table;
    // insert returns the place taken, or 0 when the score beats no entry; the table keeps the same
    // number of rows either way.
    QCOMPARE(table.insert(QStringLiteral("Ala"), score), place);
    if (place > 0) {
        QCOMPARE(table.row(place).name, QStringLiteral("Ala"));
        QCOMPARE(table.row(place).score, score);
    }
    // The old last place fell off; the rest moved down by one.
    QCOMPARE(table.row(15).name,
             place > 0 ? (place == 15 ? QStringLiteral("Ala") : QStringLiteral("Norvik  14"))
                       : QStringLiteral("Norvik  15"));
}

void HighScoresTest::submissionRecord_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("score");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("Ala") << "Ala" << 1000 << QByteArray("Ala:POLAND:-256001:-16001");
    // An empty name still keeps its separator, so the record starts with ':'.
    QTest::newRow("empty name") << "" << 701 << QByteArray(":POLAND:-179457:-11217");
    // Shifted past 32 bits, the first number wraps.
    QTest::newRow("8388608") << "Ola" << 8388608 << QByteArray("Ola:POLAND:2147483647:-134217729");
}

void HighScoresTest::submissionRecord() {
    QFETCH(QString, name);
    QFETCH(int, score);
    QFETCH(QByteArray, record);
    QCOMPARE(WWWScore(name, QStringLiteral("POLAND"), score), record);
}

void HighScoresTest::addressCarriesTheRecordEncoded() {
    // The name holds '&', a space, '#' and a non-ASCII letter, so the address must percent-encode
    // all of them, along with the ':' separators; 'ł' becomes its UTF-8 bytes %C5%82.
    const QUrl address = submissionAddress(QStringLiteral("http://norvik.example"),
                                           WWWScore(QStringLiteral("A&b #ł"), "PL", 1));
    QCOMPARE(address.toString(QUrl::FullyEncoded),
             QStringLiteral("http://norvik.example/cgi-bin/wpis.cgi?"
                            "A%26b%20%23%C5%82%3APL%3A-257%3A-17"));
    // Decoding the query gives back the exact record, so nothing is lost in the encoding.
    QCOMPARE(address.query(QUrl::FullyDecoded), QStringLiteral("A&b #ł:PL:-257:-17"));
}

void HighScoresTest::tableIsLoadedOnlyWhenWhole_data() {
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("firstName");
    QTest::newRow("whole") << ""
                           << "Gracz 1";
    QTest::newRow("a score missing") << "P7"
                                     << "Norvik  1";
    QTest::newRow("a score not a number") << "P3"
                                          << "Norvik  1";
    QTest::newRow("a name missing") << "N2"
                                    << "Gracz 1";
}

void HighScoresTest::tableIsLoadedOnlyWhenWhole() {
    QFETCH(QString, damaged);
    QFETCH(QString, firstName);
    MemoryRegistry registry;
    registry.write(QString(), storedTable(1000));
    // "P3" stands for a score that is present but is not a number; every other damaged key is
    // removed from the store.
    if (damaged == u"P3") {
        registry.keys[QString()][damaged] = QByteArray("12x");
    } else if (!damaged.isEmpty()) {
        registry.keys[QString()].remove(damaged);
    }
    ScoreTable table;
    // The table object starts as the default, so a first name of "Norvik  1" shows the stored
    // table was not taken.
    QVERIFY(!table.load(registry));
    QCOMPARE(table.row(1).name, firstName);
    if (damaged == u"N2") {
        // With a name missing, the stored scores still come in and the missing name reads as
        // empty; 980 is 1000 - 10 * 2.
        QCOMPARE(table.row(2).name, QString());
        QCOMPARE(table.row(2).score, 980);
    }
}

void HighScoresTest::restartHandsAQualifyingScoreToTheEntry_data() {
    QTest::addColumn<int>("top"); // the stored table's first score; 0 for the default table
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("qualifies");
    // 120 sits between the default entries at places 12 and 13, so the marker should show on row
    // 13.
    QTest::newRow("place 13 of the default table") << 0 << 120 << true;
    QTest::newRow("0, below the default table") << 0 << 0 << false;
    // Every score in a table stored with top 1000 is above 120, the lowest being 1000 minus 10
    // times the last place.
    QTest::newRow("below a stored table") << 1000 << 120 << false;
}

void HighScoresTest::restartHandsAQualifyingScoreToTheEntry() {
    QFETCH(int, top);
    QFETCH(int, score);
    QFETCH(bool, qualifies);
    EngineFixture f;
    if (top > 0) {
        f.registry.write(QString(), storedTable(top));
        // Without loadStored the engine would keep its default table, and 120 would qualify.
        f.engine.loadStored();
    }
    // The spy must exist before the restart, or the signal would go unseen.
    QSignalSpy entry(&f.engine, &Engine::scoreEntryRequested);
    playTo(f, score);
    if (qualifies) {
        QCOMPARE(f.engine.Lista().row(13).marker, QStringLiteral("<"));
    }
    f.engine.BRestartClick();
    QCOMPARE(entry.count(), qualifies ? 1 : 0);
    if (qualifies) {
        // The signal's first argument carries the finished game's score.
        QCOMPARE(entry.at(0).at(0).toInt(), score);
    }
    // The new game runs underneath; a finished game's score handed to the entry stays in sight.
    QCOMPARE(f.engine.score(), 0);
    // score() already belongs to the new game, while the caption still shows the old score
    // whenever it was handed to the entry.
    QCOMPARE(f.engine.punktyCaption(), QString::number(qualifies ? score : 0));
    QCOMPARE(f.engine.Lista().row(13).marker, QStringLiteral(" "));
    // A second restart before any score has nothing to enter.
    f.engine.BRestartClick();
    QCOMPARE(entry.count(), qualifies ? 1 : 0);
}

void HighScoresTest::entryConfirmedStoresTheTable_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("record");
    // Only a first place counts as a record: it alone stores a WWWScore value and enables Send.
    QTest::newRow("first place") << 701 << 1 << true;
    QTest::newRow("second place") << 700 << 2 << false;
}

void HighScoresTest::entryConfirmedStoresTheTable() {
    QFETCH(int, score);
    QFETCH(int, place);
    QFETCH(bool, record);
    EngineFixture f;
    playTo(f, score);
    f.engine.BRestartClick();
    // The caption drops to 0 once the entry is confirmed, even though it kept the score after the
    // restart.
    f.engine.confirmScoreEntry(QStringLiteral("Ala"), QStringLiteral("POLAND"));
    QCOMPARE(f.engine.punktyCaption(), QStringLiteral("0"));
    QCOMPARE(f.engine.Lista().row(place).name, QStringLiteral("Ala"));
    QCOMPARE(f.engine.bSendEnabled(), record);
    QCOMPARE(f.registry.value(QString(), QStringLiteral("WWWScore")).has_value(), record);
    // The next start finds the table as it was left.
    EngineFixture next;
    // Copying the stored keys into a fresh fixture stands for a later run of the program reading
    // what this one wrote.
    next.registry.keys = f.registry.keys;
    next.engine.setUpBoard();
    next.engine.loadStored();
    QCOMPARE(next.engine.Lista().row(place).name, QStringLiteral("Ala"));
    QCOMPARE(next.engine.Lista().row(place).score, score);
    // The entry pushed the old fourteenth place to the bottom and dropped the fifteenth.
    QCOMPARE(next.engine.Lista().row(15).name, QStringLiteral("Norvik  14"));
    QCOMPARE(next.engine.bSendEnabled(), record);
}

void HighScoresTest::sendOpensTheScoreServer_data() {
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QString>("address");
    QTest::newRow("default") << QByteArray()
                             << "http://norvik.example/cgi-bin/wpis.cgi?Ala%3APL%3A-257%3A-17";
    QTest::newRow("named in the store")
        << QByteArray("https://scores.example.org")
        << "https://scores.example.org/cgi-bin/wpis.cgi?Ala%3APL%3A-257%3A-17";
    // A stored server without an http or https address is ignored and the default server is used
    // instead.
    QTest::newRow("not a web server")
        << QByteArray("file:///etc")
        << "http://norvik.example/cgi-bin/wpis.cgi?Ala%3APL%3A-257%3A-17";
}

void HighScoresTest::sendOpensTheScoreServer() {
    QFETCH(QByteArray, server);
    QFETCH(QString, address);
    EngineFixture f;
    // Send opens whatever WWWScore record is stored; it does not rebuild one from the score table.
    f.registry.write(QString(), {{QStringLiteral("WWWScore"), QByteArray("Ala:PL:-257:-17")}});
    if (!server.isEmpty()) {
        f.registry.write(QString(), {{QStringLiteral("ScoreServer"), server}});
    }
    f.engine.BSendClick();
    // Exactly one address is opened per click.
    QCOMPARE(f.browser.opened.size(), 1);
    QCOMPARE(f.browser.opened.first().toString(QUrl::FullyEncoded), address);
}

QTEST_GUILESS_MAIN(HighScoresTest)
#include "highscores_test.moc"
