// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Nastepna.h"

#include "DialogUnits.h"
#include "SeriesFile.h"
#include "Texts.h"

#include <QLabel>
#include <QPushButton>

Nastepna::Nastepna(const SeriesRecord& record, std::function<bool()> save, QWidget* parent)
    : QDialog(parent) {
    // The dialog accepts whichever button closes it, so the caller learns only that the game
    // between two games is over, not whether the series was saved.
    setUpDialog(this, QStringLiteral("NASTEPNA"), QStringLiteral("Brawo!"), 186, 95);

    auto* message = new QLabel(Texts::betweenGames(record), this);
    message->setObjectName(QStringLiteral("1019"));
    message->setGeometry(dialogUnits(7, 26, 172, 28));
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message->setWordWrap(true);
    message->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* next = new QPushButton(QStringLiteral("Następna gra"), this);
    next->setObjectName(QStringLiteral("1018"));
    next->setGeometry(dialogUnits(105, 74, 50, 14));
    next->setDefault(true);
    // Going on to the next game closes the dialog without saving.
    connect(next, &QPushButton::clicked, this, &QDialog::accept);

    auto* saveButton = new QPushButton(QStringLiteral("Zapisz grę"), this);
    saveButton->setObjectName(QStringLiteral("1017"));
    saveButton->setGeometry(dialogUnits(25, 74, 50, 14));
    // With auto-default off, focus on this button does not make it the Enter target, so Enter
    // still starts the next game.
    saveButton->setAutoDefault(false);
    // The save callback is moved into the lambda and outlives the constructor. When it returns
    // false, the dialog stays open, so the player can try again or go on without saving.
    connect(saveButton, &QPushButton::clicked, this, [this, save = std::move(save)] {
        if (save())
            accept();
    });
}
