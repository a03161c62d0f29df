#pragma once

// The eyes' state without a window: the pupil geometry, the pupils as last drawn, their colour
// and the two timers. The eyes window shows what pupils() returns, over its picture, and
// repaints on pupilsChanged().
//
// - tmreyes ticks every 10 ms from construction on; it reads the cursor and redraws only when
//   the cursor's screen position differs from the one of the last redraw (LastCursor), so a
//   still cursor costs one read per tick.
// - tim2 is the one-shot redraw: requestRedraw() starts it, its first tick draws the pupils
//   towards the cursor (LastCursor unchanged) and stops it; several requests give one redraw.

#include "pupils.h"
#include "services.h"

#include <QObject>
#include <QPoint>

#include <optional>

namespace okuvis {

class Eyes : public QObject {
    Q_OBJECT

public:
    Eyes(Cursor& cursor, Timer& tmreyes, Timer& tim2);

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
    void tmreyesTimer();
    void tim2Timer();
    void DrawPupils(QPoint client);

    Cursor& cursor_;
    Timer& tim2_;
    PupilGeometry geometry_;
    std::optional<Pupils> pupils_;
    QPoint lastCursor_;
    Rgb pupilColor_ = 0;
};

} // namespace okuvis
