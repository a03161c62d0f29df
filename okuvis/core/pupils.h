// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>

namespace okuvis {

// Where the eyes sit and how large the pupils are, in client pixels, from the client size.
struct PupilGeometry {
    float LeftEyeX = 0;
    float RightEyeX = 0;
    float EyeY = 0;
    float PupilHeight = 0;
    float PupilWidth = 0;
};

PupilGeometry pupilGeometry(int width, int height);

// One pupil: a filled ellipse around its centre with the given half-axes. It is drawn at whole
// pixels, centred on drawnAt(), its centre rounded to the nearest pixel corner.
struct Pupil {
    QPointF centre;
    float radiusX = 0;
    float radiusY = 0;

    QPoint drawnAt() const { return centre.toPoint(); }
};

struct Pupils {
    Pupil left;
    Pupil right;
};

// Whether both pupils are drawn at the same pixels in a and b.
bool drawnAlike(const Pupils& a, const Pupils& b);

// The pupil of the eye centred at (eyeX, eyeY) looking at the target: its centre lies on the
// ellipse of the pupil's own half-axes around the point 5 pixels right of and 10 below the eye
// centre, in the target's direction; a target on the eye centre leaves it in the middle.
Pupil placePupil(const PupilGeometry& geometry, float eyeX, float eyeY, float targetX,
                 float targetY);

// Both pupils looking at the target.
Pupils placePupils(const PupilGeometry& geometry, float targetX, float targetY);

} // namespace okuvis
