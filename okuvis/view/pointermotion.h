#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

namespace okuvis {

// Pointer motion as the X server reports it: the raw motion events of XInput 2, selected on the
// root window through Qt's own connection to the server and taken from its event stream. They
// come for every move of a pointing device, also over other programs' windows and while another
// program grabs the pointer; a program that warps the cursor sends none. This is the program's
// only use of X11 itself; elsewhere, and where the server has no XInput 2, nothing is reported.
class PointerMotion : public QAbstractNativeEventFilter {
public:
    // From now on onMotion runs on each motion; false where motion cannot be reported.
    bool start(std::function<void()> onMotion);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> onMotion_;
    // The XInput extension's request code, which its events carry.
    int extension_ = -1;
};

} // namespace okuvis
