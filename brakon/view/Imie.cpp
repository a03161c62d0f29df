// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Imie.h"

#include "DialogUnits.h"

#include <QLineEdit>
#include <QPushButton>

// OK is the default button, so Enter in the edit accepts the dialog. Because reject does nothing,
// Escape and the close button leave it open.
Imie::Imie(QWidget* parent) : QDialog(parent), m_edit(new QLineEdit(this)) {
    setUpDialog(this, QStringLiteral("IMIE"), QStringLiteral("Podaj Swoje imię"), 128, 54);
    m_edit->setObjectName(QStringLiteral("1016"));
    m_edit->setGeometry(dialogUnits(20, 14, 85, 12));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setGeometry(dialogUnits(35, 33, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Returns the edit's text exactly as typed, which may be empty.
QString Imie::typed() const {
    return m_edit->text();
}
