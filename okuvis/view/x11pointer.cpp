// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11pointer.h"

#include <QGuiApplication>

#if defined(OKUVIS_X11) && QT_CONFIG(xcb)
#include <QScreen>
#include <QSocketNotifier>

#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <utility>

namespace okuvis {

namespace {

// Qt's screen coordinates of a point in the server's pixels: each screen keeps its top left
// corner and scales the rest by its device pixel ratio.
QPoint fromNativePixels(QPoint native) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QPoint origin = screen->geometry().topLeft();
        const qreal ratio = screen->devicePixelRatio();
        if (QRect(origin, screen->geometry().size() * ratio).contains(native))
            return (native - origin) / ratio + origin;
    }
    return native;
}

class XcbPointer : public QObject, public X11Pointer {
public:
    XcbPointer(xcb_connection_t* connection, xcb_window_t root);
    ~XcbPointer() override;
    QPoint position() override;
    bool await(std::function<void()> onMotion) override;

private:
    // Asks the server for raw motion events, or for none.
    void select(bool motion);
    // Takes the events that came, running a waiting onMotion at raw motion.
    void readEvents();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    // The XInput extension's request code, which its events carry; -1 without XInput 2.
    int extension_ = -1;
    QSocketNotifier notifier_;
    QPoint position_;
    // Empty while no motion is awaited.
    std::function<void()> onMotion_;
};

} // namespace

std::unique_ptr<X11Pointer> X11Pointer::open() {
    // Only Qt's X11 platform has its windows on an X server; others (offscreen rendering with
    // OpenGL) may offer the interface too, with a connection of their own or none.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return nullptr;
    // The server Qt was told to use, by the environment or by "-display".
    const char* server = x11->display() ? XDisplayString(x11->display()) : nullptr;
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(server, &screen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; roots.rem && screen > 0; --screen)
        xcb_screen_next(&roots);
    if (!roots.rem) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::make_unique<XcbPointer>(connection, roots.data->root);
}

XcbPointer::XcbPointer(xcb_connection_t* connection, xcb_window_t root)
    : connection_(connection), root_(root),
      notifier_(xcb_get_file_descriptor(connection), QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &XcbPointer::readEvents);
    // Raw motion is there since the first version of XInput 2; a client that speaks 2.1 or later
    // is sent it also while another program grabs the pointer.
    const xcb_query_extension_reply_t* xinput = xcb_get_extension_data(connection_, &xcb_input_id);
    if (!xinput || !xinput->present)
        return;
    auto* version = xcb_input_xi_query_version_reply(
        connection_, xcb_input_xi_query_version(connection_, 2, 2), nullptr);
    if (version && version->major_version >= 2)
        extension_ = xinput->major_opcode;
    std::free(version);
}

XcbPointer::~XcbPointer() {
    notifier_.setEnabled(false);
    xcb_disconnect(connection_);
}

QPoint XcbPointer::position() {
    if (auto* reply =
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr)) {
        position_ = fromNativePixels(QPoint(reply->root_x, reply->root_y));
        std::free(reply);
    }
    // Events that came with the answer wait in the connection's queue, where the socket
    // notifier does not see them; they are taken once the caller is done.
    if (onMotion_)
        QMetaObject::invokeMethod(this, &XcbPointer::readEvents, Qt::QueuedConnection);
    return position_;
}

bool XcbPointer::await(std::function<void()> onMotion) {
    if (extension_ < 0)
        return false;
    if (!onMotion_) {
        // Motion sent before this call is no motion after it.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
        select(true);
    }
    onMotion_ = std::move(onMotion);
    return true;
}

void XcbPointer::select(bool motion) {
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                motion ? uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_MOTION} : 0u};
    xcb_input_xi_select_events(connection_, root_, 1, &selection.head);
    xcb_flush(connection_);
}

void XcbPointer::readEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        const bool motion = (event->response_type & 0x7F) == XCB_GE_GENERIC &&
                            generic->extension == extension_ &&
                            generic->event_type == XCB_INPUT_RAW_MOTION;
        std::free(event);
        // Events the server sent before it took the last selection may still come.
        if (motion && onMotion_) {
            select(false);
            std::exchange(onMotion_, nullptr)();
        }
    }
    // A lost server leaves the socket readable for good; Qt ends the program then.
    if (xcb_connection_has_error(connection_))
        notifier_.setEnabled(false);
}

} // namespace okuvis

#else

namespace okuvis {

// Without X11 nothing is reported, and the cursor is polled.
std::unique_ptr<X11Pointer> X11Pointer::open() {
    return nullptr;
}

} // namespace okuvis

#endif
