// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColourSquare.h"

#include "Colours.h"
#include "Commands.h"
#include "Game.h"
#include "Gdi.h"
#include "Spoken.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>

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

int ColourSquare::colour() const {
    return m_game.state().guess[(m_id - 1) / Columns][(m_id - 1) % Columns];
}

void ColourSquare::sync() {
    setFocusPolicy(m_game.inOpenRow(m_id) ? Qt::StrongFocus : Qt::NoFocus);
    // A screen reader hears of a new name: only a colour that changed gives one.
    if (const QString name = Spoken::square(m_id, colour()); name != accessibleName())
        setAccessibleName(name);
    update();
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

    // The mark is a path filled in the screen's own pixels, smooth at any scale.
    const int shape = m_game.settings().shape;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toColor(colours[colour() - 1].rgb));
    if (shape == 1)
        painter.drawRect(onDevicePixels(&painter, QRectF(13, 8, 15, 25)));
    else if (shape == 2)
        painter.drawEllipse(QRectF(13, 8, 15, 25));
    else
        painter.drawEllipse(QRectF(7, 7, 27, 27));

    // The focus shows between the bevel and the mark, once the keyboard has been used; a player
    // who only clicks sees the square as it always was.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(3, 3, 34, 34);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ColourSquare::mouseReleaseEvent(QMouseEvent* event) {
    // The release reaches the square that saw the press wherever the pointer is; only a release
    // over the square opens its pop-up.
    if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint()) &&
        m_game.popupAllowed(m_id))
        showPopup(event->globalPosition().toPoint());
    QAbstractButton::mouseReleaseEvent(event);
}

void ColourSquare::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() & ~Qt::KeypadModifier)
        QAbstractButton::keyPressEvent(event);
    else if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Space)
        click();
    else if (key >= Qt::Key_1 && key <= Qt::Key_8)
        m_game.popupCommand(m_id, Command::FirstPopupColour + key - Qt::Key_1,
                            m_game.gamesStarted());
    else if (key == Qt::Key_Left || key == Qt::Key_Right)
        emit stepFocus(key == Qt::Key_Left ? -1 : 1);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        emit rowSent();
    else
        QAbstractButton::keyPressEvent(event);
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
