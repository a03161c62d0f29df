// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BadFiles.h"
#include "settingsregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace gomki;

// The store on disk: what is written reads back byte for byte and with its type, and a file
// that is no store of the game is left alone.
class SettingsRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void valuesComeBackByteForByteWithTheirType();
    void handEditedValuesKeepAType();
    void fileThatIsNoStoreIsNeitherReadNorOverwritten_data();
    void fileThatIsNoStoreIsNeitherReadNorOverwritten();
    void storeThatCannotBeWrittenSaysSoAndKeepsTheValues();

private:
    QTemporaryDir dir_;
};

void SettingsRegistryTest::valuesComeBackByteForByteWithTheirType() {
    const QString path = dir_.filePath(QStringLiteral("roundtrip/Gomki.ini"));
    // Every byte a stored game may hold, the undefined 136 and a zero among them.
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += char(b);
    }
    {
        SettingsRegistry registry(path);
        QVERIFY(!registry.keyExists(QStringLiteral("SAVE")));
        QVERIFY(registry.write(QStringLiteral("SAVE"), {{QStringLiteral("SaveB"), bytes},
                                                        {QStringLiteral("Punkty"), qint32(-7)}}));
        QVERIFY(registry.write(QString(), {{QStringLiteral("N1"), QByteArray("123")}}));
    }
    const SettingsRegistry registry(path);
    QVERIFY(registry.keyExists(QStringLiteral("SAVE")));
    QVERIFY(registry.keyExists(QString()));
    QCOMPARE(registry.value(QStringLiteral("SAVE"), QStringLiteral("SaveB")),
             std::optional<StoredValue>(bytes));
    QCOMPARE(registry.value(QStringLiteral("SAVE"), QStringLiteral("Punkty")),
             std::optional<StoredValue>(qint32(-7)));
    // A string of digits stays a string.
    QCOMPARE(registry.value(QString(), QStringLiteral("N1")),
             std::optional<StoredValue>(QByteArray("123")));
    QVERIFY(!registry.value(QString(), QStringLiteral("N2")));
    QVERIFY(!registry.value(QString(), QStringLiteral("SaveB")));
}

void SettingsRegistryTest::handEditedValuesKeepAType() {
    const QString path = dir_.filePath(QStringLiteral("edited.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nN1=Ala ma kota\nP1=650\nP2=99999999999\n");
    file.close();
    const SettingsRegistry registry(path);
    QCOMPARE(registry.value(QString(), QStringLiteral("N1")),
             std::optional<StoredValue>(QByteArray("Ala ma kota")));
    QCOMPARE(registry.value(QString(), QStringLiteral("P1")),
             std::optional<StoredValue>(qint32(650)));
    // Too big for 32 bits: no integer.
    QCOMPARE(registry.value(QString(), QStringLiteral("P2")),
             std::optional<StoredValue>(QByteArray("99999999999")));
}

void SettingsRegistryTest::fileThatIsNoStoreIsNeitherReadNorOverwritten_data() {
    QTest::addColumn<BadFile>("kind");
    QTest::newRow("directory") << BadFile::Directory;
    QTest::newRow("named pipe") << BadFile::NamedPipe;
    QTest::newRow("link to /dev/zero") << BadFile::LinkToZero;
    QTest::newRow("larger than any store") << BadFile::Huge;
    QTest::newRow("no read permission") << BadFile::NoReadPermission;
}

void SettingsRegistryTest::fileThatIsNoStoreIsNeitherReadNorOverwritten() {
    QFETCH(BadFile, kind);
    const QString path = dir_.filePath(
        QString::fromLatin1(QTest::currentDataTag()).replace(u'/', u' ') + QStringLiteral(".ini"));
    const BadFileAt badFile(kind, path, "[General]\nN1=Ola\n");
    const QByteArray before = entryAt(path);
    SettingsRegistry registry(path);
    QVERIFY(!registry.keyExists(QString()));
    QVERIFY(!registry.write(QString(), {{QStringLiteral("N1"), QByteArray("Ala")}}));
    // What could not be written lives on for the run.
    QCOMPARE(registry.value(QString(), QStringLiteral("N1")),
             std::optional<StoredValue>(QByteArray("Ala")));
    QCOMPARE(entryAt(path), before);
}

// The store's folder cannot be made, because a file stands where it should be.
void SettingsRegistryTest::storeThatCannotBeWrittenSaysSoAndKeepsTheValues() {
    QFile blocker(dir_.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsRegistry registry(dir_.filePath(QStringLiteral("blocker/Gomki.ini")));
    QVERIFY(!registry.write(QString(), {{QStringLiteral("P1"), qint32(5)}}));
    QCOMPARE(registry.value(QString(), QStringLiteral("P1")),
             std::optional<StoredValue>(qint32(5)));
}

QTEST_GUILESS_MAIN(SettingsRegistryTest)
#include "settingsregistry_test.moc"
