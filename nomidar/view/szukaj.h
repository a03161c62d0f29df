// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "name_search.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace nomidar {

// The search window: a name typed in the genitive, the dates it is celebrated on, and a
// message line. Enter searches, Esc hides the window; hidden, it keeps the name, the list and
// the message for the next showing.
class Szukaj : public QDialog {
    Q_OBJECT

public:
    Szukaj(DataFolder& dataFolder, QWidget* parent);

private:
    void Form_Load();
    void Command1_Click();

    NameSearch search_;
    QLineEdit* text1_ = nullptr;
    QListWidget* list1_ = nullptr;
    QLabel* label2_ = nullptr;
};

} // namespace nomidar
