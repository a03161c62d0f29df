// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eyes.h"

namespace okuvis {

Eyes::Eyes(Cursor& cursor, Timer& tmreyes, Timer& tim2, Timer& safety)
    : cursor_(cursor), tmreyes_(tmreyes), tim2_(tim2), safety_(safety) {
    // tracking_ starts false, so this first call always starts the tick.
    startTracking();
}

void Eyes::setClientSize(int width, int height) {
    geometry_ = pupilGeometry(width, height);
}

void Eyes::requestRedraw() {
    tim2_.start(1, [this] { tim2Timer(); });
}

void Eyes::startTracking() {
    // Both the motion notice and the safety read can call this; the guard keeps a running tick
    // from being restarted.
    if (tracking_)
        return;
    tracking_ = true;
    safety_.stop();
    tmreyes_.start(TrackingInterval, [this] { tmreyesTimer(); });
}

void Eyes::tmreyesTimer() {
    // Once motionReported_ is false, this returns on every tick, so the tick runs for good.
    if (follow() || !motionReported_)
        return;
    // The second follow() catches a move made between the first read and the request for notice.
    motionReported_ = cursor_.awaitMotion([this] { startTracking(); });
    if (!motionReported_ || follow())
        return;
    tracking_ = false;
    tmreyes_.stop();
    safety_.start(SafetyInterval, [this] { safetyTimer(); });
}

void Eyes::safetyTimer() {
    if (follow())
        startTracking();
}

void Eyes::tim2Timer() {
    tim2_.stop();
    // always is true, so pupilsChanged() fires even when no pupil moved; lastCursor_ is left as it
    // was.
    DrawPupils(cursor_.toClient(cursor_.screenPosition()), true);
}

bool Eyes::follow() {
    const QPoint screen = cursor_.screenPosition();
    // Screen positions are compared, so moving the window under a still cursor does not redraw.
    if (screen == lastCursor_)
        return false;
    lastCursor_ = screen;
    DrawPupils(cursor_.toClient(screen), false);
    return true;
}

void Eyes::DrawPupils(QPoint client, bool always) {
    const Pupils placed =
        placePupils(geometry_, static_cast<float>(client.x()), static_cast<float>(client.y()));
    // Only whole-pixel positions are compared, so sub-pixel changes emit nothing.
    const bool moved = !pupils_ || !drawnAlike(*pupils_, placed);
    pupils_ = placed;
    if (moved || always)
        emit pupilsChanged();
}

} // namespace okuvis
