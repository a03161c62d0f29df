// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ports.h"

#include <QMainWindow>
#include <QMap>

class Board;
class Game;
class QAction;
class QMenu;

// The main window: menu bar, keyboard shortcuts and the board. Every command it receives is
// handed to the game by its ID.
class Brakon : public QMainWindow, public Window {
    Q_OBJECT
public:
    Brakon();

    void attach(Game& game);
    // Centres the window with its frame at 620 x 440 on the screen.
    void placeCentred();

    int lineHeight() override;
    void stateChanged() override;
    void closeConfirmed() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildMenu();
    QAction* addCommand(QMenu* menu, const QString& text, int id);
    void addShortcut(const QKeySequence& keys, int id);

    Game* m_game = nullptr;
    Board* m_board = nullptr;
    QMap<int, QAction*> m_actions;
    bool m_closing = false;
    QSize m_placedFrame{-1, -1}; // the window frame's extra size when it was last placed
};
