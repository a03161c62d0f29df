#include "eyes.h"

namespace okuvis {

Eyes::Eyes(Cursor& cursor, Timer& tmreyes, Timer& tim2) : cursor_(cursor), tim2_(tim2) {
    tmreyes.start(10, [this] { tmreyesTimer(); });
}

void Eyes::setClientSize(int width, int height) {
    geometry_ = pupilGeometry(width, height);
}

void Eyes::requestRedraw() {
    tim2_.start(1, [this] { tim2Timer(); });
}

void Eyes::tmreyesTimer() {
    const QPoint screen = cursor_.screenPosition();
    if (screen == lastCursor_)
        return;
    lastCursor_ = screen;
    DrawPupils(cursor_.toClient(screen));
}

void Eyes::tim2Timer() {
    tim2_.stop();
    DrawPupils(cursor_.toClient(cursor_.screenPosition()));
}

void Eyes::DrawPupils(QPoint client) {
    pupils_ =
        placePupils(geometry_, static_cast<float>(client.x()), static_cast<float>(client.y()));
    emit pupilsChanged();
}

} // namespace okuvis
