// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// What `gomki-server list` prints to the moderator's terminal from entries stored before control
// and format characters were refused.

#include "scorestore.h"
#include "unprivileged.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace gomki;
using namespace gomki::server;
using namespace gomki::server::test;

class ListTest : public QObject {
    Q_OBJECT
private slots:
    void controlCharactersAreListedEscaped();
};

// Writes three entries straight through ScoreStore with a right-to-left override, a zero-width
// space, an escape sequence, a byte-order mark and a tag character. It then runs the server's list
// command as the unprivileged user and checks three things: each of those characters shows up
// escaped, the Polish name passes unchanged, and only newline remains among control characters.
void ListTest::controlCharactersAreListedEscaped() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("scores.sqlite"));
    {
        ScoreStore store(DatabaseConfig::sqlite(path), QStringLiteral("old entries"));
        const QList<Submission> stored{
            {QStringLiteral("Ala\u202Etok"), QStringLiteral("P\u200BL"), 300},
            {QStringLiteral("\x1b[2JOla"), QStringLiteral("P\uFEFFL"), 200},
            {QString::fromUcs4(U"Ewa\U000E0041"), QStringLiteral("Łódź"), 100},
        };
        QVERIFY(store.recordAll(stored, QDateTime::currentDateTimeUtc()));
    }
    // The server runs unprivileged, so it needs the folder and every file the store left in it,
    // not just the database file.
    giveToUnprivileged(folder.path());
    for (const QString& file : QDir(folder.path()).entryList(QDir::Files))
        giveToUnprivileged(folder.filePath(file));

    QString listed;
    // On failure, the message shows the output with control characters made visible.
    QVERIFY2(runUnprivileged(QStringLiteral(GOMKI_SERVER),
                             {QStringLiteral("list"), QStringLiteral("--database"), path}, &listed),
             qPrintable(controlCharactersShown(listed)));
    for (const QString& shown : {QStringLiteral("Ala\\u{202E}tok"), QStringLiteral("P\\u{200B}L"),
                                 QStringLiteral("\\u{001B}[2JOla"), QStringLiteral("P\\u{FEFF}L"),
                                 QStringLiteral("Ewa\\u{E0041}"), QStringLiteral("Łódź")})
        QVERIFY2(listed.contains(shown),
                 qPrintable(shown + " not in:\n" + controlCharactersShown(listed)));
    // Walking UCS-4 checks a supplementary character such as U+E0041 as one code point rather than
    // as two surrogate halves.
    for (const char32_t c : listed.toUcs4())
        QVERIFY2(!isControlCharacter(c) || c == u'\n', qPrintable(controlCharactersShown(listed)));
}

QTEST_GUILESS_MAIN(ListTest)
#include "list_test.moc"
