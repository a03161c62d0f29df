#include "pointermotion.h"

#include <QGuiApplication>

#include <utility>

#if defined(OKUVIS_XINPUT) && QT_CONFIG(xcb)
#define OKUVIS_RAW_MOTION 1
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#endif

namespace okuvis {

bool PointerMotion::await(std::function<void()> onMotion) {
    if (!connection_ && (refused_ || !connect()))
        return false;
    if (!onMotion_)
        select(true);
    onMotion_ = std::move(onMotion);
    return true;
}

#ifdef OKUVIS_RAW_MOTION

bool PointerMotion::connect() {
    refused_ = true;
    // Only Qt's X11 platform hands its connection's events to the filter; others (offscreen
    // rendering with OpenGL) may offer the interface too, with a connection of their own or none.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return false;
    connection_ = x11->connection();
    const xcb_query_extension_reply_t* xinput = xcb_get_extension_data(connection_, &xcb_input_id);
    // Qt has told the server which version of XInput 2 it speaks, on this connection; asking
    // again with another one would be refused. Raw motion is there since the first version;
    // a server without XInput 2 refuses the selection.
    if (!xinput || !xinput->present || !select(false)) {
        connection_ = nullptr;
        return false;
    }
    extension_ = xinput->major_opcode;
    refused_ = false;
    qGuiApp->installNativeEventFilter(this);
    return true;
}

bool PointerMotion::select(bool motion) {
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                motion ? uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_MOTION} : 0u};
    // The master devices only: Qt selects events of all devices on the root window itself, and
    // a selection replaces the earlier one of the same devices and window.
    // Only the first selection, made before the events are taken, waits for the answer: the
    // server either takes them all or has no XInput 2.
    const bool first = extension_ < 0;
    bool accepted = true;
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection_)); roots.rem;
         xcb_screen_next(&roots)) {
        if (!first) {
            xcb_input_xi_select_events(connection_, roots.data->root, 1, &selection.head);
        } else if (xcb_generic_error_t* error = xcb_request_check(
                       connection_, xcb_input_xi_select_events_checked(
                                        connection_, roots.data->root, 1, &selection.head))) {
            std::free(error);
            accepted = false;
        }
    }
    xcb_flush(connection_);
    return accepted;
}

bool PointerMotion::nativeEventFilter(const QByteArray&, void* message, qintptr*) {
    // Qt's X11 platform gives this filter nothing but its events.
    const auto* event = static_cast<const xcb_ge_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_GE_GENERIC || event->extension != extension_ ||
        event->event_type != XCB_INPUT_RAW_MOTION)
        return false;
    // Events the server sent before it took the last selection may still come.
    if (onMotion_) {
        select(false);
        std::exchange(onMotion_, nullptr)();
    }
    return true;
}

#else

bool PointerMotion::connect() {
    refused_ = true;
    return false;
}

bool PointerMotion::select(bool) {
    return false;
}

bool PointerMotion::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

#endif

} // namespace okuvis
