// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

class Game;

// One owner-drawn colour square of a guess row; its objectName is its control ID.
class ColourSquare : public QAbstractButton {
    Q_OBJECT
public:
    ColourSquare(Game& game, int id, QWidget* parent);

    static QRect placeOf(int id);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showPopup(const QPoint& at);

    Game& m_game;
    int m_id;
};
