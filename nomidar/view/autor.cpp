// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "autor.h"

#include "window_setup.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace nomidar {

namespace {

// Client area size in twips, as the painter scale in paintEvent treats it. The gradient bands are
// computed for this height and filled at this width, so both must change together.
constexpr int ClientWidth = 4680;
constexpr int ClientHeight = 2700;

// Places a label at twip coordinates and centres its text at the top. It sets the light yellow
// through the palette's WindowText role so the text stands out on the gradient that paintEvent
// draws beneath.
QLabel* credit(QWidget* parent, const QString& name, int left, int top, int width, int height,
               const QString& text) {
    auto* l = place<QLabel>(parent, name, left, top, width, height);
    l->setText(text);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 128));
    l->setPalette(palette);
    return l;
}

} // namespace

Autor_::Autor_(QWidget* parent) : QDialog(parent) {
    setUpFixedWindow(this, QStringLiteral("O autorze"), ClientWidth, ClientHeight);
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/nomidar/autor.png"))));

    // The title is made through credit for its colour, then gets its own larger bold font and left
    // alignment, which replaces the centring that credit set.
    QLabel* title =
        credit(this, QStringLiteral("Label1"), 960, 120, 3015, 735, QStringLiteral("O autorze :"));
    title->setFont(sansSerif(24, true));
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    credit(this, QStringLiteral("Label2"), 120, 840, 4095, 255,
           QStringLiteral("Autorem tego programu jest Jan Kowalski"));
    credit(this, QStringLiteral("Label3"), 120, 1320, 4215, 255,
           QStringLiteral("nomidar.example.org   jan.kowalski@example.org"));
    credit(this, QStringLiteral("Label4"), 720, 1680, 2655, 255,
           QStringLiteral("Współpraca : Anna Nowak"));
    auto* command1 = place<QPushButton>(this, QStringLiteral("Command1"), 1560, 2160, 1575, 375);
    command1->setText(QStringLiteral("&Powrót"));
    command1->setDefault(true);
    // Command1 is the default button, so Enter clicks it. The click goes to reject, so leaving by
    // the button ends the dialog the same way as Esc does.
    connect(command1, &QPushButton::clicked, this, &Autor_::reject);
    // Runs last in the constructor so that the window is centred and bands_ is filled before the
    // first paint.
    Form_Load();
}

void Autor_::Form_Load() {
    centreOnScreen(this);
    bands_ = gradientBands(ClientHeight);
}

void Autor_::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Twips(this).pixels(1440) is one inch in pixels, at 1440 twips to the inch. Dividing gives
    // pixels per twip, so at 96 pixels per inch the scale is 1/15 and the 4680-twip width paints
    // 312 pixels.
    const qreal pixelsPerTwip = Twips(this).pixels(1440) / 1440.0;
    painter.scale(pixelsPerTwip, pixelsPerTwip);
    // Band tops and bottoms are twips from gradientBands(ClientHeight). Each band spans the full
    // client width, one flat colour per band.
    for (const Band& band : bands_)
        painter.fillRect(QRectF(0, band.top, ClientWidth, band.bottom - band.top),
                         QColor(band.red, band.green, band.blue));
}

} // namespace nomidar
