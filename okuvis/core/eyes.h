// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The eyes' state without a window: the pupil geometry, the pupils as last drawn, their colour
// and the timers. The eyes window shows what pupils() returns, over its picture, and repaints
// on pupilsChanged().
//
// - tmreyes, the tracking tick, every 10 ms: it reads the cursor and, when the cursor's screen
//   position differs from the one of the last redraw (LastCursor), places the pupils towards
//   it. Where the cursor reports its motion, the tick runs only while the cursor moves: a tick
//   that finds the cursor where it was asks to be told of the next motion, reads the cursor once
//   more (a move between the two would go untold) and, still unmoved, stops; the next motion
//   starts it again. Where the cursor does not report motion, the tick runs for good.
// - safety, the slow read, every 500 ms while the tick is stopped: a cursor moved without
//   reported motion (by a program, or unseen behind a grab) is drawn and restarts the tick.
// - tim2 is the one-shot redraw: requestRedraw() starts it, its first tick draws the pupils
//   towards the cursor (LastCursor unchanged) and stops it; several requests give one redraw.
//
// pupilsChanged() comes only when a pupil is drawn elsewhere than before (at a whole pixel, see
// Pupil::drawnAt), and on every redraw of tim2, which follows changes of the picture or colour.

#include "pupils.h"
#include "services.h"

#include <QObject>
#include <QPoint>

#include <optional>

namespace okuvis {

class Eyes : public QObject {
    Q_OBJECT

public:
    static constexpr int TrackingInterval = 10;
    static constexpr int SafetyInterval = 500;

    Eyes(Cursor& cursor, Timer& tmreyes, Timer& tim2, Timer& safety);

    // The client size changed: recompute where the eyes and pupils are.
    void setClientSize(int width, int height);
    void requestRedraw();

    const PupilGeometry& geometry() const { return geometry_; }
    // No pupils until the first redraw.
    const std::optional<Pupils>& pupils() const { return pupils_; }
    QPoint LastCursor() const { return lastCursor_; }

    Rgb PupilColor() const { return pupilColor_; }
    void setPupilColor(Rgb colour) { pupilColor_ = colour; }

signals:
    void pupilsChanged();

private:
    void startTracking();
    void tmreyesTimer();
    void safetyTimer();
    void tim2Timer();
    // Reads the cursor and, where it moved since the last redraw, draws the pupils towards it;
    // true when it had moved.
    bool follow();
    void DrawPupils(QPoint client, bool always);

    Cursor& cursor_;
    Timer& tmreyes_;
    Timer& tim2_;
    Timer& safety_;
    // Cleared when the cursor turns out not to report motion: the tick then never stops.
    bool motionReported_ = true;
    bool tracking_ = false;
    PupilGeometry geometry_;
    std::optional<Pupils> pupils_;
    QPoint lastCursor_;
    Rgb pupilColor_ = 0;
};

} // namespace okuvis
