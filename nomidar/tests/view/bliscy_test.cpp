// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The people one cares about, as the user meets them: the reminders' band of the main window at
// start, the notification at the day's turn, the window Bliscy with its person cards, the
// autostart entry and the start at login. The clock is fixed, the month files hand-written, the
// people's file and the autostart folder temporary.

#include "autostart.h"
#include "bliscy.h"
#include "fixtures.h"
#include "nomid.h"
#include "osoba.h"
#include "people_store.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace nomidar;

namespace {

struct Program {
    Program() : clock(QDateTime(QDate(2026, 1, 1), QTime(8, 5, 9))) {
        folder.write("sty.dat", "1,Adama,Ewy\r\n2,Damiana,Jana\r\n3,Jana,Genowefy\r\n");
        folder.write("lut.dat", "1,Brygidy,Damiana\r\n");
        folder.write("cze.dat", "24,Jana,Danuty\r\n");
        folder.fillMissingMonths();
    }
    // Starts the program (again) on the clock's date with the people given, saved in its file.
    void start(const QList<Person>& persons, const DaysBefore& daysBefore = defaultDaysBefore()) {
        People people;
        for (const Person& person : persons)
            people.add(person);
        people.setDaysBefore(daysBefore);
        QVERIFY(PeopleStore(storage).save(people));
        form = std::make_unique<Nomid>(clock, folder, storage, notifier, autostart);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    QLabel* band() const { return form->findChild<QLabel*>(QStringLiteral("Przypomnienie")); }
    People saved() const { return PeopleStore(storage).read().people; }

    // Opens Bliscy from the main window's context menu, by the keyboard.
    Bliscy* openBliscy() {
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                QTest::keyClick(menu, Qt::Key_B);
        });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                  form->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(form.get(), &menuKey);
        auto* bliscy = form->findChild<Bliscy*>();
        if (!bliscy || !bliscy->isVisible())
            return nullptr;
        // Access keys reach the active window only.
        bliscy->activateWindow();
        return QTest::qWaitForWindowActive(bliscy) ? bliscy : nullptr;
    }

    FixedClock clock;
    MonthFolder folder;
    TemporaryStorage storage;
    NotificationCatcher notifier;
    QTemporaryDir autostartFolder;
    AutostartEntry autostart{autostartFolder.path(), QStringLiteral("/usr/bin/nomidar")};
    std::unique_ptr<Nomid> form;
};

// What the user does in the next modal window of type T, once it waits for them: act runs in
// that window's own event loop. Looks every 10 ms, for 5 s at most.
template <class T> void whenModal(std::function<void(T*)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries = 500]() mutable {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window && --tries > 0)
            return;
        timer->stop();
        timer->deleteLater();
        if (!window)
            return;
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window))
            act(window);
        // A failed check leaves the act half done: the window must not wait for ever.
        if (window->isVisible())
            window->reject();
    });
    timer->start();
}

template <class W = QWidget> W* control(QWidget* window, const char* name) {
    W* found = window->findChild<W*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

QStringList rows(QTreeWidget* list) {
    QStringList all;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        all << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1);
    return all;
}

const Person Mama{QStringLiteral("Mama"), QStringLiteral("Ewy"), {1, 1}};

} // namespace

class BliscyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void bandAtStartSaysWhoseNameDayIsNear_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<Person>("person");
        QTest::addColumn<DaysBefore>("daysBefore");
        QTest::addColumn<QString>("band");
        const Person jan{QStringLiteral("Jan"), QString(), {2, 29}};
        const DaysBefore usual = defaultDaysBefore();
        QTest::newRow("the name day")
            << QDate(2026, 1, 1) << Mama << usual << "Dziś imieniny: Mama";
        QTest::newRow("the day before")
            << QDate(2025, 12, 31) << Mama << usual << "Jutro imieniny: Mama";
        QTest::newRow("two days before, not chosen") << QDate(2025, 12, 30) << Mama << usual << "";
        QTest::newRow("three days before, chosen alone")
            << QDate(2025, 12, 29) << Mama << DaysBefore{3}
            << "Za 3 dni (1 stycznia) imieniny: Mama";
        QTest::newRow("the name day, not chosen")
            << QDate(2026, 1, 1) << Mama << DaysBefore{1} << "";
        QTest::newRow("29 February on 28 February of a common year")
            << QDate(2027, 2, 28) << jan << usual
            << u"Dziś imieniny: Jan\n(imieniny 29 lutego w tym roku 28 lutego)"_qs;
        QTest::newRow("29 February on its own day in a leap year")
            << QDate(2028, 2, 28) << jan << usual << "Jutro imieniny: Jan";
        QTest::newRow("the day before 28 February of a common year")
            << QDate(2027, 2, 27) << jan << usual
            << "Jutro imieniny: Jan\n(imieniny 29 lutego w tym roku 28 lutego)";
        QTest::newRow("1 March of a common year") << QDate(2027, 3, 1) << jan << usual << "";
    }
    void bandAtStartSaysWhoseNameDayIsNear() {
        QFETCH(QDate, start);
        QFETCH(Person, person);
        QFETCH(DaysBefore, daysBefore);
        QFETCH(QString, band);
        Program program;
        program.clock.time = QDateTime(start, QTime(8, 0));
        program.start({person, {QStringLiteral("Kasia z pracy"), QString(), {6, 24}}}, daysBefore);
        Nomid* form = program.form.get();
        // Whatever the band shows, the window's own controls stay where they always are.
        QCOMPARE(control(form, "Command4")->geometry(), QRect(248, 80, 73, 25));
        QCOMPARE(control(form, "Label8")->geometry(), QRect(8, 56, 321, 17));
        if (band.isEmpty()) {
            QVERIFY(program.band()->isHidden());
            QCOMPARE(form->size(), QSize(334, 112));
            return;
        }
        QVERIFY(program.band()->isVisible());
        QCOMPARE(program.band()->text(), band);
        QVERIFY(program.band()->geometry().top() >= control(form, "Command4")->geometry().bottom());
        QCOMPARE(form->height(), program.band()->geometry().bottom() + 1 + 8);
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(QAccessible::queryAccessibleInterface(program.band())->text(QAccessible::Name),
                 band);
        QVERIFY(program.notifier.caught.isEmpty());
    }

    void theDaysTurnBringsANotification() {
        Program program;
        program.clock.time = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58));
        program.start({Mama, {QStringLiteral("Kasia & Tomek <3"), QString(), {1, 2}}});
        QCOMPARE(program.band()->text(), QString("Jutro imieniny: Mama"));

        program.clock.time = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1));
        QTRY_COMPARE_WITH_TIMEOUT(program.notifier.caught.size(), 1, 3000);
        QCOMPARE(program.notifier.caught[0], QString("Imieniny bliskich: Dziś imieniny: Mama\n"
                                                     "Jutro imieniny: Kasia & Tomek <3"));
        QCOMPARE(program.band()->text(),
                 QString("Dziś imieniny: Mama\nJutro imieniny: Kasia & Tomek <3"));
        // The date labels keep the day the program started on.
        QCOMPARE(control<QLabel>(program.form.get(), "Label4")->text(), QString(" 31"));
        // Once a day: the next ticks of the same day tell nothing new.
        program.clock.time = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 2));
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(program.form.get(), "Label9")->text(),
                                  QString("00:00:02"), 3000);
        QCOMPARE(program.notifier.caught.size(), 1);

        // A day with nobody to remind of tells nothing, and the band goes.
        program.clock.time = QDateTime(QDate(2026, 1, 3), QTime(0, 0, 1));
        QTRY_VERIFY_WITH_TIMEOUT(program.band()->isHidden(), 3000);
        QCOMPARE(program.form->size(), QSize(334, 112));
        QCOMPARE(program.notifier.caught.size(), 1);
    }

    void bliscyAddsChangesAndRemovesPeople() {
        Program program;
        program.start({});
        Bliscy* bliscy = program.openBliscy();
        QVERIFY(bliscy);
        QCOMPARE(bliscy->windowTitle(), QString("Bliscy"));
        auto* list = control<QTreeWidget>(bliscy, "List1");
        QCOMPARE(bliscy->focusWidget(), list);
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name),
                 QString("Osoby i ich imieniny"));

        // Added by the keyboard: a name with several days lets the user pick the one kept.
        whenModal<Osoba>([](Osoba* card) {
            QCOMPARE(card->windowTitle(), u"Dodaj osobę"_qs);
            QCOMPARE(card->focusWidget()->objectName(), QString("Kto"));
            QTest::keyClicks(card->focusWidget(), "Mama");
            QTest::keyClick(card->focusWidget(), Qt::Key_Tab);
            QCOMPARE(card->focusWidget()->objectName(), QString("Imie"));
            QTest::keyClicks(card->focusWidget(), "jana");
            QTest::keyClick(card->focusWidget(), Qt::Key_Return);
            QVERIFY(card->isVisible());
            auto* days = control<QListWidget>(card, "Dni");
            QCOMPARE(card->focusWidget(), days);
            QCOMPARE(days->count(), 3);
            QCOMPARE(days->item(2)->text(), QString("24 czerwca"));
            // The arrow keys walk the days, also into another month and back.
            QTest::keyClick(days, Qt::Key_Down);
            QTest::keyClick(days, Qt::Key_Down);
            QCOMPARE(days->currentRow(), 2);
            QCOMPARE(control<QSpinBox>(card, "Dzien")->value(), 24);
            QCOMPARE(control<QComboBox>(card, "Miesiac")->currentText(), QString("czerwca"));
            QTest::keyClick(days, Qt::Key_Up);
            QCOMPARE(days->currentRow(), 1);
            QCOMPARE(control<QSpinBox>(card, "Dzien")->value(), 3);
            QCOMPARE(control<QComboBox>(card, "Miesiac")->currentText(), QString("stycznia"));
            QTest::keyClick(days, Qt::Key_Return);
        });
        // An access key is handled once the key's events are through.
        QTest::keyClick(bliscy, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(rows(list), QStringList{"Mama|3 stycznia (jana)"});
        QCOMPARE(program.saved().persons(),
                 (QList<Person>{{QStringLiteral("Mama"), QStringLiteral("jana"), {1, 3}}}));

        // Changed to a typed day: 29 February, which the card tells is kept on the 28th.
        whenModal<Osoba>([](Osoba* card) {
            QCOMPARE(card->windowTitle(), u"Zmień osobę"_qs);
            QCOMPARE(control<QLineEdit>(card, "Kto")->text(), QString("Mama"));
            control<QComboBox>(card, "Miesiac")->setCurrentIndex(1);
            control<QSpinBox>(card, "Dzien")->setValue(31);
            QCOMPARE(control<QSpinBox>(card, "Dzien")->value(), 29);
            QVERIFY(control<QLabel>(card, "Uwaga")->text().contains(u"28 lutego"_qs));
            QTest::mouseClick(control(card, "OK"), Qt::LeftButton);
        });
        // Enter on a person opens their card, and Bliscy stays open.
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(bliscy->isVisible());
        QCOMPARE(rows(list), QStringList{"Mama|29 lutego"});
        QCOMPARE(program.saved().persons(),
                 (QList<Person>{{QStringLiteral("Mama"), QString(), {2, 29}}}));

        // A card without a label is not taken; Esc leaves everything as it was.
        whenModal<Osoba>([](Osoba* card) {
            QTest::mouseClick(control(card, "OK"), Qt::LeftButton);
            QVERIFY(card->isVisible());
            QCOMPARE(control<QLabel>(card, "Uwaga")->text(), QString("Wpisz, kto to jest."));
            QTest::keyClick(card, Qt::Key_Escape);
        });
        QTest::mouseClick(control(bliscy, "Dodaj"), Qt::LeftButton);
        QCOMPARE(program.saved().persons().size(), 1);

        // The days before, each a check box a screen reader names.
        auto* three = control<QCheckBox>(bliscy, "Dni3");
        QCOMPARE(QAccessible::queryAccessibleInterface(three)->text(QAccessible::Name),
                 QString("3 dni przed"));
        QTest::mouseClick(three, Qt::LeftButton);
        QTest::mouseClick(control(bliscy, "Dni0"), Qt::LeftButton);
        QCOMPARE(program.saved().daysBefore(), (DaysBefore{1, 3}));

        list->setCurrentItem(list->topLevelItem(0));
        // The offscreen platform leaves no window active once a dialog goes.
        bliscy->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bliscy));
        QTest::keyClick(bliscy, Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(rows(list), QStringList{});
        QCOMPARE(program.saved().persons(), QList<Person>{});
        QTest::keyClick(bliscy, Qt::Key_Escape);
        QVERIFY(!bliscy->isVisible());
    }

    // Added while the program runs, a person whose name day is today shows in the band at once.
    void theBandFollowsTheList() {
        Program program;
        program.start({});
        Bliscy* bliscy = program.openBliscy();
        QVERIFY(bliscy);
        whenModal<Osoba>([](Osoba* card) {
            QTest::keyClicks(control(card, "Kto"), "Tata");
            QTest::keyClicks(control(card, "Imie"), "Adama");
            QTest::keyClick(control(card, "Imie"), Qt::Key_Return);
            QTest::keyClick(card, Qt::Key_Return);
        });
        QTest::mouseClick(control(bliscy, "Dodaj"), Qt::LeftButton);
        QTest::mouseClick(control(bliscy, "Command1"), Qt::LeftButton);
        QVERIFY(program.band()->isVisible());
        QCOMPARE(program.band()->text(), QString("Dziś imieniny: Tata"));
    }

    void damagedPeopleFileIsToldAtStart() {
        Program program;
        QDir().mkpath(program.storage.path());
        QFile file(PeopleStore(program.storage).path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"people\": [");
        file.close();
        QString told;
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        program.form = std::make_unique<Nomid>(program.clock, program.folder, program.storage,
                                               program.notifier, program.autostart);
        program.form->show();
        QTRY_VERIFY(!told.isEmpty());
        QVERIFY2(told.contains(u".uszkodzony"_qs), qPrintable(told));
        QVERIFY(program.band()->isHidden());
    }

    void autostartCheckBoxPutsAndTakesTheEntry() {
        Program program;
        program.start({});
        Bliscy* bliscy = program.openBliscy();
        QVERIFY(bliscy);
        auto* box = control<QCheckBox>(bliscy, "Autostart");
        QVERIFY(!box->isChecked());
        QTest::keyClick(bliscy, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(box->isChecked());
        QVERIFY(program.autostart.exists());
        QFile entry(program.autostart.path());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("\nExec=/usr/bin/nomidar --autostart\n"));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!program.autostart.exists());

        // The box shows the entry as it is when the window is opened.
        QTest::keyClick(bliscy, Qt::Key_Escape);
        QVERIFY(program.autostart.set(true));
        QCOMPARE(program.openBliscy(), bliscy);
        QVERIFY(box->isChecked());
    }

    // A folder that cannot take the entry is told, and the box stays as the entry is.
    void autostartEntryThatCannotBeWrittenIsTold() {
        Program program;
        QTemporaryDir home;
        QFile blocker(QDir(home.path()).filePath("config"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        program.autostart = AutostartEntry(QDir(blocker.fileName()).filePath("autostart"),
                                           QStringLiteral("/usr/bin/nomidar"));
        program.start({});
        Bliscy* bliscy = program.openBliscy();
        QVERIFY(bliscy);
        QString told;
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        auto* box = control<QCheckBox>(bliscy, "Autostart");
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(!told.isEmpty());
        QCOMPARE(told, u"Nie można zapisać pliku %1."_qs.arg(program.autostart.path()));
        QVERIFY(!box->isChecked());
        QVERIFY(!program.autostart.exists());
    }

    // The entry lies in the user's configuration folder, wherever XDG_CONFIG_HOME puts it.
    void autostartFolderFollowsTheConfigurationFolder() {
        QTemporaryDir config;
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(false);
        const QString folder = AutostartEntry::userFolder();
        QStandardPaths::setTestModeEnabled(true);
        qputenv("XDG_CONFIG_HOME", before);
        QCOMPARE(folder, QDir(config.path()).filePath("autostart"));
    }

    // desktop-file-validate, the desktops' own checker, takes the entry for any program's path.
    void autostartEntryIsValid_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("installed") << "/usr/bin/nomidar";
        QTest::newRow("spaces") << "/home/ja/Moje programy/nomidar";
        QTest::newRow("quotes, dollar, percent, backslash") << R"(/opt/"x" $HOME 100% a\b/nomidar)";
        QTest::newRow("Polish letters") << u"/home/łucja/nomidar"_qs;
    }
    void autostartEntryIsValid() {
        QFETCH(QString, program);
        QTemporaryDir folder;
        const AutostartEntry entry(folder.path(), program);
        QVERIFY(entry.set(true));
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {entry.path()});
        QVERIFY2(validate.waitForFinished(30000), "desktop-file-validate is missing");
        const QByteArray said = validate.readAll();
        QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());
        QVERIFY(entry.set(false));
        QVERIFY(!entry.exists());
    }

    void startedAtLoginShowsItselfOnlyWhenAReminderIsDue() {
        Program program;
        program.clock.time = QDateTime(QDate(2025, 12, 30), QTime(23, 59, 59));
        People people;
        people.add(Mama);
        QVERIFY(PeopleStore(program.storage).save(people));
        Nomid form(program.clock, program.folder, program.storage, program.notifier,
                   program.autostart);
        form.startAtLogin();
        // In the tray where the desktop has one, else minimised.
        QTRY_VERIFY(!form.isVisible() || form.isMinimized());

        // The day turns to the day before the name day: the window comes up.
        program.clock.time = QDateTime(QDate(2025, 12, 31), QTime(0, 0, 1));
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible() && !form.isMinimized(), 3000);
        QCOMPARE(program.notifier.caught, QStringList{"Imieniny bliskich: Jutro imieniny: Mama"});

        program.clock.time = QDateTime(QDate(2026, 1, 1), QTime(8, 0));
        Nomid due(program.clock, program.folder, program.storage, program.notifier,
                  program.autostart);
        due.startAtLogin();
        QVERIFY(QTest::qWaitForWindowExposed(&due));
        QVERIFY(!due.isMinimized());
    }
};

QTEST_MAIN(BliscyTest)
#include "bliscy_test.moc"
