// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers for tests that drive a window the way a learner does.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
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
