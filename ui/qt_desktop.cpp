// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_desktop.h"

#include "ui/event_sound.h"
#include "ui/modal_message_box.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>

QtDesktop::QtDesktop()
    : generator(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

void QtDesktop::beep()
{
    // The X bell is muted on most desktops and unknown to Wayland: the sound
    // theme's bell is heard; the X bell only where no sound server answers.
    if (!playBellSound())
        QApplication::beep();
}

void QtDesktop::showMessage(QWidget* owner, const QString& title, const QString& text, Icon icon)
{
    runModalMessageBox(owner, title, text, icon);
}

double QtDesktop::random()
{
    return unitInterval(generator());
}

void QtDesktop::setTopmost(QWidget* window, bool on)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow* handle = window->windowHandle()) {
        // Tell the window system directly: QWidget::setWindowFlags would hide
        // and recreate the window, which moves it on some window managers.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}
