// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLineEdit;

// Asks a player who reached a best-score table for a name.
class Imie : public QDialog {
    Q_OBJECT
public:
    explicit Imie(QWidget* parent);

    QString typed() const;
    // Only OK closes it.
    void reject() override {}

private:
    QLineEdit* m_edit;
};
