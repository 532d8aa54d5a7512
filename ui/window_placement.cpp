// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QPoint centredPosition(const QRect& screen, const QRect& available, const QSize& outer)
{
    const int left = screen.x() + screen.width() / 2 - outer.width() / 2;
    const int top = screen.y() + screen.height() / 2 - outer.height() / 2;
    return {std::max(left, available.left()), std::max(top, available.top())};
}

namespace {

void placeInTheMiddle(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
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

// A window manager frames a window only once it is shown, and tells its size
// afterwards, with the move that framing makes. Until then the window was
// centred by its inner size and sits half a title bar too low; at the first
// move after the frame is known it is centred again, once.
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
    placeInTheMiddle(window);
    if (!isFramed(window))
        window->installEventFilter(new CentreWhenFramed(window));
}
