// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pupils.h"

#include <cmath>

namespace okuvis {

PupilGeometry pupilGeometry(int width, int height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // For a client of 201 x 199 the eyes are at x 50.25 and 150.75 and y 99.5, and the pupils are
    // 40.2 wide and 79.6 high.
    return {w * 0.25f, w * 0.75f, h * 0.5f, h * 0.4f, (w / 2) * 0.4f};
}

Pupil placePupil(const PupilGeometry& geometry, float eyeX, float eyeY, float targetX,
                 float targetY) {
    const float dx = targetX - eyeX;
    const float dy = targetY - eyeY;
    const float d = std::sqrt(dy * dy + dx * dx);
    float ux = 0;
    float uy = 0;
    // A target on the eye centre leaves the direction zero, so there is no division by zero.
    if (d > 0) {
        ux = dx / d;
        uy = dy / d;
    }
    const float radiusX = geometry.PupilWidth / 2;
    const float radiusY = geometry.PupilHeight / 2;
    // (ux * radiusX, uy * radiusY) lies on the pupil's ellipse because ux² + uy² = 1. For the eye
    // at (50.25, 99.5) and a target straight to the right, the centre is (20.1 + 55.25, 109.5) =
    // (75.35, 109.5).
    return {QPointF(ux * radiusX + (eyeX + 5), uy * radiusY + (eyeY + 10)), radiusX, radiusY};
}

Pupils placePupils(const PupilGeometry& geometry, float targetX, float targetY) {
    return {placePupil(geometry, geometry.LeftEyeX, geometry.EyeY, targetX, targetY),
            placePupil(geometry, geometry.RightEyeX, geometry.EyeY, targetX, targetY)};
}

bool drawnAlike(const Pupils& a, const Pupils& b) {
    // Only the left pupil's radii are compared, because placePupils sizes both pupils from the
    // same geometry.
    return a.left.drawnAt() == b.left.drawnAt() && a.right.drawnAt() == b.right.drawnAt() &&
           a.left.radiusX == b.left.radiusX && a.left.radiusY == b.left.radiusY;
}

} // namespace okuvis
