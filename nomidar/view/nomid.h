// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"
#include "today.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QLabel;

namespace nomidar {

class Autor_;
class Kal;
class Szukaj;

// The main window: today's date, the clock and today's names, and the buttons that open the
// search, calendar and about windows or end the program. Enter presses the calendar button
// (or the button that has the focus), Esc ends the program. The three other windows are made at
// their first showing and then only hidden, so they keep what they show.
class Nomid : public QDialog {
    Q_OBJECT

public:
    Nomid(const Clock& clock, DataFolder& dataFolder, QWidget* parent = nullptr);
    ~Nomid() override;

    // Esc, the close box and Alt+F4 end the program, as the end button does.
    void reject() override;

private:
    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    const Clock& clock_;
    DataFolder& dataFolder_;
    Today today_;
    QTimer timer1_;
    QLabel* label9_ = nullptr;
    std::unique_ptr<Szukaj> szukaj_;
    std::unique_ptr<Kal> kal_;
    std::unique_ptr<Autor_> autor_;
};

} // namespace nomidar
