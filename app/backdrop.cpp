// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/backdrop.h"

#include "ui/spoken_titles.h"

#include "ui/layout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

// The backdrop stays beneath every window of the program, also beneath a
// drill window whose On&Top is off, and a click on it does not raise it.
Backdrop::Backdrop(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnBottomHint)
{
    setObjectName(registryName.toString());
    setWindowTitle(QStringLiteral("Z O A"));
    namesItsTitleInWords(this);
    paintBackground(this, QColor(255, 255, 224));
    // It goes up behind the menu and takes no keys from it. Said before the
    // window state below, which makes the native window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The whole screen, even where no window manager maximizes windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void Backdrop::closeEvent(QCloseEvent* event)
{
    // The background goes only when the program ends: by "&Cerrar", or by
    // its own close box, which a learner means the same way.
    QCoreApplication::exit(0);
    event->accept();
}
