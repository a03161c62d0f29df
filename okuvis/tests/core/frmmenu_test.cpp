// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The popup menu's entries for a folder of pictures, and its commands.

#include "eyes.h"
#include "fakes.h"
#include "frmmenu.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace okuvis;
using namespace okuvis::test;

namespace {

// A data folder holding the named files (empty ones: only names matter until a picture is
// shown) and the menu made from it.
struct Fixture : FakeEyes {
    // The files are made before the menu is built, since every check compares the entries the menu
    // holds from its construction on; the base FakeEyes and the folder member already exist when
    // this body runs.
    explicit Fixture(const QStringList& files) {
        for (const QString& name : files) {
            QFile file(QDir(folder.path()).filePath(name));
            // Opening for writing creates the file empty; it closes when the QFile leaves scope at
            // the end of each pass, and only its name matters to the entries.
            file.open(QIODevice::WriteOnly);
        }
        // The menu works on the fake eyes and services, so its commands show up as entries in
        // services.shown, told and onTop, and as a start of tim2, the one-shot redraw.
        menu = std::make_unique<FrmMenu>(eyes, services, folder.path());
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // Puts each entry in the data rows' form: a checked entry "Normalne" gives "Normalne *".
    QStringList captions() const {
        QStringList result;
        for (const PictureEntry& entry : menu->z())
            result << (entry.checked ? entry.caption + QStringLiteral(" *") : entry.caption);
        return result;
    }

    // Declared before menu, so the menu is destroyed first and the folder, with its files, last.
    QTemporaryDir folder;
    FakeMenuServices services;
    std::unique_ptr<FrmMenu> menu;
};

} // namespace

class FrmMenuTest : public QObject {
    Q_OBJECT

private slots:
    // Captions of the picture entries in order; " *" marks the checked one.
    void entriesForTheFolder_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("only normalne") << QStringList{"normalne.gif"} << QStringList{"Normalne *"};
        QTest::newRow("two pictures") << QStringList{"zly.gif", "normalne.gif", "notes.txt"}
                                      << QStringList{"Normalne *", "Zly"};
        // Worked row: "ZLE minki.GIF" gives "Zle Minki" and "a.b.gif" gives "A.b"; the extension
        // goes whatever its case, each word is capitalised, and the entries come sorted by
        // caption.
        QTest::newRow("capital extensions and words")
            << QStringList{"ZLE minki.GIF", "normalne.GIF", "a.b.gif"}
            << QStringList{"A.b", "Normalne *", "Zle Minki"};
        QTest::newRow("no normalne") << QStringList{"zly.gif"} << QStringList{"Zly"};
        // Both files give the caption "Normalne", but only the lower-case file name gets the mark.
        QTest::newRow("two spellings, one mark")
            << QStringList{"NORMALNE.GIF", "normalne.gif"} << QStringList{"Normalne", "Normalne *"};
        QTest::newRow("no gif at all") << QStringList{"readme.txt"} << QStringList{"?"};
    }
    void entriesForTheFolder() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, captions);
        Fixture f(files);
        QCOMPARE(f.captions(), captions);
    }

    void aFolderThatCannotBeListedGivesTheQuestionMarkAndAMessage() {
        // An empty folder; the second menu below is built over a path inside it that does not
        // exist.
        Fixture f({});
        FrmMenu menu(f.eyes, f.services, f.path(QStringLiteral("missing")));
        QCOMPARE(menu.z().size(), 1);
        QCOMPARE(menu.z()[0].caption, QStringLiteral("?"));
        // Choosing the "?" entry only tells a message that names the folder: nothing is shown and
        // no redraw is asked for.
        menu.zClick(0);
        QCOMPARE(f.services.told.size(), 1);
        QVERIFY(f.services.told[0].contains(QStringLiteral("missing")));
        QVERIFY(f.services.shown.isEmpty());
        QVERIFY(!f.tim2.running);
    }

    void choosingAPictureShowsItsFileAndMovesTheMark() {
        Fixture f({"normalne.gif", "ZLE minki.GIF"});
        // Index 1 is "Zle Minki", since the entries are sorted; the path shown keeps the file's
        // own spelling, and a started tim2 means a redraw was asked for.
        f.menu->zClick(1);
        QCOMPARE(f.services.shown, QStringList{f.path(QStringLiteral("ZLE minki.GIF"))});
        QCOMPARE(f.captions(), (QStringList{"Normalne", "Zle Minki *"}));
        QVERIFY(f.tim2.running);
    }

    void choosingThePictureOnShowDoesNothing() {
        Fixture f({"normalne.gif", "zly.gif"});
        // Index 0 is the picture already marked, so nothing is loaded or redrawn.
        f.menu->zClick(0);
        QVERIFY(f.services.shown.isEmpty());
        QVERIFY(!f.tim2.running);
    }

    void anUnreadablePictureIsReportedAndTheMarkStays() {
        Fixture f({"normalne.gif", "zly.gif"});
        f.services.unreadable << f.path(QStringLiteral("zly.gif"));
        f.menu->zClick(1);
        QCOMPARE(f.services.told.size(), 1);
        // The message names the path with the platform's separators, not as the menu was given it.
        QVERIFY(f.services.told[0].contains(QDir::toNativeSeparators(f.path("zly.gif"))));
        QCOMPARE(f.captions(), (QStringList{"Normalne *", "Zly"}));
        QVERIFY(!f.tim2.running);
    }

    // The first dialog starts from a value-initialised CustomColours; the second from what the
    // user left in the first, held by the menu for the rest of the run.
    void theColourDialogKeepsItsCustomColoursForTheRun() {
        Fixture f({"normalne.gif"});
        CustomColours edited{};
        edited[3] = 0x00FF00;
        f.services.colourAnswer = 0xFF0000;
        f.services.customAnswer = edited;
        f.menu->kkClick();
        QCOMPARE(f.eyes.PupilColor(), 0xFF0000u);
        QCOMPARE(f.services.offered.first(), CustomColours{});
        QVERIFY(f.tim2.running);

        // Stopped, so that a running tim2 after the second click proves a fresh start.
        f.tim2.stop();
        // No answer: the dialog is cancelled.
        f.services.colourAnswer.reset();
        f.menu->kkClick();
        QCOMPARE(f.services.offered.last(), edited);
        QCOMPARE(f.eyes.PupilColor(), 0xFF0000u); // cancelled: unchanged, but redrawn
        QCOMPARE(f.menu->CustomColors(), edited);
        QVERIFY(f.tim2.running);
    }

    // Each click passes the flipped state to setOnTop: off, then on, then off again.
    void keepOnTopFlipsEachTime() {
        Fixture f({"normalne.gif"});
        QVERIFY(!f.menu->alwaysontop());
        f.menu->alwaysontopClick();
        f.menu->alwaysontopClick();
        QCOMPARE(f.services.onTop, (QList<bool>{true, false}));
        QVERIFY(!f.menu->alwaysontop());
    }
};

QTEST_GUILESS_MAIN(FrmMenuTest)
#include "frmmenu_test.moc"
