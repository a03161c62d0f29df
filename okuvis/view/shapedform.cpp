#include "shapedform.h"

#include "eyes.h"
#include "eyeshape.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QWindow>

namespace okuvis {

namespace {

QRegion eyeMask(const EyeRegion& region) {
    return QRegion(QPolygon(region.left), Qt::OddEvenFill)
        .united(QRegion(QPolygon(region.right), Qt::OddEvenFill));
}

QColor colour(Rgb rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

} // namespace

ShapedForm::ShapedForm(Eyes& eyes, const QImage& picture, TwipsPerPixel ratio, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), eyes_(eyes), picture_(picture) {
    setObjectName(QStringLiteral("ShapedForm"));
    setWindowTitle(QStringLiteral("Okuvis"));
    setFixedSize(clientSize(ratio));
    move(0, 0);
    setMask(eyeMask(BuildEyeRegion(1, 1, 0, 0, ratio)));
    // Everything is painted here; nothing behind needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&eyes_, &Eyes::pupilsChanged, this, qOverload<>(&QWidget::update));
}

void ShapedForm::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ShapedForm::setOnTop(bool onTop) {
    // Through the native window, which keeps it mapped where it is; changing the widget's own
    // flags would hide the window and show it anew.
    winId();
    windowHandle()->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

void ShapedForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, picture_);
    const std::optional<Pupils>& pupils = eyes_.pupils();
    if (!pupils)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour(eyes_.PupilColor()));
    painter.setBrush(colour(eyes_.PupilColor()));
    for (const Pupil& pupil : {pupils->left, pupils->right})
        painter.drawEllipse(pupil.centre, pupil.radiusX, pupil.radiusY);
}

void ShapedForm::resizeEvent(QResizeEvent*) {
    eyes_.setClientSize(width(), height());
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
