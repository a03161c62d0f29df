// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The store file and the language file when they are not what they seem: each gets its fallback
// at once, and a file the game cannot read as its own is never written over.

#include "BadFiles.h"
#include "engine_fixture.h"
#include "languagefile.h"
#include "savedgame.h"
#include "settingsregistry.h"

#include <QTemporaryDir>

#include <algorithm>

using namespace gomki;

class BadFilesTest : public QObject {
    Q_OBJECT

private slots:
    void storeFallsBackAndKeepsWhatItCannotRead_data() { addBadFileRows(); }
    void storeFallsBackAndKeepsWhatItCannotRead();
    void languageFileIsReadOnlyWhenItIsOne_data() { addBadFileRows(); }
    void languageFileIsReadOnlyWhenItIsOne();

private:
    QTemporaryDir dir_;
};

namespace {

// Whether the reader may take the kind as a file of its own, and so write over it.
bool readable(BadFile kind) {
    return kind == BadFile::Missing || kind == BadFile::Empty || keepsGoodBytes(kind);
}

// The first byte at which the file now differs from the good one (for a cut file, its length);
// -1 when it is no regular file.
qsizetype firstDamagedByte(const QString& path, const QByteArray& good) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray bad = file.read(good.size() + 1);
    qsizetype at = 0;
    while (at < bad.size() && at < good.size() && bad[at] == good[at]) {
        ++at;
    }
    return at;
}

// Whether the byte at lies in the section of the high-score table, the newline that ends it
// included: damage there may still read as another sound table, with other names in it.
bool inTheTable(const QByteArray& good, qsizetype at) {
    const qsizetype start = good.indexOf("[General]");
    qsizetype end = good.indexOf("\n[", start + 1);
    if (end < 0) {
        end = good.size();
    }
    return start >= 0 && at >= start && at <= end;
}

// A language file of two lines, and where each line starts, where its "=" and its line end stand,
// and the entry it gives.
const QByteArray GoodLanguage = "CLBest=Best:\r\nHBHide=Hide!\r\n";
struct GoodLine {
    qsizetype start;
    qsizetype equals;
    qsizetype end;
    LanguageEntry entry;
};
const GoodLine GoodLines[] = {
    {0, 6, 12, {LanguageTarget::LabelCaption, QStringLiteral("LBest"), QStringLiteral("Best:")}},
    {14, 20, 26, {LanguageTarget::ButtonHint, QStringLiteral("BHide"), QStringLiteral("Hide!")}}};

GameRecord storedGame() {
    GameRecord r;
    r.board = EngineFixture::boardOf(EngineFixture::rows({{1, "1234567B."}, {9, "......7.1"}}));
    r.preview = {1, 2, 3};
    r.score = 321;
    r.bonuses[BonusState::Delete] = 3;
    return r;
}

} // namespace

void BadFilesTest::storeFallsBackAndKeepsWhatItCannotRead() {
    QFETCH(BadFile, kind);
    const QString path =
        dir_.filePath(QLatin1String(QTest::currentDataTag()) + QStringLiteral("/store/Gomki.ini"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray good;
    {
        SettingsRegistry registry(path);
        ScoreTable table;
        table.insert(QStringLiteral("Ala"), 900);
        QVERIFY(registry.write(QString(), table.values()));
        QVERIFY(registry.write(savedgame::Key, savedgame::values(storedGame())));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        good = file.readAll();
    }
    const BadFileAt badFile(kind, path, good);
    const QByteArray before = entryAt(path);
    const bool tableDamaged =
        keepsGoodBytes(kind) && inTheTable(good, firstDamagedByte(path, good));

    ManualClock clock;
    ScriptedRandom random;
    RecordingSounds sounds;
    RecordingBrowser browser;
    SettingsRegistry registry(path);
    Engine engine(clock, random, sounds, registry, browser);
    engine.setUpBoard();
    const GameRecord fresh = engine.record();
    engine.loadStored();
    // The stored game whole, or the fresh board: its checksum tells any change apart.
    QVERIFY(engine.record() == storedGame() || engine.record() == fresh);
    // The table stored, or the default one; damage inside the table may leave another sound
    // table, of other names.
    if (!tableDamaged) {
        QVERIFY(engine.Lista().row(1).name == u"Ala" || engine.Lista().row(1).name == u"Norvik  1");
    }

    engine.FormClose();
    if (!readable(kind)) {
        QCOMPARE(entryAt(path), before);
    }
}

void BadFilesTest::languageFileIsReadOnlyWhenItIsOne() {
    QFETCH(BadFile, kind);
    const QString path =
        dir_.filePath(QLatin1String(QTest::currentDataTag()) + QStringLiteral("/Dudez.lng"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    const BadFileAt badFile(kind, path, GoodLanguage);
    const QByteArray before = entryAt(path);
    const std::optional<QByteArray> bytes = readLanguageFile(path);
    QCOMPARE(bytes.has_value(), readable(kind) && kind != BadFile::Missing);
    QCOMPARE(entryAt(path), before);
    if (!keepsGoodBytes(kind)) {
        return;
    }
    const QList<LanguageEntry> entries = parseLanguageFile(*bytes);
    const qsizetype at = firstDamagedByte(path, GoodLanguage);
    if (kind == BadFile::Cut) {
        // The lines before the cut give their entries, the line it cuts its key with the value
        // as far as the cut, once its "=" is in.
        QList<LanguageEntry> expected;
        for (const GoodLine& line : GoodLines) {
            if (at > line.equals) {
                LanguageEntry entry = line.entry;
                entry.value.truncate(qMin(at, line.end) - line.equals - 1);
                expected << entry;
            }
        }
        QCOMPARE(entries, expected);
        return;
    }
    // A changed byte touches its own line (and, when it is a line end, the next one): the lines
    // it does not touch give their entries as before, and a change in a value keeps the key.
    QVERIFY(entries.size() <= qsizetype(std::size(GoodLines)));
    for (const GoodLine& line : GoodLines) {
        if (at < line.start - 1 || at > line.end + 1) {
            QVERIFY2(entries.contains(line.entry), qPrintable(line.entry.name));
        } else if (at > line.equals && at < line.end) {
            QVERIFY2(std::any_of(entries.begin(), entries.end(),
                                 [&](const LanguageEntry& e) {
                                     return e.target == line.entry.target &&
                                            e.name == line.entry.name;
                                 }),
                     qPrintable(line.entry.name));
        }
    }
}

QTEST_GUILESS_MAIN(BadFilesTest)
#include "badfiles_test.moc"
