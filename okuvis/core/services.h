// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>

namespace okuvis {

// The outside world reaches the eyes only through these, so a test can drive the cursor, the
// timers and the user's answers exactly.

// The mouse cursor anywhere on the screen.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual QPoint screenPosition() const = 0;
    // A screen position in the eyes window's client pixels.
    virtual QPoint toClient(QPoint screen) const = 0;
    // Runs onMotion once, at the next move of the cursor by a pointing device after this call
    // (a later call replaces a waiting onMotion). False, with no call ever, where the platform
    // does not report motion: then the cursor must be polled. A program that moves the cursor
    // itself (a warp) is not reported either way.
    virtual bool awaitMotion(std::function<void()> onMotion) = 0;
};

// A repeating timer. start() (also on a running timer) begins a fresh interval; the handler runs
// on every tick until stop().
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
};

// A colour as 0xRRGGBB.
using Rgb = quint32;
using CustomColours = std::array<Rgb, 16>;

// What the popup menu's commands need from the windows and the user.
class MenuServices {
public:
    virtual ~MenuServices() = default;
    // Loads the picture file and makes it the eyes' picture; false when it cannot be read.
    virtual bool showPicture(const QString& path) = 0;
    // The colour dialog, offering the custom colours; on OK both are updated and true returned.
    virtual bool chooseColour(Rgb& colour, CustomColours& custom) = 0;
    // Keeps the eyes window above all others or not, without moving or activating it.
    virtual void setOnTop(bool onTop) = 0;
    // A message box with the given text.
    virtual void tell(const QString& message) = 0;
};

} // namespace okuvis
