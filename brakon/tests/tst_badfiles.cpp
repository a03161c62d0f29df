// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file brakon reads, met by files that are not what they seem: each gets its fallback or
// its message at once, and whatever stood at the file's place is left as it was.

#include "BadFiles.h"
#include "Fakes.h"
#include "FileStorage.h"
#include "SettingsFile.h"
#include "Texts.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Each byte lies within its field's range and differs from its default, so a game that shows these
// values has read the file.
const QByteArray GoodSettings = QByteArray::fromHex("04050102");
// The bytes encodeSettings gives for a default GameSettings.
const QByteArray DefaultSettings = QByteArray::fromHex("06080003");

// An unopenable file reads as empty, which matches no expected contents.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Each slot runs once for every row addBadFileRows adds, with the row's BadFile in kind.
class BadFilesTest : public QObject {
    Q_OBJECT
private slots:
    void settingsFile_data() { addBadFileRows(); }
    void settingsFile() {
        QFETCH(BadFile, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ustawienia.cfg"));
        const BadFileAt badFile(kind, path, GoodSettings);
        // The state of the file's place is captured before the game starts, to prove afterwards
        // that reading left it alone.
        const QByteArray before = entryAt(path);
        FileStorage storage;
        Rig rig({dir.path(), false}, storage);
        rig.create();
        // Only a missing file is created, holding the defaults; every other kind must be left
        // exactly as it was.
        if (kind == BadFile::Missing)
            QCOMPARE(fileBytes(path), DefaultSettings);
        else
            QCOMPARE(entryAt(path), before);
        if (!keepsGoodBytes(kind))
            QCOMPARE(encodeSettings(rig.game.settings()), DefaultSettings);
    }

    void scoresFile_data() { addBadFileRows(); }
    void scoresFile() {
        QFETCH(BadFile, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wyniki.dat"));
        const BadFileAt badFile(kind, path, encodeScores(defaultScoreTables(), cp1250()));
        const QByteArray before = entryAt(path);
        FileStorage storage;
        Rig rig({dir.path(), false}, storage);
        rig.create();
        rig.dialogs.typedName = QStringLiteral("Ola");
        // An unscripted draw makes Code the secret, so this first guess wins and asks for a name.
        rig.guess(Code); // a win that enters the table
        QCOMPARE(rig.dialogs.shownTables.size(), 1);
        // An empty file holds no entries: the defaults take their places, as for a missing one.
        if (kind == BadFile::Missing || kind == BadFile::Empty) {
            QCOMPARE(decodeScores(fileBytes(path), cp1250()), rig.dialogs.shownTables[0]);
            QCOMPARE(rig.dialogs.shownTables[0].single[0].name, QStringLiteral("Ola"));
        } else if (!keepsGoodBytes(kind)) {
            // A scores file that exists but cannot be used shows the placeholder tables, asks for
            // no name and is not overwritten.
            QCOMPARE(rig.dialogs.shownTables[0], placeholderScoreTables());
            QCOMPARE(rig.dialogs.namesAsked, 0);
            QCOMPARE(entryAt(path), before);
        }
    }

    void seriesFile_data() { addBadFileRows(); }
    void seriesFile() {
        QFETCH(BadFile, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seria.brs"));
        // The record's game number 3, 8 colours, 5 tries and repeats 1 all pass decodeSeries'
        // range checks.
        const BadFileAt badFile(kind, path, encodeSeries({99, 250, 3, 8, 5, 1}));
        const QByteArray before = entryAt(path);
        FileStorage storage;
        Rig rig({dir.path(), false}, storage);
        rig.create();
        rig.game.command(Command::LoadSeriesFile, path);
        // Series mode is the sign that the load succeeded.
        const bool loaded = rig.game.settings().mode == Mode::Series;
        if (loaded) {
            QVERIFY(keepsGoodBytes(kind));
            QVERIFY(rig.dialogs.messages.isEmpty());
        } else {
            // A failed load leaves the colour count at its default of 6.
            QCOMPARE(rig.game.settings().colourCount, 6);
            QCOMPARE(rig.dialogs.messages.size(), kind == BadFile::Missing ? 0 : 1);
        }
        QCOMPARE(entryAt(path), before);
    }
};

QTEST_GUILESS_MAIN(BadFilesTest)
#include "tst_badfiles.moc"
