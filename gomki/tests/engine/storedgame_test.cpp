// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_fixture.h"
#include "savedgame.h"
#include "settingsregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace gomki;

// Qt Test slots: each _data slot adds named rows whose columns the slot of the same name reads
// with QFETCH, so every row runs as its own case.
class StoredGameTest : public QObject {
    Q_OBJECT

private slots:
    void gameComesBackWithEveryBonusState_data();
    void gameComesBackWithEveryBonusState();
    void storedBytesFollowTheLayout();
    void storeFileWithItsChecksumWrittenDown();
    void damagedStoreGivesAFreshBoard_data();
    void damagedStoreGivesAFreshBoard();
    void previewMustHoldBalls_data();
    void previewMustHoldBalls();
    void deleteChargesAboveTheEncodingAreStoredAsTheMost();
    void armedDeleteComesBackWithItsChargesNotArmed();
    void gameIsStoredWhenAMoveComesToRestAndAtClose();
    void unwritableStoreIsToldOnceAndPlayGoesOn();
};

namespace {

// Builds a board from (row, pattern) pairs; the result also compares against board(), so
// expectations and setups share one form.
const auto rows = EngineFixture::rows;

// Builds a BonusState from (bonus, count) pairs, leaving every other bonus at zero.
const auto with = EngineFixture::bonuses;

// A game in the middle: a board, a preview, a score, bonuses and an undo snapshot.
GameRecord aGame(const BonusState& bonuses) {
    GameRecord r;
    r.board = EngineFixture::boardOf(rows({{1, "12.....B."}, {5, "....34..."}, {9, "7.......6"}}));
    r.preview = {2, 5, 0};
    r.bonuses = bonuses;
    r.score = 1234;
    // A filled undo snapshot makes the round trip cover the undo board, preview, bonuses and score
    // as well as the live game.
    r.undo.undoBoard = EngineFixture::boardOf(rows({{2, "1234567B."}}));
    r.undo.undoPreview = {8, 8, 8};
    r.undo.undoBonus = with({{BonusState::TriplePoints, 100}, {BonusState::Delete, 4}});
    r.undo.undoPoints = 1200;
    return r;
}

// A small game whose stored bytes are easy to tell: a ball on cell 1, a preview, the "Następne"
// bonus and triple points for 72 seconds, a score and an undo score.
GameRecord layoutGame() {
    GameRecord r;
    r.board[0] = 1;
    r.preview = {2, 3, 0};
    r.bonuses = with({{BonusState::NextBalls, 1}, {BonusState::TriplePoints, 72}});
    r.score = 10;
    r.undo.undoPoints = 4;
    return r;
}

// Its store file. The checksum, added up by hand: the score and the undo score, 10 + 4; SaveP,
// "A" and 80 "@", 65 + 80 * 64; SaveC, 94 "@", 94 * 64; SaveB, "BC@A", five spaces, the byte
// 136 and three spaces, 66 + 67 + 64 + 65 + 5 * 32 + 136 + 3 * 32. In all 11869.
const QByteArray LayoutStoreFile = "[SAVE]\n"
                                   "Norvik=11869\n"
                                   "PktC=4\n"
                                   "Punkty=10\n"
                                   "SaveB=@ByteArray(BC@A     \\x88   )\n"
                                   "SaveC=@ByteArray(" +
                                   QByteArray(94, '@') +
                                   ")\n"
                                   "SaveP=@ByteArray(A" +
                                   QByteArray(80, '@') + ")\n";

// Starts a program on the store: a fresh game, then the table and the stored game loaded.
void startOn(EngineFixture& f) {
    f.engine.setUpBoard();
    f.engine.loadStored();
}

} // namespace

// One row per group of bonus kinds, so a failing row names the state that did not survive the
// store.
void StoredGameTest::gameComesBackWithEveryBonusState_data() {
    QTest::addColumn<BonusState>("bonuses");
    QTest::newRow("none") << BonusState{};
    QTest::newRow("next balls, new colours, undo, super") << with({{BonusState::NextBalls, 1},
                                                                   {BonusState::NewColours, 1},
                                                                   {BonusState::Undo, 1},
                                                                   {BonusState::Super, 1}});
    QTest::newRow("two moves available") << with({{BonusState::TwoMoves, 1}});
    QTest::newRow("remove colour") << with({{BonusState::RemoveColour, 7}});
    QTest::newRow("delete charges") << with({{BonusState::Delete, 9}});
    QTest::newRow("triple points, 72 seconds") << with({{BonusState::TriplePoints, 72}});
    QTest::newRow("four-ball lines") << with({{BonusState::FourBalls, 60}});
    QTest::newRow("black balls running") << with({{BonusState::BlackBalls, 179}});
}

void StoredGameTest::gameComesBackWithEveryBonusState() {
    QFETCH(BonusState, bonuses);
    EngineFixture first;
    first.engine.setUpBoard();
    // The first engine takes the game and stores it at close; its registry keys are then the store
    // file.
    first.engine.restore(aGame(bonuses));
    first.engine.FormClose();

    EngineFixture second;
    // Copying the keys stands for a restart on the same store file.
    second.registry.keys = first.registry.keys;
    startOn(second);
    QCOMPARE(second.engine.record(), aGame(bonuses));
    QCOMPARE(second.engine.punktyCaption(), QStringLiteral("1234"));
    // Every cell shows the colour its tag holds, so the board is drawn, not only loaded.
    for (int n = 1; n <= CellCount; ++n) {
        QCOMPARE(second.engine.cell(n).glyph, second.engine.cell(n).tag);
    }
    // Bonuses come back under their names; the timed ones count on from where they were.
    if (bonuses[BonusState::NextBalls] == 1) {
        QCOMPARE(second.engine.bonus(BonusId::Bonus1).caption, QStringLiteral("Następne"));
        QCOMPARE(second.engine.bonus(BonusId::Bonus9).caption, QStringLiteral("Cofnij Ruch"));
    }
    if (bonuses[BonusState::Delete] > 0) {
        QCOMPARE(second.engine.bonus(BonusId::Bonus5).caption, QStringLiteral("Skasuj x9"));
        QVERIFY(!second.engine.bonus(BonusId::Bonus5).flat);
    }
    if (bonuses[BonusState::BlackBalls] > 0) {
        QCOMPARE(second.engine.bonus(BonusId::Bonus8).glyph, Black);
        // A second later 179 seconds have become 178, shown as 2:58, so the countdown resumes from
        // the stored value rather than restarting.
        second.advance(1000);
        QCOMPARE(second.engine.bonus(BonusId::Bonus8).caption, QStringLiteral("(2:58)  "));
    }
    QVERIFY(!second.engine.bonus(BonusId::Bonus4).showHint);
}

// Triple points with 72 seconds left are the byte 136.
void StoredGameTest::storedBytesFollowTheLayout() {
    // Builds the stored values straight from the record, with no engine or file in between.
    const StoredValues values = savedgame::values(layoutGame());
    QStringList names;
    for (const auto& [name, value] : values) {
        names << name;
    }
    // The order is fixed, with the checksum last; the index lookups below rely on it.
    QCOMPARE(names, (QStringList{"SaveP", "SaveC", "PktC", "SaveB", "Punkty", "Norvik"}));
    // One board byte per cell plus one more: the ball of colour 1 on the first cell is "A" and
    // every empty cell "@".
    QCOMPARE(std::get<QByteArray>(values[0].second), QByteArray("A") + QByteArray(80, '@'));
    QCOMPARE(std::get<QByteArray>(values[1].second), QByteArray(94, '@'));
    QCOMPARE(std::get<QByteArray>(values[3].second),
             QByteArray("BC@A     ") + char(136) + QByteArray("   "));
    QCOMPARE(std::get<qint32>(values[5].second), 11869);
}

// The store file of that game reads back as the game, and the game is stored as that file.
void StoredGameTest::storeFileWithItsChecksumWrittenDown() {
    // The directory and both files are removed when it goes out of scope.
    QTemporaryDir dir;
    const QString read = dir.filePath(QStringLiteral("read.ini"));
    QFile file(read);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the byte count makes sure the whole file reached the disk before it is read.
    QCOMPARE(file.write(LayoutStoreFile), LayoutStoreFile.size());
    file.close();
    // read gives an optional that is empty when the store cannot be used; here it must hold
    // exactly the layout game.
    QCOMPARE(savedgame::read(SettingsRegistry(read)), std::optional(layoutGame()));

    const QString written = dir.filePath(QStringLiteral("written.ini"));
    // write reports success as a bool; the file then must match byte for byte, key order and
    // escapes included, although its keys come in a different order than values() yields them.
    QVERIFY(SettingsRegistry(written).write(savedgame::Key, savedgame::values(layoutGame())));
    file.setFileName(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), LayoutStoreFile);
}

void StoredGameTest::damagedStoreGivesAFreshBoard_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("damage");
    // The switch below tests these by their numbers 0 to 4, with ImpossibleCode as the default, so
    // their order must not change.
    enum { ChangeByte, Remove, Shorten, Lengthen, OtherType, ImpossibleCode };
    QTest::newRow("a board byte changed") << "SaveP" << int(ChangeByte);
    QTest::newRow("an undo byte changed") << "SaveC" << int(ChangeByte);
    QTest::newRow("a bonus byte changed") << "SaveB" << int(ChangeByte);
    QTest::newRow("the score changed") << "Punkty" << int(ChangeByte);
    QTest::newRow("the undo score changed") << "PktC" << int(ChangeByte);
    QTest::newRow("the checksum missing") << "Norvik" << int(Remove);
    QTest::newRow("the board missing") << "SaveP" << int(Remove);
    QTest::newRow("the board short") << "SaveP" << int(Shorten);
    QTest::newRow("the bonuses long") << "SaveB" << int(Lengthen);
    QTest::newRow("the score a string") << "Punkty" << int(OtherType);
    QTest::newRow("the board a number") << "SaveP" << int(OtherType);
    QTest::newRow("a ball of colour 9, checksum fixed") << "SaveP" << int(ImpossibleCode);
}

void StoredGameTest::damagedStoreGivesAFreshBoard() {
    QFETCH(QString, name);
    QFETCH(int, damage);
    EngineFixture first;
    first.engine.setUpBoard();
    first.engine.restore(aGame({}));
    first.engine.FormClose();
    // The stored values under the game key, edited in place before the second engine reads them.
    auto& save = first.registry.keys[savedgame::Key];
    StoredValue& v = save[name];
    switch (damage) {
    // One byte, index 5, raised by one, or a number raised by one; the checksum no longer matches.
    case 0:
        if (auto* bytes = std::get_if<QByteArray>(&v)) {
            (*bytes)[5] = char((*bytes)[5] + 1);
        } else {
            v = std::get<qint32>(v) + 1;
        }
        break;
    case 1:
        // The key is removed, so the store lacks that value.
        save.remove(name);
        break;
    case 2:
        // One byte short of the length the layout needs.
        v = std::get<QByteArray>(v).chopped(1);
        break;
    case 3:
        // One byte longer than the layout allows.
        v = std::get<QByteArray>(v) + ' ';
        break;
    case 4:
        // A byte value becomes a number and a number becomes a string.
        if (std::holds_alternative<QByteArray>(v)) {
            v = qint32(0);
        } else {
            v = QByteArray("1234");
        }
        break;
    // Board bytes are 64 plus the colour, as the layout game shows with "A" for colour 1.
    default: {
        QByteArray& bytes = std::get<QByteArray>(v);
        bytes[0] = char(64 + 9);
        // The first cell of aGame holds colour 1, byte 65; making it 73 raises the sum by 8, so
        // the checksum is raised by 9 - 1 and still holds, leaving only the impossible colour to
        // refuse.
        save[QStringLiteral("Norvik")] = std::get<qint32>(save[QStringLiteral("Norvik")]) + 9 - 1;
        break;
    }
    }

    EngineFixture second;
    second.registry.keys = first.registry.keys;
    // The scripted random values feed the fresh board that replaces a refused store.
    second.random.script = {4, 5, 6, 10, 20, 30};
    startOn(second);
    // A refused store gives the scripted three-ball board, a score of 0 and the score label back
    // in place of a number.
    QCOMPARE(second.board(), rows({{2, "4........"}, {3, "..5......"}, {4, "....6...."}}));
    QCOMPARE(second.engine.score(), 0);
    QCOMPARE(second.engine.punktyCaption(), QStringLiteral("Punkty"));
}

// A checksum that holds over a preview no game makes still gives the fresh board: a colour 0
// would be placed as a ball, and a run of empty cells would count as a line.
void StoredGameTest::previewMustHoldBalls_data() {
    QTest::addColumn<QList<int>>("preview");
    QTest::addColumn<QList<int>>("undoPreview");
    QTest::addColumn<BonusState>("bonuses");
    QTest::addColumn<bool>("loads");
    const QList<int> fine{1, 2, 3};
    QTest::newRow("three colours") << fine << fine << BonusState{} << true;
    // An empty last place is accepted; an empty first or middle place is refused below.
    QTest::newRow("two balls for the last two cells")
        << QList<int>{7, 1, 0} << fine << BonusState{} << true;
    QTest::newRow("black after the countdown")
        << QList<int>{8, 8, 8} << fine << BonusState{} << true;
    QTest::newRow("no ball") << QList<int>{0, 0, 0} << fine << BonusState{} << false;
    QTest::newRow("the first place empty") << QList<int>{0, 2, 3} << fine << BonusState{} << false;
    QTest::newRow("an empty place between balls")
        << QList<int>{1, 0, 3} << fine << BonusState{} << false;
    QTest::newRow("colour 9") << QList<int>{1, 9, 3} << fine << BonusState{} << false;
    // An undo position with no ball is refused when an undo can be had, directly or through the
    // super bonus.
    QTest::newRow("undo to no ball")
        << fine << QList<int>{0, 0, 0} << with({{BonusState::Undo, 1}}) << false;
    QTest::newRow("super bonus, undo to no ball")
        << fine << QList<int>{0, 0, 0} << with({{BonusState::Super, 1}}) << false;
    // Stored before any move of the run: nothing gives that undo back.
    QTest::newRow("no undo to be had, no undo position")
        << fine << QList<int>{0, 0, 0} << BonusState{} << true;
}

void StoredGameTest::previewMustHoldBalls() {
    QFETCH(QList<int>, preview);
    QFETCH(QList<int>, undoPreview);
    QFETCH(BonusState, bonuses);
    QFETCH(bool, loads);
    // The preview rows are copied over aGame, so only the previews differ between rows.
    GameRecord r = aGame(bonuses);
    std::copy(preview.begin(), preview.end(), r.preview.begin());
    std::copy(undoPreview.begin(), undoPreview.end(), r.undo.undoPreview.begin());
    EngineFixture f;
    // Written straight through the registry, so the checksum matches and only the preview rules
    // decide whether the game loads.
    f.registry.write(savedgame::Key, savedgame::values(r));
    f.random.script = {4, 5, 6, 10, 20, 30};
    startOn(f);
    if (loads) {
        // Loaded, the whole record must come back unchanged.
        QCOMPARE(f.engine.record(), r);
    } else {
        QCOMPARE(f.board(), rows({{2, "4........"}, {3, "..5......"}, {4, "....6...."}}));
        QCOMPARE(f.engine.score(), 0);
        QCOMPARE(f.engine.punktyCaption(), QStringLiteral("Punkty"));
    }
}

// 300 charges cannot be encoded; they come back as 191, the most the encoding holds.
void StoredGameTest::deleteChargesAboveTheEncodingAreStoredAsTheMost() {
    EngineFixture first;
    first.engine.setUpBoard();
    first.engine.restore(aGame(with({{BonusState::Delete, 300}})));
    first.engine.FormClose();
    EngineFixture second;
    second.registry.keys = first.registry.keys;
    startOn(second);
    QCOMPARE(second.engine.bonus(BonusId::Bonus5).tag, 191);
}

void StoredGameTest::armedDeleteComesBackWithItsChargesNotArmed() {
    EngineFixture first;
    // Two charges; clicking Bonus5 arms them, shown flat and disabled.
    first.start(rows({{1, "12......."}}), {2, 3, 4}, with({{BonusState::Delete, 2}}));
    first.engine.Bonus5Click();
    QVERIFY(first.engine.bonus(BonusId::Bonus5).flat);
    QVERIFY(!first.engine.bonus(BonusId::Bonus5).enabled);
    first.engine.FormClose();
    EngineFixture second;
    second.registry.keys = first.registry.keys;
    // After the restart the charges are kept but not armed: raised, enabled and still two.
    startOn(second);
    const BonusButton& b = second.engine.bonus(BonusId::Bonus5);
    QVERIFY(!b.flat);
    QVERIFY(b.enabled);
    QCOMPARE(b.tag, 2);
    QCOMPARE(b.caption, QStringLiteral("Skasuj x2"));
    // A ball clicked is selected, not shot.
    second.click("11");
    QCOMPARE(second.engine.cell(1).tag, 1);
    QVERIFY(second.engine.KulkaAnim().visible);
}

void StoredGameTest::gameIsStoredWhenAMoveComesToRestAndAtClose() {
    EngineFixture f;
    f.start(rows({{1, "1........"}}), {2, 3, 4});
    // Cleared after the start, so only stores made by this move are seen.
    f.registry.keys.clear();
    f.click("11");
    f.click("31");
    f.advance(60);
    // 60 ms in, the move is still under way and nothing is stored yet.
    QVERIFY(!f.registry.keyExists(savedgame::Key));
    f.advance(120);
    // The move has arrived and the preview is placed: that position is stored.
    const auto stored = savedgame::read(f.registry);
    QVERIFY(stored);
    QCOMPARE(*stored, f.engine.record());
    QCOMPARE(stored->board[2], 1);
    // Closed while a sound still holds the game, the game is stored all the same.
    f.sounds.lengths = {{QStringLiteral("sounderror"), 450}};
    f.click("55");
    f.click("31");
    const int writes = f.registry.writes;
    f.engine.FormClose();
    // Closing adds exactly one write despite the held sound, and the stored board still has the
    // ball at index 2, the cell named 31.
    QCOMPARE(f.registry.writes, writes + 1);
    QCOMPARE(savedgame::read(f.registry)->board[2], 1);
}

void StoredGameTest::unwritableStoreIsToldOnceAndPlayGoesOn() {
    EngineFixture f;
    // Every write fails from the start.
    f.registry.writable = false;
    int told = 0;
    QObject::connect(&f.engine, &Engine::storeFailed, [&told] { ++told; });
    f.start(rows({{1, "1........"}}), {2, 3, 4});
    f.move("11", "21");
    // The move completes as though the store had worked.
    QCOMPARE(f.engine.cell(2).tag, 1);
    f.engine.FormClose();
    // Two writes are tried, the move's and the close's, yet the failure is signalled only once.
    QCOMPARE(f.registry.writes, 2);
    QCOMPARE(told, 1);
}

// Runs every slot under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(StoredGameTest)
#include "storedgame_test.moc"
