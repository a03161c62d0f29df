// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Board.h"

#include "ClockText.h"
#include "ColourSquare.h"
#include "Colours.h"
#include "Commands.h"
#include "Game.h"
#include "Gdi.h"
#include "Readout.h"
#include "Spoken.h"
#include "designed_faces.h"

#include <QPainter>
#include <QPushButton>

namespace {
QFont systemFont() {
    QFont font = norvik::fontFor(norvik::System);
    font.setBold(true);
    font.setPixelSize(13);
    return font;
}

constexpr int TextRoom = 400;

void textAt(QPainter& painter, int x, int y, const QString& text) {
    painter.drawText(QRect(x, y, TextRoom, TextRoom), Qt::AlignLeft | Qt::AlignTop, text);
}

void textRightOf(QPainter& painter, int right, int y, const QString& text) {
    painter.drawText(QRect(right - TextRoom, y, TextRoom, TextRoom), Qt::AlignRight | Qt::AlignTop,
                     text);
}

} // namespace

Board::Board(Game& game, QWidget* parent)
    : QWidget(parent), m_game(game), m_tile(QStringLiteral(":/tlo.png")),
      m_points(new Readout(QStringLiteral("Punkty"), {3, 160, 92, 50}, this)),
      m_clock(new Readout(QStringLiteral("Czas"), {3, 213, 92, 50}, this)),
      m_marks(new Readout(QStringLiteral("Wynik"), {425, 40, 145, 320}, this)),
      m_series(new Readout(QStringLiteral("Seria"), {20, 368, 576, 32}, this)) {
    setFont(systemFont());
    // The controls of every row exist for the window's whole life and are only shown or hidden:
    // a control removed while one of its own clicks is still being handled (under a modal
    // dialog, a time-out can start a new game) would be freed under that handler.
    for (int id = Command::FirstSquare; id <= Command::LastSquare; ++id) {
        auto* square = new ColourSquare(game, id, this);
        square->hide();
        connect(square, &ColourSquare::stepFocus, this, [this, id](int by) { stepFocus(id, by); });
        connect(square, &ColourSquare::rowSent, this,
                [this, id] { m_okButtons[(id - 1) / Columns]->click(); });
        m_squares[id - 1] = square;
    }
    for (int row = 0; row < MaxRows; ++row) {
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QString::number(Command::FirstOk + row));
        ok->setGeometry(293, 45 + 40 * row, 100, 30);
        ok->hide();
        // Enter presses it as Space does, as it sends the row from a square.
        ok->setAutoDefault(true);
        connect(ok, &QPushButton::clicked, this,
                [this, row] { m_game.command(Command::FirstOk + row); });
        m_okButtons[row] = ok;
    }
}

int Board::lineHeight() const {
    const QFontMetrics metrics(font());
    return metrics.height() + metrics.leading();
}

void Board::sync() {
    QWidget* focused = window()->focusWidget();
    for (int id = Command::FirstSquare; id <= Command::LastSquare; ++id) {
        m_squares[id - 1]->setVisible(m_game.squareShown(id));
        m_squares[id - 1]->sync();
    }
    for (int row = 0; row < MaxRows; ++row)
        m_okButtons[row]->setVisible(m_game.okShown(row));
    syncReadouts();
    keepFocusInOpenRow(focused);
    update();
}

void Board::syncReadouts() {
    const GameState& s = m_game.state();
    const Mode mode = m_game.settings().mode;
    m_points->setText(QString::number(s.points));
    m_clock->setVisible(mode != Mode::Training);
    m_clock->setText(clockText(s.minutes, s.seconds, s.overtime));
    m_marks->setText(Spoken::marks(s));
    m_series->setVisible(mode == Mode::Series);
    m_series->setText(
        QStringLiteral("gra nr %1, suma punktów: %2").arg(s.gameNumber).arg(s.seriesTotal));
}

// The focus stays on the controls in play: when the control that had it (a square of a row
// just sent, a control just hidden) no longer takes it, the first square of the open row does.
void Board::keepFocusInOpenRow(QWidget* focused) {
    if (focused &&
        !(isAncestorOf(focused) && (focused->isHidden() || focused->focusPolicy() == Qt::NoFocus)))
        return;
    for (ColourSquare* square : m_squares) {
        if (square->focusPolicy() != Qt::NoFocus) {
            square->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // No row is open: nothing on the board takes keys until a new game.
    if (QWidget* now = window()->focusWidget(); now && isAncestorOf(now))
        now->clearFocus();
}

void Board::stepFocus(int fromId, int by) {
    const int column = (fromId - 1) % Columns + by;
    if (column >= 0 && column < Columns)
        m_squares[fromId - 1 + by]->setFocus(Qt::OtherFocusReason);
}

void Board::paintEvent(QPaintEvent*) {
    const GameState& s = m_game.state();
    const Mode mode = m_game.settings().mode;
    QPainter painter(this);
    paintBackground(painter);

    polyline(painter, {{0, 0}, {700, 0}}, toColor(lineGrey));
    polyline(painter, {{0, 1}, {700, 1}}, Qt::white);
    polyline(painter, {{99, 40}, {99, 80}, {260, 80}}, Qt::black);
    const int bottom = 40 * s.row + 80;
    polyline(painter, {{99, 40}, {99, bottom}, {260, bottom}}, Qt::black);

    const QString label = QStringLiteral("WYNIK :");
    const QSize labelSize = painter.fontMetrics().size(0, label);
    const QColor panel = toColor(panelGrey);
    painter.fillRect(QRect(QPoint(449, 9), QPoint(450 + labelSize.width(), 8 + labelSize.height())),
                     panel);
    painter.fillRect(QRect(QPoint(425, 40), QPoint(569, 359)), panel);
    const int panelBottom = mode == Mode::Training ? 195 + s.lineHeight : 231 + 2 * s.lineHeight;
    painter.fillRect(QRect(QPoint(3, 160), QPoint(94, panelBottom - 1)), panel);

    painter.setPen(Qt::black);
    textAt(painter, 15, 162, QStringLiteral("PUNKTY :"));
    textRightOf(painter, 55, 188, QString::number(s.points));
    if (mode != Mode::Training) {
        textAt(painter, 19, 215, QStringLiteral("CZAS :"));
        textRightOf(painter, 57, 241, clockText(s.minutes, s.seconds, s.overtime));
    }
    textAt(painter, 450, 10, label);
    paintMarks(painter);

    if (mode == Mode::Series) {
        painter.fillRect(QRect(QPoint(20, 368), QPoint(595, 399)), panel);
        textAt(painter, 60, 370, QStringLiteral("Gra nr %1").arg(s.gameNumber));
        textRightOf(painter, 536, 370, QStringLiteral("Suma punktów: %1").arg(s.seriesTotal));
    }
}

// The tile is laid in the screen's own pixels from a whole pixel on: at a fractional scale each
// of its pixels then covers one or two screen pixels alike in every tile, where a scaled tile
// would cover them differently from tile to tile.
void Board::paintBackground(QPainter& painter) {
    const QTransform toDevice = painter.deviceTransform();
    const QSize size(qRound(m_tile.width() * toDevice.m11()),
                     qRound(m_tile.height() * toDevice.m22()));
    if (m_deviceTile.size() != size)
        m_deviceTile = m_tile.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect area = toDevice.mapRect(QRectF(rect())).toAlignedRect();
    const QPoint origin = toDevice.map(QPointF(0, 0)).toPoint();
    painter.save();
    painter.setWorldTransform(toDevice.inverted());
    painter.drawTiledPixmap(area, m_deviceTile, area.topLeft() - origin);
    painter.restore();
}

void Board::paintMarks(QPainter& painter) {
    const GameState& s = m_game.state();
    painter.setPen(Qt::black);
    // The ellipse's outline runs through the middle of its pixels and is smoothed in the
    // screen's own pixels. Each square lies on whole pixels of the screen, and its ellipse moves
    // with it: at a fractional scale every mark looks the same and none has blurred edges.
    for (int t = 0; t < s.row; ++t) {
        int k = 0;
        const auto mark = [&](const Rgb& colour) {
            const QRectF square =
                onDevicePixels(&painter, QRectF(430 + 35 * k, 40 * t + 45, 30, 30));
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(square, Qt::black);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(toColor(colour));
            painter.drawEllipse(QRectF(2.5, 2.5, 25, 25).translated(square.topLeft()));
            ++k;
        };
        for (int i = 0; i < s.yellows[t]; ++i)
            mark(yellowMark);
        for (int i = 0; i < s.greens[t]; ++i)
            mark(greenMark);
    }
}
