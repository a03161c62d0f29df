// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The four windows as the user meets them: real clicks and keys on the real windows, with the
// date fixed at 1 January 2026, 08:05:09, and hand-written month files.

#include "autor.h"
#include "fixtures.h"
#include "kal.h"
#include "nomid.h"
#include "szukaj.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace nomidar;

namespace {

// Each test builds its own Program, so no window, clock or month file carries over from one test
// to the next. Members are built in declaration order: autostartFolder must come before autostart,
// which takes its path. Because form is declared last, it is destroyed first, before the clock,
// folders and notifier it was built from.
struct Program {
    Program() : clock(QDateTime(QDate(2026, 1, 1), QTime(8, 5, 9))) {
        // The upper and lower case in the file are deliberate. The main window shows this row as
        // "Adama    Ewy", so the program changes the case of each name itself.
        QByteArray january = "1,ADAMA,ewy\r\n2,Damiana,Jana\r\n";
        // Days 3 to 14 get the placeholder names Kogo and Czego. This fills the grid for the key
        // and screen-reader tests while keeping Damiana to exactly two dates, 2 January and 1
        // February, for the search test.
        for (int d = 3; d <= 14; ++d)
            january += QByteArray::number(d) + ",Kogo,Czego\r\n";
        // Day 15 has an empty second name, and days 16 to 31 have no row at all. The calendar
        // shows these as "Arnolda   " and "   ", and a screen reader reads only "15 stycznia 2026,
        // imieniny: Arnolda" and a bare date.
        folder.write("sty.dat", january + "15,Arnolda,\r\n");
        folder.write("lut.dat", "1,Brygidy,Damiana\r\n");
        folder.fillMissingMonths();
        // start runs from the constructor body, after all members exist, so every test begins with
        // the main window already shown.
        start();
    }
    // (Re)starts the program with what the folders hold now.
    void start() {
        // make_unique builds the new window before the old one is released. On a restart, the two
        // windows exist together for a moment.
        form = std::make_unique<Nomid>(clock, folder, storage, notifier, autostart);
        form->show();
        // Like every QVERIFY, a failed wait marks the running test as failed but returns only from
        // start.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // findChild searches the whole tree of children by object name. It returns null when no child
    // of that type has the name.
    template <class W = QWidget> W* control(QWidget* window, const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    QString text(QWidget* window, const char* name) const {
        // The name must belong to a QLabel of the window, because the result is used without a
        // check.
        return control<QLabel>(window, name)->text();
    }
    // Clicks a button of the main window and returns the window it opened.
    template <class W> W* open(const char* button) {
        // The click must return before open can look for the window. open gives null when no such
        // child exists or when it is hidden. A hidden dialog is kept, so a later open returns the
        // same object.
        QTest::mouseClick(control(form.get(), button), Qt::LeftButton);
        W* window = form->findChild<W*>();
        return window && window->isVisible() ? window : nullptr;
    }

    FixedClock clock;
    MonthFolder folder;
    TemporaryStorage storage;
    NotificationCatcher notifier;
    QTemporaryDir autostartFolder;
    // This member uses autostartFolder, which was declared on the line above it.
    AutostartEntry autostart{autostartFolder.path(), QStringLiteral("/usr/bin/nomidar")};
    std::unique_ptr<Nomid> form;
};

// Whether the window, frame included, stands in the middle of its screen.
bool centred(const QWidget* window) {
    // Both centres are integer points. A tolerance of one pixel absorbs their rounding when the
    // frame and the screen differ in odd or even width.
    const QPoint off = window->frameGeometry().center() - window->screen()->geometry().center();
    return qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1;
}

// What a screen reader reads of a control.
QString spokenName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Clicks a day of the month the calendar shows.
void clickDay(QCalendarWidget* calendar, int day) {
    // The calendar's day grid is the item view inside the QCalendarWidget. Row 0 of its model
    // holds the weekday headers, so the search starts at row 1.
    auto* view = calendar->findChild<QAbstractItemView*>();
    const QAbstractItemModel* model = view->model();
    // inMonth turns true at the first cell showing 1. Grid cells from the month before are
    // therefore skipped: in January 2026, clicking 29 never hits 29 December. The next month's
    // cells come after every day of the shown month in row order, so they are never reached first.
    bool inMonth = false;
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const int shown = model->index(row, column).data().toInt();
            inMonth = inMonth || shown == 1;
            if (inMonth && shown == day) {
                const QRect cell = view->visualRect(model->index(row, column));
                // Mouse events for an item view go to its viewport, at the cell's own rectangle.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        }
    }
    // This is reached only when no cell of the shown month carries the day. It ends clickDay
    // alone.
    QFAIL("the day is not shown");
}

} // namespace

// Every slot builds its own Program. Windows opened in one test are gone before the next one
// begins.
class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowShowsTheStartDayAndItsNames() {
        Program program;
        Nomid* form = program.form.get();
        QCOMPARE(form->windowTitle(), QString("Nomidar v 1.0"));
        QCOMPARE(form->size(), QSize(334, 112));
        // Equal minimum and maximum sizes keep the window at 334 by 112.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(centred(form));
        QCOMPARE(program.text(form, "Label1"), u"Dzień :"_qs);
        // A one-digit day is shown with a leading space, as are the year and the search results.
        QCOMPARE(program.text(form, "Label4"), QString(" 1"));
        QCOMPARE(program.text(form, "Label5"), u"styczeń"_qs);
        QCOMPARE(program.text(form, "Label6"), QString(" 2026"));
        QCOMPARE(program.text(form, "Label9"), QString("08:05:09"));
        // The main window joins the two names with four spaces. The calendar's Label3 joins them
        // with three.
        QCOMPARE(program.text(form, "Label8"), QString("Adama    Ewy"));
        QCOMPARE(program.control(form, "Label8")->geometry(), QRect(8, 56, 321, 17));
        QCOMPARE(program.control(form, "Command4")->geometry(), QRect(248, 80, 73, 25));

        // The window reads the clock on its own timer, so the test can only wait for the time
        // label to catch up. The day label keeps showing the start day.
        program.clock.time = QDateTime(QDate(2026, 1, 2), QTime(0, 0, 1));
        QTRY_COMPARE_WITH_TIMEOUT(program.text(form, "Label9"), QString("00:00:01"), 3000);
        QCOMPARE(program.text(form, "Label4"), QString(" 1"));
    }

    // The faces the window is designed with, or where the machine lacks them, Liberation Sans
    // standing in for both: never whatever face the system would take for an unknown name.
    void mainWindowShowsItsDesignedFacesOrTheirStandIn_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("designed");
        QTest::addColumn<int>("weight");
        QTest::newRow("window font") << "Label8"
                                     << "MS Sans Serif" << int(QFont::Normal);
        QTest::newRow("bold") << "Label1"
                              << "MS Sans Serif" << int(QFont::Bold);
        QTest::newRow("title") << "Label7"
                               << "Arial Black" << int(QFont::Bold);
    }
    void mainWindowShowsItsDesignedFacesOrTheirStandIn() {
        QFETCH(QString, label);
        QFETCH(QString, designed);
        QFETCH(int, weight);
        Program program;
        // QFontInfo reports the face that was actually matched, not the one that was asked for.
        const QFontInfo shown(program.control(program.form.get(), qPrintable(label))->font());
        QVERIFY2(shown.family() == designed || shown.family() == u"Liberation Sans"_qs,
                 qPrintable(shown.family()));
        // The comparison is at least rather than equal, since the matched face may come heavier
        // than designed.
        QVERIFY2(shown.weight() >= weight, qPrintable(QString::number(shown.weight())));
    }

    void keysPressTheButtons() {
        Program program;
        QWidget* form = program.form.get();
        // Alt+A is also the search window's "Anuluj": it must not reach that hidden window.
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_A}) {
            // The offscreen platform leaves no window active once a dialog goes.
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
            QTest::keyClick(form, key, Qt::AltModifier);
            // The dialog opens from the key's handling, so the test waits for it.
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* opened = QApplication::activeModalWidget();
            // The class names include the namespace, and the About dialog's class ends with an
            // underscore.
            QCOMPARE(opened->inherits("nomidar::Szukaj"), key == Qt::Key_S);
            QCOMPARE(opened->inherits("nomidar::Autor_"), key == Qt::Key_A);
            // Esc hides the dialog. The loop then reactivates the main window before the next key.
            QTest::keyClick(opened, Qt::Key_Escape);
        }

        // "Kalendarz" and "Koniec" share K: the key moves the focus between them, pressing none.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QSet<QString> focused;
        // Two presses have to visit both buttons. A set of the two object names shows that the
        // shared key cycles between them, whichever it lands on first.
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(form, Qt::Key_K, Qt::AltModifier);
            focused << form->focusWidget()->objectName();
        }
        QCOMPARE(focused, (QSet<QString>{"Command2", "Command4"}));
        // The 200 ms give a press that the key might have caused time to show: no dialog may open,
        // and the program must not end.
        QTest::qWait(200);
        QVERIFY(form->isVisible());
        QVERIFY(!QApplication::activeModalWidget());

        // Enter presses the button that has the focus rather than the default one.
        program.control(form, "Command3")->setFocus();
        QTest::keyClick(form->focusWidget(), Qt::Key_Return);
        QVERIFY(qobject_cast<Autor_*>(QApplication::activeModalWidget()));
    }

    void searchWindowListsTheDatesOfATypedName() {
        Program program;
        auto* szukaj = program.open<Szukaj>("Command1");
        QVERIFY(szukaj);
        QCOMPARE(QApplication::activeModalWidget(), szukaj);
        QCOMPARE(szukaj->windowTitle(), QString("Szukaj nomidara"));
        QCOMPARE(szukaj->size(), QSize(289, 161));
        QVERIFY(centred(szukaj));
        auto* text1 = program.control<QLineEdit>(szukaj, "Text1");
        auto* list1 = program.control<QListWidget>(szukaj, "List1");
        QCOMPARE(text1->text(), QString("Damiana"));
        QCOMPARE(szukaj->focusWidget(), text1);
        // The tab order runs from the text field through both buttons and the list, then back to
        // the field.
        for (const char* next : {"Command1", "Command2", "List1", "Text1"}) {
            QTest::keyClick(szukaj->focusWidget(), Qt::Key_Tab);
            QCOMPARE(szukaj->focusWidget()->objectName(), QString(next));
        }

        // Return in the field runs the search. It finds Damiana as the second name on 2 January
        // and the first name on 1 February.
        QTest::keyClick(text1, Qt::Key_Return);
        const auto lines = [list1] {
            QStringList all;
            for (int i = 0; i < list1->count(); ++i)
                all << list1->item(i)->text();
            return all;
        };
        QCOMPARE(lines(), (QStringList{" 2 stycznia", " 1 lutego"}));
        QCOMPARE(program.text(szukaj, "Label2"), QString());

        // A mere prefix of a listed name finds nothing. The list then holds one line of its own,
        // and Label2 suggests a typing mistake.
        text1->setText("damian");
        QTest::mouseClick(program.control(szukaj, "Command1"), Qt::LeftButton);
        QCOMPARE(lines(), QStringList{"Brak podanego imienia w bazie"});
        QVERIFY(program.text(szukaj, "Label2").startsWith(u"Pewnie popełniłeś błąd"_qs));

        // Esc hides the window without destroying it. When reopened, the window still holds the
        // typed text and the last result.
        QTest::keyClick(text1, Qt::Key_Escape);
        QVERIFY(!szukaj->isVisible());
        QVERIFY(program.form->isVisible());

        QCOMPARE(program.open<Szukaj>("Command1"), szukaj);
        QCOMPARE(text1->text(), QString("damian"));
        QCOMPARE(lines(), QStringList{"Brak podanego imienia w bazie"});
        QTest::mouseClick(program.control(szukaj, "Command2"), Qt::LeftButton);
        QVERIFY(!szukaj->isVisible());
    }

    void calendarShowsTodaysNamesThenThoseOfTheClickedDay() {
        Program program;
        // First opened on the day after the start: the calendar starts on that day.
        program.clock.time = QDateTime(QDate(2026, 1, 2), QTime(0, 0, 1));
        // Return on the main window opens the calendar, so the calendar's button is the default
        // one there.
        QTest::keyClick(program.form.get(), Qt::Key_Return);
        auto* kal = program.form->findChild<Kal*>();
        QVERIFY(kal && kal->isVisible());
        QCOMPARE(kal->windowTitle(), QString("Kalendarz"));
        QCOMPARE(kal->size(), QSize(188, 255));
        QVERIFY(centred(kal));
        auto* calendar = program.control<QCalendarWidget>(kal, "MonthView1");
        QCOMPARE(calendar->selectedDate(), QDate(2026, 1, 2));
        QCOMPARE(calendar->locale().language(), QLocale::Polish);
        QCOMPARE(calendar->minimumDate(), QDate(1753, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(9999, 12, 31));
        QCOMPARE(program.text(kal, "Label3"), QString("Damiana   Jana"));
        QCOMPARE(program.text(program.form.get(), "Label8"), QString("Adama    Ewy"));

        clickDay(calendar, 15);
        QCOMPARE(program.text(kal, "Label3"), QString("Arnolda   "));
        // After a click, the focus stays on the day grid, and Esc there hides the window.
        QCOMPARE(kal->focusWidget(), calendar->findChild<QAbstractItemView*>());
        QTest::keyClick(kal->focusWidget(), Qt::Key_Escape);
        QVERIFY(!kal->isVisible());

        // Reopened, the calendar keeps the day that was last selected.
        QCOMPARE(program.open<Kal>("Command2"), kal);
        QCOMPARE(calendar->selectedDate(), QDate(2026, 1, 15));
        QCOMPARE(program.text(kal, "Label3"), QString("Arnolda   "));
        clickDay(calendar, 1);
        QCOMPARE(program.text(kal, "Label3"), QString("Adama   Ewy"));
        // Return on the day grid closes the window just as its own button does.
        QTest::keyClick(kal->focusWidget(), Qt::Key_Return);
        QVERIFY(!kal->isVisible());
        QCOMPARE(program.open<Kal>("Command2"), kal);
        QTest::keyClick(program.control(kal, "Command1"), Qt::Key_Return);
        QVERIFY(!kal->isVisible());
    }

    void calendarNamesFollowTheDayMovedToByKeys() {
        Program program;
        auto* kal = program.open<Kal>("Command2");
        QVERIFY(kal);
        auto* calendar = program.control<QCalendarWidget>(kal, "MonthView1");
        auto* days = calendar->findChild<QAbstractItemView*>();
        // The window opens with the days focused: the first arrow key moves the highlighted day.
        kal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(kal));
        QCOMPARE(kal->focusWidget(), days);
        const auto move = [&](Qt::Key key) { QTest::keyClick(kal->focusWidget(), key); };
        // Right moves one day, from 1 to 2 January. Down moves a week at a time, so two presses
        // lead to 16 January, a day with no row.
        move(Qt::Key_Right);
        QCOMPARE(calendar->selectedDate(), QDate(2026, 1, 2));
        QCOMPARE(program.text(kal, "Label3"), QString("Damiana   Jana"));
        move(Qt::Key_Down);
        move(Qt::Key_Down);
        QCOMPARE(calendar->selectedDate(), QDate(2026, 1, 16));
        QCOMPARE(program.text(kal, "Label3"), QString("   "));
        move(Qt::Key_Left);
        QCOMPARE(program.text(kal, "Label3"), QString("Arnolda   "));
        // PageDown moves to the same day of the next month, from 15 January to 15 February.
        move(Qt::Key_PageDown);
        QCOMPARE(calendar->selectedDate(), QDate(2026, 2, 15));
        // A click still shows the clicked day's names.
        clickDay(calendar, 1);
        QCOMPARE(program.text(kal, "Label3"), QString("Brygidy   Damiana"));
        // Hidden and shown again, the window keeps the day and its names, and the days have
        // the focus again, wherever it was when the window was hidden.
        QTest::keyClick(kal->focusWidget(), Qt::Key_Tab);
        QCOMPARE(kal->focusWidget(), program.control(kal, "Command1"));
        QTest::keyClick(kal->focusWidget(), Qt::Key_Escape);
        QCOMPARE(program.open<Kal>("Command2"), kal);
        QCOMPARE(program.text(kal, "Label3"), QString("Brygidy   Damiana"));
        QCOMPARE(kal->focusWidget(), days);
    }

    void screenReaderReadsTheControls() {
        Program program;
        Nomid* form = program.form.get();
        QCOMPARE(spokenName(program.control(form, "Command1")), QString("Szukaj"));
        QCOMPARE(spokenName(program.control(form, "Command4")), QString("Koniec"));
        QCOMPARE(spokenName(program.control(form, "Label8")), QString("Adama    Ewy"));

        auto* szukaj = program.open<Szukaj>("Command1");
        QVERIFY(szukaj);
        QAccessibleInterface* text1 =
            QAccessible::queryAccessibleInterface(program.control(szukaj, "Text1"));
        QCOMPARE(text1->text(QAccessible::Name), u"Wpisz poniżej imię nomidara"_qs);
        QCOMPARE(text1->text(QAccessible::Value), QString("Damiana"));
        QCOMPARE(spokenName(program.control(szukaj, "List1")), QString("Dni imienin"));
        QTest::keyClick(szukaj, Qt::Key_Escape);

        auto* kal = program.open<Kal>("Command2");
        QVERIFY(kal);
        QCOMPARE(spokenName(program.control(kal, "MonthView1")), QString("Kalendarz"));
        QCOMPARE(spokenName(program.control(kal, "Label3")), QString("Adama   Ewy"));
        QCOMPARE(spokenName(program.control(kal, "Command1")), u"Powrót"_qs);
        // The QCalendarWidget's own month buttons are given Polish names too.
        QCOMPARE(spokenName(program.control(kal, "qt_calendar_prevmonth")),
                 u"Poprzedni miesiąc"_qs);
        QCOMPARE(spokenName(program.control(kal, "qt_calendar_nextmonth")), u"Następny miesiąc"_qs);
    }

    // A screen reader reads the day the keys move to as its whole date and its names, also
    // for the days of the months before and after.
    void screenReaderReadsEachDayWithItsNames() {
        Program program;
        auto* kal = program.open<Kal>("Command2");
        QVERIFY(kal);
        kal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(kal));
        QAccessibleInterface* grid =
            QAccessible::queryAccessibleInterface(kal->findChild<QAbstractItemView*>());
        QStringList heard;
        // Starting from 1 January, the keys lead to 2, 9, 16, 15 and then 22 January. The list
        // checks all three forms of a name: both names, one name only (15th), and a bare date
        // (16th, 22nd).
        for (const Qt::Key key :
             {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Down}) {
            QTest::keyClick(kal->focusWidget(), key);
            QAccessibleInterface* day = grid->focusChild();
            QVERIFY(day);
            QVERIFY(day->state().focused);
            // The focused child must be the same object that the grid hands out at its own index.
            QCOMPARE(grid->child(grid->indexOfChild(day)), day);
            heard.append(day->text(QAccessible::Name));
        }
        QCOMPARE(heard,
                 QStringList({u"2 stycznia 2026, imieniny: Damiana, Jana"_qs,
                              u"9 stycznia 2026, imieniny: Kogo, Czego"_qs, u"16 stycznia 2026"_qs,
                              u"15 stycznia 2026, imieniny: Arnolda"_qs, u"22 stycznia 2026"_qs}));

        // January 2026 begins on a Thursday: the grid starts with 29 December and ends with
        // 8 February.
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, 0)->role(), QAccessible::ColumnHeader);
        // Weeks start on Monday. Row 1 runs from 29 December to 4 January, with 1 January in
        // column 3. Row 5 ends on Sunday 1 February, and row 6 runs from 2 to 8 February.
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), u"29 grudnia 2025"_qs);
        QCOMPARE(table->cellAt(1, 3)->text(QAccessible::Name),
                 u"1 stycznia 2026, imieniny: Adama, Ewy"_qs);
        // 2 February has no row in lut.dat, so its cell gives the date alone.
        QCOMPARE(table->cellAt(6, 0)->text(QAccessible::Name), u"2 lutego 2026"_qs);
        QCOMPARE(table->cellAt(5, 6)->text(QAccessible::Name),
                 u"1 lutego 2026, imieniny: Brygidy, Damiana"_qs);
        QCOMPARE(table->cellAt(1, 3)->role(), QAccessible::Cell);
    }

    // A screen reader announces a window by its role and its title: the main window is a frame,
    // the others are dialogs.
    void windowsAnnounceTheirRoleAndTitle() {
        Program program;
        QAccessibleInterface* main = QAccessible::queryAccessibleInterface(program.form.get());
        QCOMPARE(main->role(), QAccessible::Window);
        QCOMPARE(main->text(QAccessible::Name), QString("Nomidar v 1.0"));
        // The dialogs are opened one after another, each closed with Esc before the next opens.
        // The About dialog stays open, which the loop does not need.
        QDialog* dialogs[] = {program.open<Szukaj>("Command1"), nullptr, nullptr};
        QTest::keyClick(dialogs[0], Qt::Key_Escape);
        dialogs[1] = program.open<Kal>("Command2");
        QTest::keyClick(dialogs[1], Qt::Key_Escape);
        dialogs[2] = program.open<Autor_>("Command3");
        for (QDialog* dialog : dialogs) {
            QVERIFY(dialog);
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog);
            QCOMPARE(window->role(), QAccessible::Dialog);
            QCOMPARE(window->text(QAccessible::Name), dialog->windowTitle());
        }
    }

    void namesThatLookLikeMarkupAreShownAsTheyStand() {
        Program program;
        // sty.dat is rewritten after the first window has already started. The second window is
        // built on the new file and is never shown.
        program.folder.write("sty.dat", "1,<h1>Adama</h1>,<font color=red>Ewy\r\n");
        Nomid form(program.clock, program.folder, program.storage, program.notifier,
                   program.autostart);
        // The calendar opens from the first window and still shows the rewritten names.
        auto* kal = program.open<Kal>("Command2");
        QVERIFY(kal);
        for (QLabel* names :
             {program.control<QLabel>(&form, "Label8"), program.control<QLabel>(kal, "Label3")}) {
            // The case rule changes the first letter only if it is one: "<h1>Adama</h1>" turns
            // into "<h1>adama</h1>". The markup survives only because the labels are plain text.
            QVERIFY(names->text().startsWith(QStringLiteral("<h1>adama</h1>")));
            QCOMPARE(names->textFormat(), Qt::PlainText);
        }
    }

    void aboutWindowShowsItsCreditsOnTheGradient() {
        Program program;
        auto* autor = program.open<Autor_>("Command3");
        QVERIFY(autor);
        QCOMPARE(autor->windowTitle(), QString("O autorze"));
        QCOMPARE(autor->size(), QSize(312, 180));
        QVERIFY(centred(autor));
        QVERIFY(program.text(autor, "Label2").startsWith("Autorem tego programu jest "));
        QVERIFY(program.text(autor, "Label4").startsWith(u"Współpraca : "_qs));
        QCOMPARE(program.control(autor, "Label2")->palette().color(QPalette::WindowText),
                 QColor(255, 255, 128));

        // grab renders the dialog off screen, so the check does not depend on what is visible.
        const QImage image = autor->grab().toImage();
        // Column 2 is sampled to keep clear of the window's left edge.
        const QColor top = image.pixelColor(2, 0);
        const QColor bottom = image.pixelColor(2, image.height() - 1);
        QCOMPARE(top, QColor(255, 11, 100));
        // 11 twips to a band: the last row shows band 245 of 256.
        QVERIFY2(qAbs(bottom.red() - (255 - 245)) <= 1, qPrintable(bottom.name()));
        // From one band to the next, only red drops. Green and blue stay the same from top to
        // bottom.
        QCOMPARE(bottom.green(), 11);
        QCOMPARE(bottom.blue(), 100);

        QTest::keyClick(program.control(autor, "Command1"), Qt::Key_Return);
        QVERIFY(!autor->isVisible());
    }

    void endButtonEscAndCloseBoxEndTheProgram_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("end button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box after the other windows were used") << 2;
    }
    void endButtonEscAndCloseBoxEndTheProgram() {
        QFETCH(int, way);
        Program program;
        // The three dialogs are opened and closed before the program ends. This checks that
        // closing from that state also leaves none behind.
        for (const char* button : {"Command1", "Command2", "Command3"}) {
            QTest::mouseClick(program.control(program.form.get(), button), Qt::LeftButton);
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        }
        QVERIFY(!QApplication::activeModalWidget());
        if (way == 0)
            QTest::mouseClick(program.control(program.form.get(), "Command4"), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(program.control(program.form.get(), "Command1"), Qt::Key_Escape);
        else
            program.form->close();
        QVERIFY(!program.form->isVisible());
        // Ending the program destroys the dialogs at once. Esc on a dialog only hides it.
        QVERIFY(!program.form->findChild<Szukaj*>());
        QVERIFY(!program.form->findChild<Kal*>());
        QVERIFY(!program.form->findChild<Autor_*>());
    }
};

// QTEST_MAIN makes the QApplication and runs each private slot in turn. Each data function runs
// before the slot of the same name, once per row.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
