#include "pointermotion.h"

#include <QGuiApplication>

#if defined(OKUVIS_XINPUT) && QT_CONFIG(xcb)
#define OKUVIS_RAW_MOTION 1
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#endif

namespace okuvis {

#ifdef OKUVIS_RAW_MOTION

bool PointerMotion::start(std::function<void()> onMotion) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_query_extension_reply_t* xinput = xcb_get_extension_data(connection, &xcb_input_id);
    if (!xinput || !xinput->present)
        return false;
    // Qt has told the server which version of XInput 2 it speaks, on this connection; asking
    // again with another one would be refused. Raw motion is there since the first version;
    // a server without XInput 2 refuses the selection.
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_MOTION};
    // The master devices only: Qt selects events of all devices on the root window itself, and
    // a selection replaces the earlier one of the same devices and window.
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem;
         xcb_screen_next(&roots)) {
        const xcb_void_cookie_t cookie =
            xcb_input_xi_select_events_checked(connection, roots.data->root, 1, &selection.head);
        if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
            std::free(error);
            return false;
        }
    }
    extension_ = xinput->major_opcode;
    onMotion_ = std::move(onMotion);
    qGuiApp->installNativeEventFilter(this);
    return true;
}

bool PointerMotion::nativeEventFilter(const QByteArray&, void* message, qintptr*) {
    // Qt's X11 platform gives this filter nothing but its events.
    const auto* event = static_cast<const xcb_ge_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_GE_GENERIC || event->extension != extension_ ||
        event->event_type != XCB_INPUT_RAW_MOTION)
        return false;
    onMotion_();
    return true;
}

#else

bool PointerMotion::start(std::function<void()>) {
    return false;
}

bool PointerMotion::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

#endif

} // namespace okuvis
