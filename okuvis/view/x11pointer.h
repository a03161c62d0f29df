// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include <functional>
#include <memory>

namespace okuvis {

// The pointer as the X server reports it over a connection of the program's own: where it is,
// and when a pointing device moves it. Motion comes as the raw motion events of XInput 2, which
// the server sends for every move of a device, also over other programs' windows and while
// another program grabs the pointer; a program that warps the pointer sends none. They are
// selected only while a motion is awaited, so that a moving pointer does not wake the program
// at every step.
// On a connection of its own a query is one round trip that wakes nothing but the caller; on
// Qt's, the answer would first wake Qt's X11 reader thread and then the caller.
// This is the program's only use of X11 itself.
class X11Pointer {
public:
    // The pointer of the X server Qt shows its windows on; null where Qt does not use X11 or
    // the server cannot be reached.
    static std::unique_ptr<X11Pointer> open();
    virtual ~X11Pointer() = default;

    // Where the pointer is, in Qt's screen coordinates (device-independent pixels).
    virtual QPoint position() = 0;
    // Runs onMotion once, at the next motion of a device (a later call replaces a waiting
    // onMotion); false where the server has no XInput 2.
    virtual bool await(std::function<void()> onMotion) = 0;
};

} // namespace okuvis
