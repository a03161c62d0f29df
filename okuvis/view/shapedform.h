// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pupils.h"
#include "services.h"
#include "twips.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <optional>

namespace okuvis {

class Eyes;

// The eyes window: borderless, cut to the two eye outlines, at the screen's top-left corner. It
// paints the eye picture and, over it, the pupils the eyes hold. Dragging with the left button
// moves it; releasing the right button asks for the popup menu.
class ShapedForm : public QWidget {
    Q_OBJECT

public:
    ShapedForm(Eyes& eyes, const QImage& picture, TwipsPerPixel ratio, QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    // Above all other windows or not; position, size and focus stay as they are.
    void setOnTop(bool onTop);

signals:
    void menuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pupilsChanged();
    // Draws the picture of a pupil of this size in the pupils' colour, to be copied where
    // the pupils go until the colour or the size changes.
    void preparePupil(const Pupil& pupil);

    Eyes& eyes_;
    QPixmap picture_;
    QPixmap pupilPicture_;
    Rgb pupilPictureColour_ = 0;
    // Where the pupils were last painted: a redraw repaints only there and where they go.
    QRegion pupilArea_;
    // Set while the window follows the mouse itself, where the platform has no window move of
    // its own (no window manager): the cursor's offset from the window's corner.
    std::optional<QPoint> dragOffset_;
};

} // namespace okuvis
