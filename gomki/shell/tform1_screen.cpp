// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The small-screen layout: a screen exactly 640 pixels wide gets the small ball pictures,
// everything at 8/10 of its design size and a warning; 800 pixels start maximised.

#include "tform1.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

namespace gomki {

namespace {

int scaled(int value) {
    return static_cast<int>(std::lround(value * 0.8));
}

QRect scaled(const QRect& r) {
    // Edges are scaled rather than sizes, so that neighbours that touched still touch.
    const int left = scaled(r.left());
    const int top = scaled(r.top());
    return {left, top, scaled(r.left() + r.width()) - left, scaled(r.top() + r.height()) - top};
}

QFont scaled(QFont font) {
    if (font.pixelSize() > 0)
        font.setPixelSize(scaled(font.pixelSize()));
    else
        font.setPointSizeF(font.pointSizeF() * 0.8);
    return font;
}

// Scales the positions, sizes and own fonts of every named control below root (the inner parts
// of Qt's own widgets lay themselves out); a control that inherits its font gets the scaled font
// of its parent.
void scaleChildren(QWidget* root) {
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        if (child->isWindow() || name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        child->setGeometry(scaled(child->geometry()));
        if (child->testAttribute(Qt::WA_SetFont))
            child->setFont(scaled(child->font()));
        scaleChildren(child);
    }
}

} // namespace

void TForm1::adaptToScreen(const QRect& screen) {
    if (screen.width() == 800) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    if (screen.width() != 640)
        return;

    pictures_.useSmall();
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setIconSize(pictures_.size());
    QFont windowFont = font();
    windowFont.setPointSize(9);
    setFont(scaled(windowFont));
    setFixedSize(scaled(width()), scaled(height()));
    scaleChildren(this);
    scalePercent_ = 80;

    QFont gridFont = lista_->font();
    gridFont.setPointSize(7);
    lista_->setFont(gridFont);
    lista_->horizontalHeader()->setFont(gridFont);
    setListaMetrics({18, 70, 38, 7}, 13);

    QMessageBox::information(
        this, titleText(),
        QStringLiteral("Najlepsza Rozdzielczość - To Większa Rozdzielczość (min.800x600) !!!"));
    setWindowState(windowState() | Qt::WindowMaximized);
}

} // namespace gomki
