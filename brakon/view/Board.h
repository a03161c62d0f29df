// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>

class ColourSquare;
class Game;
class QPushButton;
class Readout;

// The client area of the main window: the painted board and the controls of the guess rows.
class Board : public QWidget {
    Q_OBJECT
public:
    Board(Game& game, QWidget* parent);

    // Shows the squares and OK buttons the game has open and hides the others.
    void sync();
    int lineHeight() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintBackground(QPainter& painter);
    void paintMarks(QPainter& painter);
    void syncReadouts();
    void keepFocusInOpenRow(QWidget* focused);
    void stepFocus(int fromId, int by);

    Game& m_game;
    QPixmap m_tile;
    QPixmap m_deviceTile; // the tile in the screen's pixels
    std::array<ColourSquare*, 32> m_squares{};
    std::array<QPushButton*, 8> m_okButtons{};
    Readout* m_points;
    Readout* m_clock;
    Readout* m_marks;
    Readout* m_series;
};
