// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockText.h"
#include "Fakes.h"
#include "SettingsFile.h"
#include "Texts.h"

#include <QTest>
#include <limits>

namespace {

// Drives Game through a Rig whose storage, clock, dialogs, random source and sound keep a record
// of what the game does. The tests then check the game's state, its menu checks and greying, the
// messages and tables shown, and the bytes left in the files. Each slot builds its own Rig, calls
// create() to start the program, and then sends commands, guesses and clock ticks in the order a
// player would. Hooks such as onMessage, onBestScores and onBetweenGames run while a dialog is up,
// letting a slot tick the clock or inspect state at that moment. clockOf renders the countdown as
// the game shows it.
QString clockOf(const Game& game) {
    const GameState& s = game.state();
    return clockText(s.minutes, s.seconds, s.overtime);
}

// One field of each message shown, in order.
QStringList each(const FakeDialogs& dialogs, QString Message::*field) {
    // Reading the field through a member pointer lets captions() and texts() share this one loop.
    QStringList list;
    for (const Message& m : dialogs.messages)
        list << m.*field;
    return list;
}

QStringList captions(const FakeDialogs& dialogs) {
    return each(dialogs, &Message::caption);
}

QStringList texts(const FakeDialogs& dialogs) {
    return each(dialogs, &Message::text);
}
} // namespace

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunCreatesTheSettingsFileAndStartsAGame() {
        Rig rig;
        rig.create();
        // On a first run the settings file is written with the defaults: 6 colours, 8 guesses, no
        // repeats and shape 3.
        QCOMPARE(rig.storage.files.value(SettingsPath), QByteArray::fromHex("06080003"));
        const Game& game = rig.game;
        QCOMPARE(game.state().points, 140);
        QCOMPARE(game.state().code, Code);
        QCOMPARE(game.state().guess[0], (Row{1, 1, 1, 1}));
        QCOMPARE(clockOf(game), "2:00");
        QVERIFY(rig.clock.running);
        QCOMPARE(game.state().lineHeight, 16);
        // Other slots show these items losing their checks when colours, guesses or shape change,
        // or, for 40054, when training or series mode is picked.
        for (int id : {40054, 40018, 40013, 40048})
            QVERIFY2(game.isChecked(id), qPrintable(QString::number(id)));
        for (int id : {40044, 40053, 40055, 40016, 40046})
            QVERIFY(!game.isChecked(id));
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    void settingsFileIsReadAndLeftAsItIs() {
        // Only colours and guesses are given, so shape falls back to 3, and the file is left two
        // bytes long.
        const QByteArray shortFile = QByteArray::fromHex("0405");
        Rig rig = Rig::withFiles({{SettingsPath, shortFile}});
        rig.create();
        QCOMPARE(rig.game.settings().colourCount, 4);
        QCOMPARE(rig.game.settings().tryCount, 5);
        QCOMPARE(rig.game.settings().shape, 3);
        // 115 = 20 × 4 + 60 − 5 × 5.
        QCOMPARE(rig.game.state().points, 115);
        QVERIFY(rig.game.isChecked(40016) && rig.game.isChecked(40010));
        QCOMPARE(rig.storage.files.value(SettingsPath), shortFile);
    }

    // Every start value here fits 20 × colours + 60 − 5 × guesses; for example, 8 colours and 5
    // guesses give 160 + 60 − 25 = 195.
    void startPointsFollowTheSettings_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("points");
        QTest::newRow("6 colours, 8 guesses") << QByteArray::fromHex("06080003") << 140;
        QTest::newRow("8 colours, 5 guesses") << QByteArray::fromHex("08050003") << 195;
        QTest::newRow("4 colours, 8 guesses") << QByteArray::fromHex("04080003") << 100;
    }
    void startPointsFollowTheSettings() {
        QFETCH(QByteArray, settings);
        QFETCH(int, points);
        Rig rig = Rig::withFiles({{SettingsPath, settings}});
        rig.create();
        QCOMPARE(rig.game.state().points, points);
    }

    void readOnlyMediumWarnsAndTouchesNoFile() {
        // Program folder on a read-only medium: the hook checks that no file exists when the
        // warning shows. Later, saving settings or winning still writes nothing, asks no name and
        // shows no table.
        Rig rig({QStringLiteral("/cd"), true});
        rig.dialogs.onMessage = [&](const Message&) { QVERIFY(rig.storage.files.isEmpty()); };
        rig.create();
        QCOMPARE(captions(rig.dialogs), QStringList{"Uwaga!"});
        QCOMPARE(rig.dialogs.messages[0].icon, Icon::Warning);
        QVERIFY(rig.game.isGreyed(40022) && rig.game.isGreyed(40015));
        QCOMPARE(encodeSettings(rig.game.settings()), QByteArray::fromHex("06080003"));
        rig.game.command(Command::SaveSettings);
        rig.guess(Code);
        QCOMPARE(captions(rig.dialogs), (QStringList{"Uwaga!", "BRAWO"}));
        QVERIFY(rig.dialogs.shownTables.isEmpty());
        QCOMPARE(rig.dialogs.namesAsked, 0);
        QVERIFY(rig.storage.files.isEmpty());
    }

    void clockRunsIntoOvertimeAndTimesOut() {
        Rig rig;
        rig.create();
        // A wrong guess comes first, so the time-out can be seen to clear the board back to row 0.
        rig.guess({5, 5, 5, 5});
        // Each tick takes one second off 2:00. Past zero the clock counts overtime with a minus
        // sign, showing -0:00 at tick 120 and -4:59 at tick 419.
        const QList<QPair<int, QString>> sequence = {
            {1, "1:59"},    {59, "1:01"},   {60, "1:00"},   {61, "0:59"},
            {119, "0:01"},  {120, "-0:00"}, {121, "-0:01"}, {179, "-0:59"},
            {180, "-1:00"}, {185, "-1:05"}, {240, "-2:00"}, {419, "-4:59"}};
        int done = 0;
        for (const auto& [at, text] : sequence) {
            rig.ticks(at - done);
            done = at;
            QCOMPARE(clockOf(rig.game), text);
        }
        QVERIFY(rig.dialogs.messages.isEmpty());
        // The 420th tick, five minutes into overtime, ends the game. The clock must already be
        // stopped while the loss message is up, and afterwards a fresh game starts with 140 points
        // and the clock running.
        rig.dialogs.onMessage = [&](const Message&) { QVERIFY(!rig.clock.running); };
        rig.game.clockTick();
        QCOMPARE(captions(rig.dialogs), QStringList{"Przegrałeś!"});
        QCOMPARE(rig.dialogs.messages[0].text, "Koniec czasu!");
        QCOMPARE(rig.dialogs.messages[0].icon, Icon::Error);
        QCOMPARE(rig.game.state().row, 0);
        QCOMPARE(rig.game.state().points, 140);
        QCOMPARE(clockOf(rig.game), "2:00");
        QVERIFY(rig.clock.running);
    }

    void wrongGuessesMarkAndCostPoints() {
        Rig rig;
        rig.create();
        // Against Code this guess gets one green and two yellows and costs 7 of the 140 points.
        // Row 1 opens, and squares are numbered 4 × row + position + 1, so its last square is 8.
        rig.guess({1, 3, 2, 5});
        const GameState& s = rig.game.state();
        QCOMPARE(s.greens[0], 1);
        QCOMPARE(s.yellows[0], 2);
        QCOMPARE(s.points, 133);
        QCOMPARE(s.row, 1);
        QCOMPARE(s.guess[0], (Row{1, 3, 2, 5}));
        QVERIFY(rig.game.okShown(1) && !rig.game.okShown(0));
        QVERIFY(rig.game.squareShown(8) && !rig.game.squareShown(9));
    }

    void lastWrongGuessLeavesNoRowOpen() {
        // With 5 guesses, each {5,5,5,5} costs 12, so five of them leave 155 − 60 = 95. No row
        // stays open, so Reveal and a click on square 21 do nothing, not even a beep.
        Rig rig = Rig::withFiles({{SettingsPath, QByteArray::fromHex("06050003")}});
        rig.create();
        for (int i = 0; i < 5; ++i)
            rig.guess({5, 5, 5, 5});
        const GameState& s = rig.game.state();
        QCOMPARE(s.row, 5);
        QCOMPARE(s.points, 155 - 60);
        QVERIFY(!rig.game.okShown(5));
        QVERIFY(rig.game.squareShown(20) && !rig.game.squareShown(21));
        rig.game.command(Command::Reveal);
        rig.game.command(21);
        QCOMPARE(rig.sound.beeps, 0);
        QCOMPARE(s.guess[5], (Row{1, 1, 1, 1}));
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    void leftClicksCycleOnlyTheOpenRow() {
        // In a 4-colour game each click steps the colour 1 → 2 → 3 → 4 → 1; square 2 is row 0,
        // position 1.
        Rig rig = Rig::withFiles({{SettingsPath, QByteArray::fromHex("04080003")}});
        rig.create();
        QList<int> cycle;
        for (int i = 0; i < 5; ++i) {
            rig.game.command(2);
            cycle << rig.game.state().guess[0][1];
        }
        QCOMPARE(cycle, (QList<int>{2, 3, 4, 1, 2}));
        // After the guess only row 1 takes clicks: square 2 is ignored, square 5 (row 1, position
        // 0) steps to 2, and pop-ups follow the same rule.
        rig.guess({4, 4, 4, 4});
        rig.game.command(2);
        rig.game.command(5);
        QCOMPARE(rig.game.state().guess[0], (Row{4, 4, 4, 4}));
        QCOMPARE(rig.game.state().guess[1], (Row{2, 1, 1, 1}));
        QVERIFY(!rig.game.popupAllowed(2));
        QVERIFY(rig.game.popupAllowed(8));
        rig.game.popupCommand(2, 40035, rig.game.gamesStarted());
        rig.game.popupCommand(8, 40039, rig.game.gamesStarted()); // not in a 4-colour game
        QCOMPARE(rig.game.state().guess[0], (Row{4, 4, 4, 4}));
        QCOMPARE(rig.game.state().guess[1][3], 1);
    }

    void codeWithoutRepeatsDrawsAgain() {
        Rig rig;
        // The scripted draws fit colour = draw mod 6 + 1, so 0, 6 and 12 all give 1. With repeats
        // off, as by default, draws that repeat a colour already in the code are skipped, leaving
        // 1, 2, 3, 4. Once Repeats is on, the first four draws give 1, 1, 1, 2.
        rig.random.script = {0, 6, 12, 1, 7, 2, 3};
        rig.create();
        QCOMPARE(rig.game.state().code, (Row{1, 2, 3, 4}));
        rig.game.command(Command::Repeats);
        rig.random.script = {0, 6, 12, 1};
        rig.game.command(Command::NewGame);
        QCOMPARE(rig.game.state().code, (Row{1, 1, 1, 2}));
    }

    void winAddsTheTimeBonus_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("score");
        // The win score is the points left plus the seconds left, with overtime taken off: 140 +
        // 120 = 260 at once, 140 + 65 = 205 at 1:05, 140 − 7 = 133 at -0:07 and 140 − 65 = 75 at
        // -1:05.
        QTest::newRow("before the first tick") << 0 << 260;
        QTest::newRow("at 1:05") << 55 << 205;
        QTest::newRow("at -0:07") << 127 << 133;
        QTest::newRow("at -1:05") << 185 << 75;
    }
    void winAddsTheTimeBonus() {
        QFETCH(int, ticks);
        QFETCH(int, score);
        Rig rig;
        rig.create();
        rig.ticks(ticks);
        rig.guess(Code);
        QCOMPARE(rig.dialogs.shownTables.size(), 1);
        QCOMPARE(rig.dialogs.shownTables[0].single[0].points, score);
    }

    void singleGameWinEntersTheBestScores() {
        Rig rig;
        rig.create();
        // 214 is the points left after these two guesses plus the 90 seconds still on the clock
        // after 30 ticks.
        rig.guess({1, 3, 5, 6});
        rig.guess({5, 2, 1, 6});
        rig.ticks(30);
        rig.dialogs.typedName = QStringLiteral("Ola");
        // While the table is up the game is no longer in progress. After it closes, a new game has
        // begun at row 0 with 140 points.
        rig.dialogs.onBestScores = [&] { QCOMPARE(rig.game.state().inProgress, 0); };
        rig.guess(Code);
        QCOMPARE(captions(rig.dialogs), QStringList{"BRAWO"});
        QCOMPARE(rig.dialogs.messages[0].text, "\nWygrałeś!\t\n");
        // Ola's 214 tops the single table and pushes out the last default entry, the series table
        // is untouched, and the file holds exactly the tables shown.
        const ScoreTables expected{
            {{{"Ola", 214}, {"Rudoro", 5}, {"Raver", 4}, {"Veviv", 3}, {"Zuvid", 2}}},
            defaultScoreTables().series};
        QCOMPARE(rig.dialogs.shownTables, QList<ScoreTables>{expected});
        QCOMPARE(rig.storage.files.value(ScoresPath), encodeScores(expected, cp1250()));
        QCOMPARE(rig.game.state().inProgress, 1);
        QCOMPARE(rig.game.state().row, 0);
        QCOMPARE(rig.game.state().points, 140);
    }

    void trainingWinStartsANewGameAtOnce() {
        Rig rig;
        rig.create();
        // Training stops the clock at 0:00. A win then neither shows a table nor creates the
        // scores file, and the next game starts at once. Picking Training again leaves it checked.
        rig.game.command(Command::Training);
        QVERIFY(!rig.clock.running);
        QCOMPARE(clockOf(rig.game), "0:00");
        rig.guess(Code);
        QCOMPARE(captions(rig.dialogs), QStringList{"BRAWO"});
        QVERIFY(rig.dialogs.shownTables.isEmpty());
        QVERIFY(!rig.storage.files.contains(ScoresPath));
        QCOMPARE(rig.game.state().points, 140);
        QVERIFY(rig.game.isChecked(40053) && !rig.game.isChecked(40054));
        rig.game.command(Command::Training);
        QVERIFY(rig.game.isChecked(40053));
    }

    void seriesRunsTenGamesIntoTheSeriesTable() {
        Rig rig;
        rig.create();
        rig.game.command(Command::Series);
        QVERIFY(rig.game.isChecked(40055) && !rig.game.isChecked(40054));
        // Between games the clock must be stopped.
        rig.dialogs.onBetweenGames = [&](const std::function<bool()>&) {
            QVERIFY(!rig.clock.running);
        };
        // A win at 1:00 gives 140 + 60 = 200, so nine games total 1800. Each of them hands a
        // record to the between-games dialog, and the last record is game 9.
        for (int game = 1; game <= 9; ++game) {
            QCOMPARE(rig.game.state().gameNumber, game);
            rig.ticks(60); // 200 points each
            rig.guess(Code);
        }
        QCOMPARE(rig.dialogs.records.size(), 9);
        QCOMPARE(rig.dialogs.records.last(), (SeriesRecord{200, 1800, 9, 6, 8, 0}));
        QCOMPARE(Texts::betweenGames(rig.dialogs.records.last()),
                 "Ukończyłeś grę nr 9 z wynikiem 200 punktów. Suma Twoich punktów wynosi 1800.");
        QCOMPARE(rig.game.state().gameNumber, 10);
        QCOMPARE(rig.game.state().seriesTotal, 1800);
        QVERIFY(rig.dialogs.messages.isEmpty());
        QVERIFY(rig.clock.running);
        // Game 10, won at once, adds 260, so the series table gets 1800 + 260 = 2060. The series
        // then restarts at game 1 with a zero total.
        rig.guess(Code);
        QCOMPARE(captions(rig.dialogs), QStringList{"BRAWO"});
        QCOMPARE(rig.dialogs.shownTables.size(), 1);
        QCOMPARE(rig.dialogs.shownTables[0].series[0].points, 2060);
        QCOMPARE(rig.dialogs.shownTables[0].single, defaultScoreTables().single);
        QCOMPARE(rig.game.state().gameNumber, 1);
        QCOMPARE(rig.game.state().seriesTotal, 0);
    }

    void seriesRestartsOnTimeOutNewGameAndSettings_data() {
        QTest::addColumn<int>("command");
        // 0 stands for letting the clock run out with 420 ticks, and the other rows are commands
        // sent during game 7. Each of them restarts the series at game 1 while series mode stays
        // checked.
        QTest::newRow("time-out") << 0;
        QTest::newRow("new game") << Command::NewGame;
        QTest::newRow("try count") << 40011;
        QTest::newRow("repeats") << Command::Repeats;
    }
    void seriesRestartsOnTimeOutNewGameAndSettings() {
        QFETCH(int, command);
        Rig rig;
        rig.create();
        rig.game.command(Command::Series);
        for (int game = 1; game < 7; ++game)
            rig.guess(Code);
        QCOMPARE(rig.game.state().gameNumber, 7);
        if (command)
            rig.game.command(command);
        else
            rig.ticks(420);
        QCOMPARE(rig.game.state().gameNumber, 1);
        QCOMPARE(rig.game.state().seriesTotal, 0);
        QVERIFY(rig.game.isChecked(40055));
    }

    void popupChoiceForAnEndedGameIsDropped() {
        Rig rig;
        rig.create();
        // gamesStarted() is taken when the pop-up opens and handed back with the choice. Once the
        // time-out has started a new game the old count no longer matches and the choice is
        // dropped, while the current count lets FirstPopupColour + 4 set colour 5.
        const int opened = rig.game.gamesStarted();
        const Row before = rig.game.state().guess[0];
        rig.ticks(420); // the time runs out while the pop-up is open: a new game starts
        rig.game.popupCommand(1, Command::FirstPopupColour + 4, opened);
        QCOMPARE(rig.game.state().guess[0], before);
        rig.game.popupCommand(1, Command::FirstPopupColour + 4, rig.game.gamesStarted());
        QCOMPARE(rig.game.state().guess[0][0], 5);
    }

    void unwritableProgramFolderKeepsItsFilesReadable() {
        // /data is the folder chosen for writing, and /prog cannot be written. Settings and scores
        // are read from the files already present, and no settings file is made in /data. Ola's
        // 260 then enters below Łucja's 300.
        ScoreTables kept = defaultScoreTables();
        kept.single[0] = {QStringLiteral("Łucja"), 300};
        Rig rig({QStringLiteral("/data"), false, QStringLiteral("/prog")},
                {QStringLiteral("brakon")},
                {{SettingsPath, QByteArray::fromHex("04050102")},
                 {ScoresPath, encodeScores(kept, cp1250())}});
        rig.create();
        QCOMPARE(encodeSettings(rig.game.settings()), QByteArray::fromHex("04050102"));
        QVERIFY(!rig.storage.files.contains(QStringLiteral("/data/ustawienia.cfg")));

        rig.dialogs.typedName = QStringLiteral("Ola");
        rig.guess(Code);
        QCOMPARE(rig.dialogs.shownTables.value(0).single[0], kept.single[0]);
        QCOMPARE(rig.dialogs.shownTables.value(0).single[1].name, QStringLiteral("Ola"));
        // Written to the data folder, read from there from then on; the old file stays.
        const QString written = QStringLiteral("/data/wyniki.dat");
        QCOMPARE(decodeScores(rig.storage.files.value(written), cp1250()),
                 rig.dialogs.shownTables[0]);
        QCOMPARE(rig.storage.files.value(ScoresPath), encodeScores(kept, cp1250()));
        // Changing the /data copy shows that the menu table is now read from there.
        rig.storage.files[written] = encodeScores(defaultScoreTables(), cp1250());
        rig.game.command(Command::BestScores);
        QCOMPARE(rig.dialogs.shownTables.value(1), defaultScoreTables());
    }

    void withoutItsCodePageTheScoresFileIsLeftAlone() {
        Rig rig(std::nullopt);
        rig.create();
        // The file is put in place after start, so only the win could touch it. The win message is
        // followed by the NoCodePage error instead of a name prompt and table, and the bytes stay
        // as they were.
        rig.storage.files[ScoresPath] = "Łucja";
        rig.guess(Code);
        QCOMPARE(rig.dialogs.messages.size(), 2);
        QCOMPARE(rig.dialogs.messages[1].text, Texts::NoCodePage);
        QCOMPARE(rig.dialogs.messages[1].icon, Icon::Error);
        QCOMPARE(rig.dialogs.namesAsked, 0);
        QVERIFY(rig.dialogs.shownTables.isEmpty());
        QCOMPARE(rig.storage.files.value(ScoresPath), QByteArray("Łucja"));
    }

    void seriesScoreAboveFivePlacesEntersAsTheMost() {
        // Game 9 is saved, so play continues at game 10, the last. 150000 + 260 does not fit five
        // digits, so the entry is shown and stored as 99999.
        Rig rig = Rig::withFiles({{"/home/s.brs", encodeSeries({0, 150000, 9, 6, 8, 0})}},
                                 {"/home/s.brs"});
        rig.create();
        rig.dialogs.typedName = QStringLiteral("Ola");
        rig.guess(Code);
        QCOMPARE(rig.dialogs.shownTables.value(0).series[0], (ScoreEntry{"Ola", 99999}));
        QCOMPARE(decodeScores(rig.storage.files.value(ScoresPath), cp1250()).series[0].points,
                 99999);
    }

    void revealShowsTheCodeAndMarksTheCheat() {
        Rig rig;
        rig.create();
        // Reveal writes the code into the open row 1 and beeps without closing the row. Confirming
        // it wins 248 = 128 left after the wrong guess + 120 seconds under the cheat name, and the
        // cheat mark is cleared for the next game.
        rig.guess({5, 5, 5, 5});
        rig.game.command(Command::Reveal);
        QCOMPARE(rig.game.state().guess[1], Code);
        QCOMPARE(rig.sound.beeps, 1);
        QCOMPARE(rig.game.state().row, 1);
        rig.dialogs.typedName = QStringLiteral("Ola");
        rig.guess(Code);
        QCOMPARE(rig.dialogs.shownTables.size(), 1);
        QCOMPARE(rig.dialogs.shownTables[0].single[0], (ScoreEntry{"Oszust!", 248}));
        QCOMPARE(rig.game.state().cheatUsed, 0);
    }

    void timeOutUnderTheWinDialogsKeepsTheWonScore() {
        Rig rig;
        rig.create();
        // The clock runs out while the win message is up. The win is still scored at 260 under the
        // cheat name, the loss is told afterwards, and a new game is in progress.
        rig.game.command(Command::Reveal);
        rig.dialogs.onMessage = [&](const Message& m) {
            if (m.caption == "BRAWO")
                rig.ticks(420);
        };
        rig.guess(Code);
        QCOMPARE(captions(rig.dialogs), (QStringList{"BRAWO", "Przegrałeś!"}));
        QCOMPARE(rig.dialogs.shownTables[0].single[0], (ScoreEntry{"Oszust!", 260}));
        QCOMPARE(rig.game.state().inProgress, 1);
    }

    void timeOutUnderTheBestScoresStartsANewGameAtOnce() {
        Rig rig;
        rig.create();
        int rowWhenShown = -1;
        // The time-out happens while the table is open, and by then the next game has begun at row
        // 0, with 140 points and a running clock.
        rig.dialogs.onBestScores = [&] {
            rig.ticks(420);
            rowWhenShown = rig.game.state().row;
        };
        rig.guess({5, 5, 5, 5});
        rig.guess(Code);
        QCOMPARE(captions(rig.dialogs), (QStringList{"BRAWO", "Przegrałeś!"}));
        QCOMPARE(rowWhenShown, 0);
        QCOMPARE(rig.game.state().points, 140);
        QVERIFY(rig.clock.running);
    }

    void menuScoresCreateTheFileAndNeverRewriteIt() {
        Rig rig;
        rig.create();
        // From the menu, a missing scores file is created with the defaults, while an existing
        // file is only read, whatever it holds.
        rig.game.command(Command::BestScores);
        QCOMPARE(rig.storage.files.value(ScoresPath), encodeScores(defaultScoreTables(), cp1250()));
        QCOMPARE(rig.dialogs.shownTables, QList<ScoreTables>{defaultScoreTables()});
        const QByteArray odd = "Ala\a0\a";
        rig.storage.files[ScoresPath] = odd;
        rig.game.command(Command::BestScores);
        QCOMPARE(rig.storage.files.value(ScoresPath), odd);
        QCOMPARE(rig.dialogs.namesAsked, 0);
    }

    void unwritableScoresShowPlaceholdersAndSaveNothing() {
        Rig rig;
        // Placeholder tables are shown and no name is asked. The player is told that scores cannot
        // be saved right after the win message.
        rig.storage.unwritable << ScoresPath;
        rig.create();
        rig.guess(Code);
        QCOMPARE(rig.dialogs.shownTables, QList<ScoreTables>{placeholderScoreTables()});
        QCOMPARE(rig.dialogs.namesAsked, 0);
        QVERIFY(!rig.storage.files.contains(ScoresPath));
        QCOMPARE(texts(rig.dialogs), (QStringList{Texts::Won, Texts::CannotSaveScores}));
    }

    // The player sees the score enter, and learns before the table shows it that it will be
    // gone after the game; the file keeps the table it held.
    void scoreThatCannotBeWrittenIsShownAndTold() {
        ScoreTables kept = defaultScoreTables();
        kept.single[0] = {QStringLiteral("Łucja"), 300};
        Rig rig = Rig::withFiles({{ScoresPath, encodeScores(kept, cp1250())}});
        rig.storage.unwritable << ScoresPath;
        rig.create();
        // Ola's 260 lands second, under Łucja's 300, and once the table closes the next game is
        // running from row 0.
        rig.dialogs.typedName = QStringLiteral("Ola");
        rig.dialogs.onBestScores = [&] {
            QCOMPARE(rig.dialogs.messages.last().text, Texts::CannotSaveScores);
        };
        rig.guess(Code);
        QCOMPARE(rig.dialogs.shownTables.value(0).single[1], (ScoreEntry{"Ola", 260}));
        QCOMPARE(rig.storage.files.value(ScoresPath), encodeScores(kept, cp1250()));
        const Message& told = rig.dialogs.messages.last();
        QCOMPARE(told.caption, "Najlepsze wyniki");
        QCOMPARE(told.icon, Icon::Warning);
        QCOMPARE(rig.game.state().row, 0);
        QVERIFY(rig.clock.running);
    }

    void settingsThatCannotBeWrittenAreToldAndKept() {
        const QByteArray onDisk = QByteArray::fromHex("04050102");
        Rig rig = Rig::withFiles({{SettingsPath, onDisk}});
        rig.storage.unwritable << SettingsPath;
        rig.create();
        // 8 colours takes effect in play even though the file cannot take it. The failed save is
        // told as a warning, and the file keeps its bytes.
        rig.game.command(40020);
        rig.game.command(Command::SaveSettings);
        QCOMPARE(texts(rig.dialogs), QStringList{Texts::CannotSaveSettings});
        QCOMPARE(captions(rig.dialogs), QStringList{"Ustawienia"});
        QCOMPARE(rig.dialogs.messages[0].icon, Icon::Warning);
        QCOMPARE(rig.storage.files.value(SettingsPath), onDisk);
        QCOMPARE(rig.game.settings().colourCount, 8);
    }

    // On a full disk every kind of file fails in turn: each is told at its first failure and
    // never again, and the play goes on.
    void fullDiskTellsEachKindOfFileOnce() {
        Rig rig;
        rig.storage.full = true;
        rig.create(); // the settings file is made at the first start
        // The first write failed in create(), so this save fails without being told again.
        rig.game.command(Command::SaveSettings);
        rig.guess(Code); // the scores file is made for the table
        // The second win's scores write fails silently.
        rig.guess(Code);
        rig.game.command(Command::Series);
        rig.dialogs.saveName = QStringLiteral("/home/seria.brs");
        QList<bool> saved;
        rig.dialogs.onBetweenGames = [&](const std::function<bool()>& save) {
            // Both attempts in one dialog fail, and only the first is told.
            saved << save() << save();
        };
        rig.guess(Code);
        QCOMPARE(texts(rig.dialogs),
                 (QStringList{Texts::CannotSaveSettings, Texts::Won, Texts::CannotSaveScores,
                              Texts::Won, Texts::CannotSaveSeries}));
        QCOMPARE(saved, (QList<bool>{false, false}));
        QVERIFY(rig.storage.files.isEmpty());
        QCOMPARE(rig.game.state().gameNumber, 2);
        QVERIFY(rig.clock.running);
    }

    void settingsCommandsMoveTheirChecks() {
        Rig rig;
        rig.create();
        rig.guess({5, 5, 5, 5});
        rig.ticks(10);
        rig.game.command(40047); // ellipse: the game goes on
        QCOMPARE(rig.game.settings().shape, 2);
        QVERIFY(rig.game.isChecked(40047) && !rig.game.isChecked(40048));
        QCOMPARE(rig.game.state().row, 1);
        // The shape change leaves the clock alone: 2:00 less 10 ticks.
        QCOMPARE(clockOf(rig.game), "1:50");
        rig.game.command(40020); // 8 colours: a new game
        QCOMPARE(rig.game.settings().colourCount, 8);
        QVERIFY(rig.game.isChecked(40020) && !rig.game.isChecked(40018));
        QCOMPARE(rig.game.state().row, 0);
        // 180 = 20 × 8 + 60 − 5 × 8.
        QCOMPARE(rig.game.state().points, 180);
        QCOMPARE(clockOf(rig.game), "2:00");
        rig.game.command(40012); // 7 guesses
        QVERIFY(rig.game.isChecked(40012) && !rig.game.isChecked(40013));
        QCOMPARE(rig.game.settings().tryCount, 7);
        rig.game.command(Command::Repeats);
        QVERIFY(rig.game.isChecked(40044));
        rig.game.command(Command::Repeats);
        QVERIFY(!rig.game.isChecked(40044));
        QCOMPARE(rig.game.settings().repeatsAllowed, 0);
        // Changes stay in memory until SaveSettings writes colours, guesses, repeats and shape as
        // 08 07 00 02.
        QCOMPARE(rig.storage.files.value(SettingsPath), QByteArray::fromHex("06080003"));
        rig.game.command(Command::SaveSettings);
        QCOMPARE(rig.storage.files.value(SettingsPath), QByteArray::fromHex("08070002"));
    }

    void savedSeriesContinuesAtTheNextGame() {
        Rig rig;
        rig.create();
        rig.game.command(Command::Series);
        rig.dialogs.saveName = QStringLiteral("/home/seria.brs");
        bool saved = false;
        rig.dialogs.onBetweenGames = [&](const std::function<bool()>& save) { saved = save(); };
        rig.guess(Code);
        QVERIFY(saved);
        const QByteArray file = rig.storage.files.value("/home/seria.brs");
        // Game 1 is won at once, so score and total are both 260, followed by game 1 and the
        // settings in use.
        QCOMPARE(file, encodeSeries({260, 260, 1, 6, 8, 0}));

        // Loading over a game in progress takes the record's settings and continues at game 3 + 1
        // = 4 with its 250 total on a fresh board (195 = 160 + 60 − 25). The settings file keeps
        // its own values.
        Rig other = Rig::withFiles({{"/home/seria.brs", encodeSeries({99, 250, 3, 8, 5, 1})}});
        other.create();
        other.guess({5, 5, 5, 5});
        other.dialogs.openName = QStringLiteral("/home/seria.brs");
        other.game.command(Command::LoadSeries);
        const Game& game = other.game;
        QCOMPARE(game.settings().mode, Mode::Series);
        QCOMPARE(game.settings().colourCount, 8);
        QCOMPARE(game.settings().tryCount, 5);
        QCOMPARE(game.settings().repeatsAllowed, 1);
        for (int id : {40055, 40020, 40010, 40044})
            QVERIFY2(game.isChecked(id), qPrintable(QString::number(id)));
        for (int id : {40054, 40018, 40013})
            QVERIFY(!game.isChecked(id));
        QCOMPARE(game.state().gameNumber, 4);
        QCOMPARE(game.state().seriesTotal, 250);
        QCOMPARE(game.state().row, 0);
        QCOMPARE(game.state().points, 195);
        QCOMPARE(clockOf(game), "2:00");
        QCOMPARE(other.storage.files.value(SettingsPath), QByteArray::fromHex("06080003"));
    }

    // The dialog stays open for another file or the next game; a file that cannot be written
    // is told, a cancelled file dialog is not.
    void failedSaveKeepsTheDialogOpen() {
        Rig rig;
        rig.create();
        rig.game.command(Command::Series);
        QList<bool> results;
        QStringList told;
        rig.dialogs.onBetweenGames = [&](const std::function<bool()>& save) {
            // With no file name given, save() counts as a cancelled dialog: it returns false and
            // tells nothing.
            results << save();
            told << texts(rig.dialogs);
            rig.dialogs.saveName = QStringLiteral("/ro/seria.brs");
            rig.storage.unwritable << rig.dialogs.saveName;
            results << save();
        };
        rig.guess(Code);
        QCOMPARE(results, (QList<bool>{false, false}));
        QCOMPARE(told, QStringList{});
        QCOMPARE(texts(rig.dialogs), QStringList{Texts::CannotSaveSeries});
        QCOMPARE(captions(rig.dialogs), QStringList{"Zapisz grę"});
        QCOMPARE(rig.dialogs.messages[0].icon, Icon::Warning);
        QCOMPARE(rig.game.state().gameNumber, 2);
    }

    void badSeriesFileChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("told");
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("missing file") << "/home/none.brs" << false;
        QTest::newRow("short file") << "/home/short.brs" << true;
        QTest::newRow("game 10") << "/home/ten.brs" << true;
    }
    void badSeriesFileChangesNothing() {
        QFETCH(QString, name);
        QFETCH(bool, told);
        // 23 bytes is one short of a record, and game 10 is past the last game number; both are
        // told as not a series. A cancelled dialog or a missing file passes silently, and in every
        // row the game keeps row 1 and single-game mode.
        Rig rig = Rig::withFiles({{"/home/short.brs", QByteArray(23, '\x01')},
                                  {"/home/ten.brs", encodeSeries({1, 2, 10, 6, 8, 0})}});
        rig.create();
        rig.guess({5, 5, 5, 5});
        rig.dialogs.openName = name;
        rig.game.command(Command::LoadSeries);
        QCOMPARE(rig.dialogs.messages.size(), told ? 1 : 0);
        if (told)
            QCOMPARE(rig.dialogs.messages[0].text, Texts::NotASeries);
        QCOMPARE(rig.game.state().row, 1);
        QCOMPARE(rig.game.settings().mode, Mode::SingleGame);
    }

    void commandLineSeriesLoadsOnceWithoutDialogs() {
        // A series file named on the command line loads at start with no message and continues at
        // game 6 + 1 = 7. NewGame then starts the series over from game 1.
        Rig rig =
            Rig::withFiles({{"/home/s.brs", encodeSeries({10, 500, 6, 6, 8, 0})}}, {"/home/s.brs"});
        rig.create();
        QCOMPARE(rig.game.settings().mode, Mode::Series);
        QCOMPARE(rig.game.state().gameNumber, 7);
        QCOMPARE(rig.game.state().seriesTotal, 500);
        QVERIFY(rig.dialogs.messages.isEmpty());
        rig.game.command(Command::NewGame);
        QCOMPARE(rig.game.state().gameNumber, 1);
    }

    void seriesTotalOfAnyLoadedFileAddsUpAs32Bits() {
        // Top − 100 + 260 wraps past the qint32 maximum to its minimum + 159. That negative total
        // cannot enter the series table after game 10, which shows the defaults.
        constexpr int Top = std::numeric_limits<qint32>::max();
        Rig rig = Rig::withFiles({{"/home/s.brs", encodeSeries({0, Top - 100, 8, 6, 8, 0})}},
                                 {"/home/s.brs"});
        rig.create();
        rig.guess(Code); // game 9: 260 points
        QCOMPARE(rig.dialogs.records.last().seriesTotal, std::numeric_limits<qint32>::min() + 159);
        rig.guess(Code); // game 10
        QCOMPARE(rig.dialogs.shownTables, QList<ScoreTables>{defaultScoreTables()});
        QCOMPARE(rig.game.state().gameNumber, 1);
    }

    void informationBoxes() {
        Rig rig;
        rig.create();
        rig.game.command(Command::HowToPlay);
        rig.game.command(Command::About);
        rig.game.command(40021); // no such command
        QCOMPARE(captions(rig.dialogs), (QStringList{"Jak grać", "O programie"}));
        // Information boxes carry no icon.
        QCOMPARE(rig.dialogs.messages[0].icon, Icon::None);
        QVERIFY(rig.dialogs.messages[0].text.endsWith("pomyśle gry Brakon. "));
        QVERIFY(rig.dialogs.messages[1].text.startsWith("\nBrakon"));
    }
};

QTEST_GUILESS_MAIN(GameTest)
#include "tst_game.moc"
