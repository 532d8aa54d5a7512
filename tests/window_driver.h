// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers for tests that drive a window the way a learner does.

#include "app/sobre.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QToolButton>
#include <QWidget>

// Types text key by key, each key carrying its letter, as a keyboard delivers it.
inline void typeText(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// The control of that name in the window; the test fails loudly without it.
template <class T>
T* control(QWidget* window, const char* name)
{
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The open window of that name, or nullptr.
inline QWidget* openWindow(const char* name)
{
    return WindowRegistry::find(QString::fromLatin1(name));
}

// The main menu on screen, as it is once the splash has given way.
inline QWidget* menuOnScreen()
{
    startupDone = true;
    QWidget* menu = WindowRegistry::show(QStringLiteral("alap"));
    return QTest::qWaitForWindowActive(menu) ? menu : nullptr;
}

// The drill window of a menu icon, opened as the learner opens it.
inline QWidget* launchFromMenu(const char* icon, const char* window)
{
    QWidget* menu = menuOnScreen();
    if (!menu)
        return nullptr;
    QTest::mouseClick(control<QToolButton>(menu, icon), Qt::LeftButton);
    QWidget* drill = openWindow(window);
    return drill && QTest::qWaitForWindowActive(drill) ? drill : nullptr;
}
