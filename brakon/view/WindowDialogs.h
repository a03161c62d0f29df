// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ports.h"

class QWidget;

// The game's questions and messages as modal boxes and dialogs over the main window.
class WindowDialogs : public Dialogs {
public:
    explicit WindowDialogs(QWidget* mainWindow) : m_mainWindow(mainWindow) {}

    void message(const QString& text, const QString& caption, Icon icon) override;
    bool confirm(const QString& text, const QString& caption) override;
    void betweenGames(const SeriesRecord& record, const std::function<bool()>& save) override;
    QString askName() override;
    void showBestScores(const ScoreTables& tables) override;
    QString askOpenSeriesName() override;
    QString askSaveSeriesName() override;

private:
    // The window a box belongs to: the innermost open dialog, else the main window.
    QWidget* owner() const;

    QWidget* m_mainWindow;
};
