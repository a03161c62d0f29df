// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <functional>

struct SeriesRecord;

// Between two games of a series: the game's result, saving the series, the next game.
class Nastepna : public QDialog {
    Q_OBJECT
public:
    Nastepna(const SeriesRecord& record, std::function<bool()> save, QWidget* parent);

    // Only its buttons close it: Escape and the window's close do nothing.
    void reject() override {}
};
