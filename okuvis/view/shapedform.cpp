// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapedform.h"

#include "eyes.h"
#include "eyeshape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QWindow>

#include <cmath>

namespace okuvis {

namespace {

QRegion eyeMask(const EyeRegion& region) {
    return QRegion(QPolygon(region.left), Qt::OddEvenFill)
        .united(QRegion(QPolygon(region.right), Qt::OddEvenFill));
}

// Half the size of a pupil's picture: room for the ellipse, its outline and its antialiased edge.
QPoint pictureHalf(const Pupil& pupil) {
    return {static_cast<int>(std::ceil(pupil.radiusX + 1)),
            static_cast<int>(std::ceil(pupil.radiusY + 1))};
}

// Where a pupil's picture goes: centred on the pixel corner the pupil is drawn at.
QRect pupilBox(const Pupil& pupil) {
    const QPoint half = pictureHalf(pupil);
    return {pupil.drawnAt() - half, QSize(2 * half.x(), 2 * half.y())};
}

QRegion pupilArea(const Pupils& pupils) {
    return QRegion(pupilBox(pupils.left)) + pupilBox(pupils.right);
}

QColor colour(Rgb rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// A screen reader announces a window by its role: the eyes are the program's main window, a
// frame, where a plain widget would be a filler.
QAccessibleInterface* frameInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(ShapedForm::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

ShapedForm::ShapedForm(Eyes& eyes, const QImage& picture, TwipsPerPixel ratio, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), eyes_(eyes),
      picture_(QPixmap::fromImage(picture)) {
    QAccessible::installFactory(frameInterface);
    setObjectName(QStringLiteral("ShapedForm"));
    setWindowTitle(QStringLiteral("Okuvis"));
    setFixedSize(clientSize(ratio));
    move(0, 0);
    setMask(eyeMask(BuildEyeRegion(1, 1, 0, 0, ratio)));
    // Everything is painted here; nothing behind needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&eyes_, &Eyes::pupilsChanged, this, &ShapedForm::pupilsChanged);
}

void ShapedForm::setPicture(const QImage& picture) {
    // Converted once to the screen's format, so that every redraw is a plain copy.
    picture_ = QPixmap::fromImage(picture);
    update();
}

void ShapedForm::pupilsChanged() {
    // Clearing the old pupils and drawing the new ones changes nothing elsewhere. Painted at once:
    // a paint left to the event loop would cost it another turn at every tick.
    const QRegion area = pupilArea(*eyes_.pupils());
    repaint(pupilArea_ + area);
    pupilArea_ = area;
}

void ShapedForm::setOnTop(bool onTop) {
    // Through the native window, which keeps it mapped where it is; changing the widget's own
    // flags would hide the window and show it anew.
    winId();
    windowHandle()->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

void ShapedForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const std::optional<Pupils>& pupils = eyes_.pupils();
    if (pupils && (pupilPicture_.isNull() || pupilPictureColour_ != eyes_.PupilColor()))
        preparePupil(pupils->left);
    // A smaller or partly transparent picture leaves room on which old pupils would remain.
    const bool clear =
        picture_.hasAlphaChannel() || picture_.width() < width() || picture_.height() < height();
    // One rectangle at a time: pictures are copied straight into a rectangle, while a clip of
    // several would have them drawn line by line, spread over threads.
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        if (clear)
            painter.fillRect(area, Qt::white);
        painter.drawPixmap(area.topLeft(), picture_, area);
        if (pupils)
            for (const Pupil& pupil : {pupils->left, pupils->right})
                painter.drawPixmap(pupilBox(pupil).topLeft(), pupilPicture_);
    }
}

void ShapedForm::preparePupil(const Pupil& pupil) {
    const QPoint half = pictureHalf(pupil);
    const qreal ratio = devicePixelRatioF();
    pupilPicture_ = QPixmap(QSize(2 * half.x(), 2 * half.y()) * ratio);
    pupilPicture_.setDevicePixelRatio(ratio);
    pupilPicture_.fill(Qt::transparent);
    pupilPictureColour_ = eyes_.PupilColor();
    QPainter painter(&pupilPicture_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour(pupilPictureColour_));
    painter.setBrush(colour(pupilPictureColour_));
    painter.drawEllipse(QPointF(half), pupil.radiusX, pupil.radiusY);
}

void ShapedForm::resizeEvent(QResizeEvent*) {
    eyes_.setClientSize(width(), height());
    pupilPicture_ = QPixmap();
}

void ShapedForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    winId();
    if (!windowHandle()->startSystemMove())
        dragOffset_ = event->globalPosition().toPoint() - pos();
}

void ShapedForm::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_)
        move(event->globalPosition().toPoint() - *dragOffset_);
}

void ShapedForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragOffset_.reset();
    else if (event->button() == Qt::RightButton)
        emit menuRequested(event->globalPosition().toPoint());
}

} // namespace okuvis
