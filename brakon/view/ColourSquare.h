// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

class Game;

// One owner-drawn colour square of a guess row; its objectName is its control ID. A square of
// the open row also takes the keyboard: Up, Down and Space step its colour as a click does, the
// digits 1 to 8 pick a colour as the pop-up does, Left and Right go to the next square of the
// row and Enter sends the row.
class ColourSquare : public QAbstractButton {
    Q_OBJECT
public:
    ColourSquare(Game& game, int id, QWidget* parent);

    static QRect placeOf(int id);
    // The colour it shows, in words: its accessible name tells the row, the place and this.
    QString colourName() const;
    // Follows the game: the accessible name, and the focus for the open row only.
    void sync();

signals:
    void stepFocus(int by);
    void rowSent();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPopup(const QPoint& at);
    int colour() const;

    Game& m_game;
    int m_id;
};
