// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

struct ScoreTables;

// The two best-score tables: single games on the left, series of ten on the right.
class Najlepsze : public QDialog {
    Q_OBJECT
public:
    Najlepsze(const ScoreTables& tables, QWidget* parent);

    // Only OK closes it.
    void reject() override {}
};
