// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "szukaj.h"

#include "window_setup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace nomidar {

// The window is 4335 x 2415 twips, which is 289 x 161 pixels at 96 dots per inch; every control
// below is placed in the same twips, so the layout scales with the screen's logical inch.
Szukaj::Szukaj(DataFolder& dataFolder, QWidget* parent) : QDialog(parent), search_(dataFolder) {
    setUpFixedWindow(this, QStringLiteral("Szukaj nomidara"), 4335, 2415);

    auto* label1 = place<QLabel>(this, QStringLiteral("Label1"), 120, 120, 3015, 255);
    label1->setText(QStringLiteral("Wpisz poniżej imię nomidara"));
    text1_ = place<QLineEdit>(this, QStringLiteral("Text1"), 120, 360, 3015, 285);
    // The label above names the field for a screen reader.
    label1->setBuddy(text1_);
    text1_->setText(QStringLiteral("Damiana"));
    auto* command1 = place<QPushButton>(this, QStringLiteral("Command1"), 3240, 240, 975, 375);
    command1->setText(QStringLiteral("&Szukaj"));
    // As the default button, Szukaj takes Enter from anywhere in the window, including the name
    // field.
    command1->setDefault(true);
    auto* command2 = place<QPushButton>(this, QStringLiteral("Command2"), 3240, 720, 975, 375);
    command2->setText(QStringLiteral("&Anuluj"));
    list1_ = place<QListWidget>(this, QStringLiteral("List1"), 120, 840, 3015, 1035);
    list1_->setAccessibleName(QStringLiteral("Dni imienin"));
    // The message label runs the full width and down to the window's bottom edge (1920 + 495 =
    // 2415 twips).
    label2_ = place<QLabel>(this, QStringLiteral("Label2"), 0, 1920, 4335, 495);
    label2_->setWordWrap(true);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setTabOrder(text1_, command1);
    setTabOrder(command1, command2);
    setTabOrder(command2, list1_);
    text1_->setFocus();

    connect(command1, &QPushButton::clicked, this, &Szukaj::Command1_Click);
    // Anuluj only rejects, which hides the window; the object and what it shows stay for the next
    // showing.
    connect(command2, &QPushButton::clicked, this, &Szukaj::reject);
    Form_Load();
}

void Szukaj::Form_Load() {
    centreOnScreen(this);
}

void Szukaj::Command1_Click() {
    // search_ keeps what its last run found, so the list and message are read only after run();
    // the list is cleared so results do not pile up.
    search_.run(text1_->text());
    list1_->clear();
    list1_->addItems(search_.lines());
    label2_->setText(search_.message());
}

} // namespace nomidar
