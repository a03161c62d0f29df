// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "autostart.h"
#include "day_turn.h"
#include "people.h"
#include "people_store.h"
#include "services.h"
#include "today.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QLabel;
class QSystemTrayIcon;

namespace nomidar {

class Autor_;
class Bliscy;
class Kal;
class Szukaj;

// The main window: today's date, the clock and today's names, and the buttons that open the
// search, calendar and about windows or end the program. Enter presses the calendar button
// (or the button that has the focus), Esc ends the program. The three other windows are made at
// their first showing and then only hidden, so they keep what they show.
// The people the user cares about are kept in the window "Bliscy", opened from the window's
// context menu. When some of them have a name day soon, a band under the buttons says so; the
// window is as high as without it when nothing is due. When the day turns while the program
// runs, the new day's reminders go to the desktop as a notification.
class Nomid : public QDialog {
    Q_OBJECT

public:
    Nomid(const Clock& clock, DataFolder& dataFolder, const StorageFolder& storage,
          Notifier& notifier, const AutostartEntry& autostart, QWidget* parent = nullptr);
    ~Nomid() override;

    // Started by the desktop at login: the window shows itself only when a reminder is due;
    // until then the program waits in the tray, or minimised where the desktop has no tray.
    void startAtLogin();

    // Esc, the close box and Alt+F4 end the program, as the end button does.
    void reject() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void openBliscy();
    // Shows the reminders of the day in the band, or takes the band away.
    void showReminders();
    // Brings the window up from the tray or the task bar.
    void bringUp();

    const Clock& clock_;
    DataFolder& dataFolder_;
    Today today_;
    PeopleStore store_;
    People people_;
    const AutostartEntry& autostart_;
    DayTurn dayTurn_;
    QTimer timer1_;
    QLabel* label9_ = nullptr;
    QLabel* reminder_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    std::unique_ptr<Szukaj> szukaj_;
    std::unique_ptr<Kal> kal_;
    std::unique_ptr<Autor_> autor_;
    std::unique_ptr<Bliscy> bliscy_;
};

} // namespace nomidar
