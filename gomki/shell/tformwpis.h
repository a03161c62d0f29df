// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gomki {

class Engine;

// The score-entry window: asks for the name (and country) of a finished game's score that goes
// into the table. It lives hidden for the whole run, so the texts typed last are offered again;
// while it shows, the main window takes no input.
class TFormWpis : public QWidget {
    Q_OBJECT

public:
    // mainWindow: blocked while the entry is open; its hidden labels LTitleWpis, LCountry and
    // LInsName give this window's caption and labels.
    TFormWpis(Engine& engine, QWidget* mainWindow);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    void confirm();
    void giveBackTheMainWindow();

    Engine& engine_;
    QWidget* mainWindow_;
    QLabel* lCountry_ = nullptr;
    QLabel* lInsName_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* eCountry_ = nullptr;
    QPushButton* button1_ = nullptr;
};

} // namespace gomki
