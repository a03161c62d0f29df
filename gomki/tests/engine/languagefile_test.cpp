// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BadFiles.h"
#include "languagefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace gomki {

// Lives in the gomki namespace so argument-dependent lookup finds it, and a failing QCOMPARE
// prints each entry as {target, "name", "value"} instead of raw bytes.
char* toString(const QList<LanguageEntry>& entries) {
    QStringList shown;
    for (const LanguageEntry& e : entries)
        shown << QStringLiteral("{%1, \"%2\", \"%3\"}")
                     .arg(static_cast<int>(e.target))
                     .arg(e.name, e.value);
    return QTest::toString(shown.join(QStringLiteral(", ")));
}

} // namespace gomki

using namespace gomki;

namespace {

// Builds expected entries; the name keeps the key without its leading property letter, so the key
// "CLBest" gives the name "LBest".
LanguageEntry label(const char* name, const QString& value) {
    return {LanguageTarget::LabelCaption, QString::fromUtf8(name), value};
}
LanguageEntry caption(const char* name, const QString& value) {
    return {LanguageTarget::ButtonCaption, QString::fromUtf8(name), value};
}
LanguageEntry hint(const char* name, const QString& value) {
    return {LanguageTarget::ButtonHint, QString::fromUtf8(name), value};
}
LanguageEntry nameHeader(const QString& value) {
    return {LanguageTarget::NameHeader, QStringLiteral("XNAME"), value};
}
LanguageEntry scoreHeader(const QString& value) {
    return {LanguageTarget::ScoreHeader, QStringLiteral("XSCORE"), value};
}

} // namespace

class LanguageFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void linesGiveEntries_data();
    void linesGiveEntries();
    void namesMatchWhateverTheirAsciiCase();
    void onlySmallRegularFilesAreRead_data();
    void onlySmallRegularFilesAreRead();

private:
    // Holds the files that initTestCase creates; it lives as long as the test object, so every row
    // of the data-driven test can read them.
    QTemporaryDir folder_;
};

void LanguageFileTest::linesGiveEntries_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<LanguageEntry>>("entries");
    const QString x = QStringLiteral("x");

    QTest::newRow("comments") << QByteArray("#CLBest=x\r\n# HBHide=y\r\n")
                              << QList<LanguageEntry>{};
    QTest::newRow("lines without =")
        << QByteArray("CLBest\r\n\r\n\r\nHBHide x\r\n") << QList<LanguageEntry>{};
    QTest::newRow("value keeps further =")
        << QByteArray("HBHide=a=b\r\n") << QList<LanguageEntry>{hint("BHide", "a=b")};
    QTest::newRow("empty value") << QByteArray("CLBest=\r\n")
                                 << QList<LanguageEntry>{label("LBest", {})};
    QTest::newRow("# further on is text")
        << QByteArray("CLBest=Top #1\r\n #CLNext=x\r\nCB#=y\r\n")
        << QList<LanguageEntry>{label("LBest", "Top #1"), caption("B#", "y")};
    // Both letters are case-exact: only 'C' followed by 'L' or 'B', or 'H' followed by 'B', is
    // accepted, and an 'X' only opens a header, so each of these lines is dropped.
    QTest::newRow("property code and kind letter exact")
        << QByteArray("cLBest=x\r\nClBest=x\r\nhBHide=x\r\nCbHide=x\r\nHLBest=x\r\nXLBest=x\r\n"
                      "XBHide=x\r\nCPunkty=x\r\nHSuperBonus=x\r\n")
        << QList<LanguageEntry>{};
    // The name keeps its written case, but "Hbonus4" fails because its kind letter is a lowercase
    // 'b'.
    QTest::newRow("name as written")
        << QByteArray("CLbest=x\r\nHbonus4=x\r\n") << QList<LanguageEntry>{label("Lbest", x)};
    // After any one leading character, the rest of the key must be exactly "XNAME" or "XSCORE":
    // "XNAME=n" leaves only "NAME", and a trailing 'S', a space or lowercase letters spoil the
    // match.
    QTest::newRow("headers after any first character")
        << QByteArray("XXNAME=Name\r\nCXSCORE=Score\r\n?XNAME=N\r\nXXname=n\r\nXXNAMES=n\r\n"
                      "XXSCORE =s\r\nXNAME=n\r\n")
        << QList<LanguageEntry>{nameHeader("Name"), scoreHeader("Score"), nameHeader("N")};
    // Spaces around '=' stay in both the name and the value; the tab-led line is dropped because
    // its first character is a tab, not 'C'.
    QTest::newRow("nothing trimmed") << QByteArray("CLBest = x \r\n\tCBHide=y\r\n")
                                     << QList<LanguageEntry>{label("LBest ", " x ")};
    // A key needs at least a property letter and one name character: an empty key, "C" alone and a
    // line without '=' all give nothing.
    QTest::newRow("short keys") << QByteArray("=LBest=x\r\nC=x\r\nC\r\n=\r\nCB=y\r\n")
                                << QList<LanguageEntry>{caption("B", "y")};
    QTest::newRow("CR LF, LF, last line without end")
        << QByteArray("CLNext=a\r\nCLBest=b\nHBHide=c")
        << QList<LanguageEntry>{label("LNext", "a"), label("LBest", "b"), hint("BHide", "c")};
    QTest::newRow("file order, repeats kept")
        << QByteArray("CLBest=a\r\nXXNAME=n\r\nCLBest=b\r\n")
        << QList<LanguageEntry>{label("LBest", "a"), nameHeader("n"), label("LBest", "b")};
    QTest::newRow("UTF-8, byte-order mark dropped")
        << (QByteArray("\xEF\xBB\xBF") + QStringLiteral("CLNext=Łódź\r\nCBHide=Ukryj\r\n").toUtf8())
        << QList<LanguageEntry>{label("LNext", QStringLiteral("Łódź")), caption("BHide", "Ukryj")};
    // Bytes that do not form valid UTF-8 are read in the Windows-1250 code page.
    QTest::newRow("Windows-1250")
        << QByteArray("CLNext=Nast\xEApne:\r\nCLInsName=Wprowad\x9F Imi\xEA:\r\n")
        << QList<LanguageEntry>{label("LNext", QStringLiteral("Następne:")),
                                label("LInsName", QStringLiteral("Wprowadź Imię:"))};
    // Bytes that would be UTF-8 on their own line follow the code page of the whole file.
    QTest::newRow("one code page for the whole file")
        << QByteArray("CLBest=\xC4\x85\r\nCLNext=\xEA\r\n")
        << QList<LanguageEntry>{label("LBest", QStringLiteral("Ä…")),
                                label("LNext", QStringLiteral("ę"))};
}

void LanguageFileTest::linesGiveEntries() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<LanguageEntry>, entries);
    QCOMPARE(parseLanguageFile(bytes), entries);
}

void LanguageFileTest::namesMatchWhateverTheirAsciiCase() {
    QVERIFY(sameComponentName(u"Lbest", u"LBest"));
    QVERIFY(sameComponentName(u"BONUS4", u"Bonus4"));
    // A trailing space, a shorter name or an empty name never match.
    QVERIFY(!sameComponentName(u"LBest ", u"LBest"));
    QVERIFY(!sameComponentName(u"LBes", u"LBest"));
    QVERIFY(!sameComponentName(u"", u"LBest"));
    // Letters outside ASCII whose case folds onto an ASCII letter name nothing.
    QVERIFY(!sameComponentName(u"LBeſt", u"LBest"));
    QVERIFY(!sameComponentName(u"Bonu\u212A", u"Bonuk"));
    // An accented letter matches no ASCII letter, even where it would look alike without its
    // accent.
    QVERIFY(!sameComponentName(u"LIńsName", u"LInsName"));
}

void LanguageFileTest::initTestCase() {
    QVERIFY(folder_.isValid());
    const auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(folder_.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    // "CLBest=Best:\r\n" is 14 bytes; the regular and linked rows compare against that size.
    write("Dudez.lng", "CLBest=Best:\r\n");
    // The limit files hold only '#', a byte that starts a comment, so only their size matters.
    write("limit.lng", QByteArray(LanguageFileLimit, '#'));
    write("over.lng", QByteArray(LanguageFileLimit + 1, '#'));
    QVERIFY(QFile::link(folder_.filePath(QStringLiteral("Dudez.lng")),
                        folder_.filePath(QStringLiteral("link.lng"))));
    const BadFileAt folder(BadFile::Directory, folder_.filePath(QStringLiteral("folder.lng")), {});
    const BadFileAt pipe(BadFile::NamedPipe, folder_.filePath(QStringLiteral("fifo.lng")), {});
    const BadFileAt zero(BadFile::LinkToZero, folder_.filePath(QStringLiteral("zero.lng")), {});
}

void LanguageFileTest::onlySmallRegularFilesAreRead_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("size"); // -1: the file is passed over
    QTest::newRow("regular") << "Dudez.lng" << qsizetype(14);
    QTest::newRow("link to a regular file") << "link.lng" << qsizetype(14);
    // A file of exactly LanguageFileLimit bytes is still read; one byte more is refused.
    QTest::newRow("exactly the limit") << "limit.lng" << qsizetype(LanguageFileLimit);
    QTest::newRow("over the limit") << "over.lng" << qsizetype(-1);
    QTest::newRow("missing") << "missing.lng" << qsizetype(-1);
    QTest::newRow("folder") << "folder.lng" << qsizetype(-1);
    QTest::newRow("pipe") << "fifo.lng" << qsizetype(-1);
    QTest::newRow("link to an endless device") << "zero.lng" << qsizetype(-1);
}

void LanguageFileTest::onlySmallRegularFilesAreRead() {
    QFETCH(QString, name);
    QFETCH(qsizetype, size);
    // readLanguageFile gives no bytes for a file it passes over; the test maps that to -1 so that
    // size and refusal can be compared in one QCOMPARE.
    const std::optional<QByteArray> bytes = readLanguageFile(folder_.filePath(name));
    QCOMPARE(bytes ? bytes->size() : qsizetype(-1), size);
}

QTEST_GUILESS_MAIN(LanguageFileTest)
#include "languagefile_test.moc"
