// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColourSquare.h"

#include "Colours.h"
#include "Commands.h"
#include "Game.h"
#include "Gdi.h"

#include <QMenu>
#include <QMouseEvent>

ColourSquare::ColourSquare(Game& game, int id, QWidget* parent)
    : QAbstractButton(parent), m_game(game), m_id(id) {
    setObjectName(QString::number(id));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(placeOf(id));
    connect(this, &QAbstractButton::clicked, this, [this] { m_game.command(m_id); });
}

QRect ColourSquare::placeOf(int id) {
    return {100 + 40 * ((id - 1) % Columns), 40 + 40 * ((id - 1) / Columns), 40, 40};
}

void ColourSquare::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toColor(panelGrey));
    const QColor grey = toColor(lineGrey);
    polyline(painter, {{0, 0}, {39, 0}, {39, 40}}, Qt::black);
    polyline(painter, {{37, 1}, {0, 1}, {0, 39}}, Qt::white);
    polyline(painter, {{1, 37}, {1, 2}, {37, 2}}, Qt::white);
    polyline(painter, {{38, 2}, {38, 39}, {0, 39}}, grey);
    polyline(painter, {{2, 38}, {37, 38}, {37, 2}}, grey);

    const int shape = m_game.settings().shape;
    const QRegion mark = shape == 1   ? QRegion(13, 8, 15, 25)
                         : shape == 2 ? QRegion(13, 8, 15, 25, QRegion::Ellipse)
                                      : QRegion(7, 7, 27, 27, QRegion::Ellipse);
    painter.setClipRegion(mark);
    const int colour = m_game.state().guess[(m_id - 1) / Columns][(m_id - 1) % Columns];
    painter.fillRect(rect(), toColor(colours[colour - 1].rgb));
}

void ColourSquare::mouseReleaseEvent(QMouseEvent* event) {
    // The release reaches the square that saw the press wherever the pointer is; only a release
    // over the square opens its pop-up.
    if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint()) &&
        m_game.popupAllowed(m_id))
        showPopup(event->globalPosition().toPoint());
    QAbstractButton::mouseReleaseEvent(event);
}

void ColourSquare::showPopup(const QPoint& at) {
    QMenu popup(QStringLiteral("Kolory"), this);
    popup.setObjectName(QStringLiteral("POPUP"));
    for (int n = 1; n <= m_game.settings().colourCount; ++n) {
        QAction* action = popup.addAction(QString::fromUtf8(colours[n - 1].popupEntry));
        action->setData(Command::FirstPopupColour + n - 1);
    }
    // A time-out may start a new game while the pop-up is open.
    const int game = m_game.gamesStarted();
    if (const QAction* chosen = popup.exec(at))
        m_game.popupCommand(m_id, chosen->data().toInt(), game);
}
