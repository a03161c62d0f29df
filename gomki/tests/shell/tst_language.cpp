// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// A language file on the real main window: what it names shows its text, what it cannot name
// stays as it was.

#include "languagefile.h"
#include "wczytaj_jezyk.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace gomki;

namespace {

// The text that an entry sets, as the window holds it now; nothing when the window has no such
// control.
std::optional<QString> shownText(const Game& game, const LanguageEntry& entry) {
    // Labels and buttons are looked up by their exact object name. A control of the right name but
    // the wrong class is not found, and the switch falls through to nothing.
    switch (entry.target) {
    case LanguageTarget::LabelCaption:
        if (const auto* label = game.form->findChild<QLabel*>(entry.name))
            return label->text();
        break;
    case LanguageTarget::ButtonCaption:
        if (const auto* button = game.form->findChild<QAbstractButton*>(entry.name))
            return button->text();
        break;
    case LanguageTarget::ButtonHint:
        if (const auto* button = game.form->findChild<QAbstractButton*>(entry.name)) {
            // A hint kept in HintProperty takes precedence over the tooltip, because a bonus holds
            // its hint there until it is granted and shows no tooltip before then.
            const QVariant kept = button->property(HintProperty);
            return kept.isValid() ? kept.toString() : button->toolTip();
        }
        break;
    case LanguageTarget::NameHeader:
        // Of Lista's headers, column 1 carries the name header and column 2 the score header.
        return game.control<QTableWidget>(QStringLiteral("Lista"))->horizontalHeaderItem(1)->text();
    case LanguageTarget::ScoreHeader:
        return game.control<QTableWidget>(QStringLiteral("Lista"))->horizontalHeaderItem(2)->text();
    }
    // Reached only when the named control does not exist or is not the kind the entry targets.
    return std::nullopt;
}

// Every text of the window that a language file could touch, and those it must not.
QStringList everyText(const Game& game) {
    // Each widget contributes one string of object name, tooltip, label text, button text and kept
    // hint joined by "|". Two calls on an unchanged window list the same widgets in the same
    // order, so a QCOMPARE of the lists catches a change in any single text.
    QStringList texts;
    for (const QWidget* w : game.form->findChildren<QWidget*>()) {
        QString text = w->objectName() + QLatin1Char('|') + w->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(w))
            text += QLatin1Char('|') + label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text += QLatin1Char('|') + button->text() + QLatin1Char('|') +
                    button->property(HintProperty).toString();
        texts << text;
    }
    // Every header of Lista is included, also columns a language file cannot name, so a change to
    // any of them is caught.
    for (int column = 0;
         column < game.control<QTableWidget>(QStringLiteral("Lista"))->columnCount(); ++column)
        texts << game.control<QTableWidget>(QStringLiteral("Lista"))
                     ->horizontalHeaderItem(column)
                     ->text();
    return texts;
}

// The file is always named Dudez.lng, and each call overwrites the previous test's file. An empty
// string is returned when the file cannot be written, which callers check or pass on.
QString writeFile(const QTemporaryDir& folder, const QByteArray& bytes) {
    const QString path = folder.filePath(QStringLiteral("Dudez.lng"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // folder_ stays empty except for the files written here. Making it the current folder means no
    // Game finds a language file of its own.
    void initTestCase() {
        // The window itself looks for a language file in the current folder: there is none.
        QVERIFY(folder_.isValid());
        QVERIFY(QDir::setCurrent(folder_.path()));
    }

    void englishFileChangesEveryTextItNames() {
        // This is the shipped English file.
        const QString path = QFINDTESTDATA("../../lang/english/Dudez.lng");
        const std::optional<QByteArray> bytes = readLanguageFile(path);
        QVERIFY(bytes);
        // The check for "\r\n" confirms the shipped file uses the same CRLF line ends as the
        // hand-written files below.
        QVERIFY(bytes->contains("\r\n"));
        const QList<LanguageEntry> entries = parseLanguageFile(*bytes);
        QVERIFY(!entries.isEmpty());
        Game game;
        // First, each entry must name an existing control whose built-in text differs from the
        // file's value; otherwise the later equality would not prove that loading changed
        // anything.
        for (const LanguageEntry& entry : entries) {
            const std::optional<QString> before = shownText(game, entry);
            QVERIFY2(before, qPrintable(entry.name + QStringLiteral(" is no control")));
            QVERIFY2(*before != entry.value, qPrintable(entry.name + QStringLiteral(" unchanged")));
        }

        // The file is loaded into the window and the high-score table.
        Wczytaj_Jezyk(game.form.get(), game.control<QTableWidget>(QStringLiteral("Lista")), path);
        for (const LanguageEntry& entry : entries)
            QCOMPARE(shownText(game, entry).value_or(QString()), entry.value);
        // A bonus's hint waits for its grant.
        QVERIFY(game.form->findChild<QWidget*>(QStringLiteral("Bonus4"))->toolTip().isEmpty());

        // The file translates every text of the window that a file can reach.
        const auto names = [&entries](LanguageTarget target) {
            QStringList named;
            for (const LanguageEntry& entry : entries)
                if (entry.target == target)
                    named << entry.name;
            return named;
        };
        // Every label whose name starts with L must have a caption line in the file.
        for (const QLabel* label : game.form->findChildren<QLabel*>())
            if (label->objectName().startsWith(u'L'))
                QVERIFY2(names(LanguageTarget::LabelCaption).contains(label->objectName()),
                         qPrintable(label->objectName()));
        for (const QAbstractButton* button : game.form->findChildren<QAbstractButton*>()) {
            const QString name = button->objectName();
            if (!name.startsWith(u'B'))
                continue;
            const bool bonus = name.startsWith(QStringLiteral("Bonus"));
            QVERIFY2(bonus || names(LanguageTarget::ButtonCaption).contains(name),
                     qPrintable(name));
            const bool hasHint = !bonus || !button->property(HintProperty).toString().isEmpty();
            QVERIFY2(!hasHint || names(LanguageTarget::ButtonHint).contains(name),
                     qPrintable(name));
        }
        QVERIFY(!names(LanguageTarget::NameHeader).isEmpty());
        QVERIFY(!names(LanguageTarget::ScoreHeader).isEmpty());
    }

    // Each line is a kind letter (C for caption, H for hint), the component name and "=value".
    // "CLbest" reaches LBest and "CBHIDE" reaches BHide, yet "Hbonus8", whose name starts with a
    // lower-case letter, leaves the built-in hint as it was.
    void componentNamesIgnoreLetterCase() {
        Game game;
        Wczytaj_Jezyk(game.form.get(), game.control<QTableWidget>(QStringLiteral("Lista")),
                      writeFile(folder_, "CLbest=x\r\nCBHIDE=Hide\r\nHbonus8=Black\r\n"));
        QCOMPARE(game.form->findChild<QLabel*>(QStringLiteral("LBest"))->text(), u"x");
        QCOMPARE(game.form->findChild<QAbstractButton*>(QStringLiteral("BHide"))->text(), u"Hide");
        // Kind letter in lower case: no change.
        QCOMPARE(game.form->findChild<QWidget*>(QStringLiteral("Bonus8"))
                     ->property(HintProperty)
                     .toString(),
                 QStringLiteral("Czarna Zastępuje Każdy Kolor !!!"));
    }

    void linesNamingNoLabelOrButtonChangeNothing_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        // The rows cover: names matching no component; white space before "="; CLista, which names
        // the table, not a label; Bevel components, which are not buttons; an empty file; and a
        // path with no file behind it.
        QTest::newRow("no such component")
            << true << QByteArray("CLNothing=x\r\nCBNothing=x\r\nHBNothing=x\r\n");
        QTest::newRow("spaces before =")
            << true << QByteArray("CLBest =x\r\nCBHide\t=x\r\nHBonus4 =x\r\n");
        QTest::newRow("not a label") << true << QByteArray("CLista=x\r\n");
        QTest::newRow("not a button") << true << QByteArray("CBevel1=x\r\nHBevel2=x\r\n");
        QTest::newRow("empty file") << true << QByteArray();
        QTest::newRow("no file") << false << QByteArray();
    }
    void linesNamingNoLabelOrButtonChangeNothing() {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        Game game;
        // The window's texts are taken before loading, and after loading they must be identical.
        const QStringList before = everyText(game);
        const QString path =
            present ? writeFile(folder_, bytes) : folder_.filePath(QStringLiteral("missing.lng"));
        QVERIFY(!path.isEmpty());
        Wczytaj_Jezyk(game.form.get(), game.control<QTableWidget>(QStringLiteral("Lista")), path);
        QCOMPARE(everyText(game), before);
    }

    // CBonus1= empties the bonus's caption, and it stays empty as the window redraws, until the
    // bonus is earned and named from its label.
    void emptyBonusCaptionStaysEmpty() {
        // Here the file is passed to Game itself, so it is loaded as the window is built.
        Game game(1024, writeFile(folder_, "CBonus1=\r\nCBonus4=\r\n"));
        game.form->show();
        auto* next = game.control<QToolButton>(QStringLiteral("Bonus1"));
        QCOMPARE(next->text(), QString());
        QCOMPARE(game.control<QToolButton>(QStringLiteral("Bonus2"))->text(),
                 QStringLiteral("???"));
        // Selecting a ball makes the window redraw, and the emptied captions must survive it.
        QTest::mouseClick(game.cell(41), Qt::LeftButton);
        QVERIFY(game.cell(41)->isChecked());
        QCOMPARE(next->text(), QString());
        QCOMPARE(game.control<QToolButton>(QStringLiteral("Bonus4"))->text(), QString());
        // Once the bonus is earned, it takes its name from its label and the empty caption is
        // replaced.
        game.changePosition([](GameRecord& p) { p.bonuses[BonusState::NextBalls] = 1; });
        QCOMPARE(next->text(), QStringLiteral("Następne"));
    }

private:
    // The folder lives as long as the test object, so it remains the current folder and holds the
    // written files for every slot.
    QTemporaryDir folder_;
};

// QTEST_MAIN creates a QApplication, because the windows under test are widgets.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
