// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eyeshape.h"

#include <cmath>

namespace okuvis {

// The left eye, 91 vertices spanning x 11 to 96 and y 22 to 191, starting on the top edge.
const std::array<QPoint, 91> LeftEyeOutline = {{
    {49, 22},  {58, 22},  {59, 23},  {64, 24},  {66, 26},  {67, 26},  {69, 28},  {70, 28},
    {76, 34},  {76, 35},  {79, 38},  {79, 39},  {81, 41},  {87, 54},  {88, 57},  {89, 60},
    {90, 63},  {91, 66},  {92, 71},  {93, 74},  {94, 81},  {95, 86},  {96, 101}, {96, 118},
    {95, 119}, {95, 128}, {94, 129}, {94, 134}, {93, 135}, {93, 139}, {92, 140}, {91, 147},
    {90, 148}, {87, 159}, {86, 160}, {81, 171}, {79, 173}, {79, 174}, {76, 177}, {76, 178},
    {69, 185}, {68, 185}, {66, 187}, {65, 187}, {63, 189}, {60, 190}, {55, 191}, {50, 191},
    {49, 190}, {44, 189}, {42, 187}, {41, 187}, {39, 185}, {38, 185}, {31, 178}, {31, 177},
    {28, 174}, {28, 173}, {26, 171}, {20, 158}, {19, 155}, {18, 152}, {17, 149}, {16, 146},
    {15, 141}, {14, 138}, {13, 131}, {12, 126}, {11, 111}, {11, 94},  {12, 93},  {12, 84},
    {13, 83},  {13, 78},  {14, 77},  {14, 73},  {15, 72},  {16, 65},  {17, 64},  {20, 53},
    {21, 52},  {26, 41},  {28, 39},  {28, 38},  {31, 35},  {31, 34},  {37, 28},  {38, 28},
    {40, 26},  {41, 26},  {43, 24},
}};

// Each vertex is the left eye's moved 105 pixels right, except that the left eye's (60, 190) has
// no counterpart, which gives 90 vertices; the vertex (201, 101) reaches the client width of 201
// design pixels.
const std::array<QPoint, 90> RightEyeOutline = {{
    {154, 22},  {163, 22},  {164, 23},  {169, 24},  {171, 26},  {172, 26},  {174, 28},  {175, 28},
    {181, 34},  {181, 35},  {184, 38},  {184, 39},  {186, 41},  {192, 54},  {193, 57},  {194, 60},
    {195, 63},  {196, 66},  {197, 71},  {198, 74},  {199, 81},  {200, 86},  {201, 101}, {201, 118},
    {200, 119}, {200, 128}, {199, 129}, {199, 134}, {198, 135}, {198, 139}, {197, 140}, {196, 147},
    {195, 148}, {192, 159}, {191, 160}, {186, 171}, {184, 173}, {184, 174}, {181, 177}, {181, 178},
    {174, 185}, {173, 185}, {171, 187}, {170, 187}, {168, 189}, {160, 191}, {155, 191}, {154, 190},
    {149, 189}, {147, 187}, {146, 187}, {144, 185}, {143, 185}, {136, 178}, {136, 177}, {133, 174},
    {133, 173}, {131, 171}, {125, 158}, {124, 155}, {123, 152}, {122, 149}, {121, 146}, {120, 141},
    {119, 138}, {118, 131}, {117, 126}, {116, 111}, {116, 94},  {117, 93},  {117, 84},  {118, 83},
    {118, 78},  {119, 77},  {119, 73},  {120, 72},  {121, 65},  {122, 64},  {125, 53},  {126, 52},
    {131, 41},  {133, 39},  {133, 38},  {136, 35},  {136, 34},  {142, 28},  {143, 28},  {145, 26},
    {146, 26},  {148, 24},
}};

namespace {

// Nearest integer with exact halves going to the even neighbour (the default rounding mode).
int roundHalfEven(double v) {
    // std::nearbyint follows the current rounding mode, which by default takes halves to the even
    // neighbour: 27.5 becomes 28 but 32.5 becomes 32.
    return static_cast<int>(std::nearbyint(v));
}

template <std::size_t N>
QList<QPoint> scaled(const std::array<QPoint, N>& outline, float scaleX, float scaleY,
                     qint16 offsetX, qint16 offsetY, TwipsPerPixel ratio) {
    QList<QPoint> points;
    // The result has exactly one point per outline vertex, in the outline's order.
    points.reserve(N);
    // A coordinate is scaled, then converted from design pixels (15 twips each) to this screen's
    // pixels, and then shifted. With scale 1 and 12 twips per pixel, y = 22 gives 22 * 15 / 12 =
    // 27.5, which rounds to 28, and x = 26 gives 32.5, which rounds to 32. At 15 twips per pixel
    // the design coordinates pass through unchanged.
    for (const QPoint& p : outline)
        points.append({roundHalfEven(static_cast<float>(p.x()) * scaleX * 15 / ratio.x + offsetX),
                       roundHalfEven(static_cast<float>(p.y()) * scaleY * 15 / ratio.y + offsetY)});
    return points;
}

} // namespace

EyeRegion BuildEyeRegion(float scaleX, float scaleY, qint16 offsetX, qint16 offsetY,
                         TwipsPerPixel ratio) {
    // Both eyes get the same scale, offset and ratio, so they keep their distance apart.
    return {scaled(LeftEyeOutline, scaleX, scaleY, offsetX, offsetY, ratio),
            scaled(RightEyeOutline, scaleX, scaleY, offsetX, offsetY, ratio)};
}

QSize clientSize(TwipsPerPixel ratio) {
    // At 15 twips a pixel this is 201 x 199, the design pixels the outlines are drawn in.
    return {twipsToPixels(3015, ratio.x), twipsToPixels(2985, ratio.y)};
}

} // namespace okuvis
