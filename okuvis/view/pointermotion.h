#pragma once

#include <QAbstractNativeEventFilter>
#include <QtGlobal>

#include <functional>

struct xcb_connection_t;

namespace okuvis {

// Pointer motion as the X server reports it: the raw motion events of XInput 2, selected on the
// root window through Qt's own connection to the server and taken from its event stream. They
// come for every move of a pointing device, also over other programs' windows and while another
// program grabs the pointer; a program that warps the cursor sends none. They are selected only
// while a motion is awaited, so that a moving pointer does not wake the program at every step.
// This is the program's only use of X11 itself; elsewhere, and where the server has no
// XInput 2, nothing is reported.
class PointerMotion : public QAbstractNativeEventFilter {
public:
    // Runs onMotion once, at the next motion; false where motion cannot be reported.
    bool await(std::function<void()> onMotion);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Finds Qt's connection and the server's XInput 2; false without either.
    bool connect();
    // Asks the server for raw motion events, or for none; false when it refuses.
    bool select(bool motion);

    xcb_connection_t* connection_ = nullptr;
    // The XInput extension's request code, which its events carry.
    int extension_ = -1;
    bool refused_ = false;
    // Empty while no motion is awaited.
    std::function<void()> onMotion_;
};

} // namespace okuvis
