// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include "ui/x11_window_manager.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

QPoint centredPosition(const QRect& screen, const QRect& available, const QSize& outer)
{
    const int left = screen.x() + screen.width() / 2 - outer.width() / 2;
    const int top = screen.y() + screen.height() / 2 - outer.height() / 2;
    return {std::max(left, available.left()), std::max(top, available.top())};
}

namespace {

// A window manager answers within milliseconds; a busy machine may keep it
// a while. A window whose frame is not told by then comes up all the same.
constexpr int frameAnswerMs = 1000;
constexpr std::chrono::microseconds betweenLooks(500);

const QScreen* screenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The frame the X window manager has announced for the window: left, top,
// right and bottom.
std::optional<QMargins> announcedFrame(xcb_connection_t* connection, xcb_window_t window)
{
    const std::vector<uint32_t> e = X11::property(
        connection, window, X11::atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (e.size() != 4)
        return std::nullopt;
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

// Whether the window manager tells the frame it will draw around a window
// before the window is shown, when asked (_NET_REQUEST_FRAME_EXTENTS, EWMH).
// Asked of the X server once; the answer is kept.
bool framesAreTold(xcb_connection_t* connection)
{
    static const bool told =
        connection && X11::windowManagerSupports(connection, "_NET_REQUEST_FRAME_EXTENTS");
    return told;
}

// Asks the window manager for the frame it will draw around the window, and
// waits for the answer. The toolkit reads the window system's events on a
// thread of its own, so the answer is looked for in the window's properties,
// where the window manager puts it.
std::optional<QMargins> frameToBeDrawn(xcb_connection_t* connection, QWidget* window)
{
    // The window is made here, as it would be when shown.
    window->winId();
    const auto id = xcb_window_t(window->windowHandle()->winId());
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = X11::atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, X11::root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    const QDeadlineTimer deadline(frameAnswerMs);
    for (;;) {
        if (const std::optional<QMargins> frame = announcedFrame(connection, id))
            return frame;
        if (deadline.hasExpired())
            return std::nullopt;
        std::this_thread::sleep_for(betweenLooks);
    }
}

// Places the window so that the frame around it, as wide as `frame`, stands
// in the middle of the screen; a window already there is not moved.
void centreWithFrame(QWidget* window, const QMargins& frame)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QPoint frameAt = centredPosition(screen->geometry(), screen->availableGeometry(),
                                           window->size().grownBy(frame));
    const QPoint inside = frameAt + QPoint(frame.left(), frame.top());
    // move() takes the frame's corner as Qt knows the frame; before the window
    // is shown Qt knows none, and its inside goes where it is put.
    if (window->geometry().topLeft() != inside)
        window->move(inside - (window->geometry().topLeft() - window->pos()));
}

// Once the window is on the screen, the frame around it is the one the
// window manager drew. A window that came up before its frame was told, on a
// machine too busy for the window manager to answer in time, is centred by
// that frame then: the one move a learner may see. One whose frame was told
// stands there already.
class CentreOnceShown : public QObject {
public:
    CentreOnceShown(QWidget* window, xcb_connection_t* connection)
        : QObject(window)
        , window(window)
        , connection(connection)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed())
            return false;
        auto* shown = static_cast<QWindow*>(watched);
        shown->removeEventFilter(this);
        deleteLater();
        // The window's own X window: the toolkit may have made it anew since
        // the widget was made.
        if (window)
            if (const std::optional<QMargins> frame =
                    announcedFrame(connection, xcb_window_t(shown->winId())))
                centreWithFrame(window, *frame);
        return false;
    }

private:
    QPointer<QWidget> window;
    xcb_connection_t* connection;
};

void placeInTheMiddle(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    window->move(centredPosition(screen->geometry(), screen->availableGeometry(),
                                 window->frameGeometry().size()));
}

bool isFramed(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle && !handle->frameMargins().isNull();
}

// Elsewhere a window manager frames a window only once it is shown, and
// tells its size afterwards, with the move that framing makes. Until then
// the window was centred by its inner size and sits half a title bar too
// low; at the first move after the frame is known it is centred again, once.
class CentreWhenFramed : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Move && event->type() != QEvent::Show)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isVisible() || !isFramed(window))
            return false;
        window->removeEventFilter(this);
        deleteLater();
        placeInTheMiddle(window);
        return false;
    }
};

} // namespace

void centreOnScreen(QWidget* window)
{
    // Framed where it first comes up, the window never moves under the
    // learner's pointer: a click aimed at it as it appears lands where it
    // was aimed.
    if (xcb_connection_t* connection = X11::connection(); framesAreTold(connection)) {
        centreWithFrame(window, frameToBeDrawn(connection, window).value_or(QMargins()));
        window->windowHandle()->installEventFilter(new CentreOnceShown(window, connection));
        return;
    }
    placeInTheMiddle(window);
    if (!isFramed(window))
        window->installEventFilter(new CentreWhenFramed(window));
}
