// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tells when a top-level window is on screen: exposed, and its first paint
// flushed to the window system. Both the program's start-up probe and the
// bare baseline use it, so they are timed the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <ctime>
#include <functional>

inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Calls `then` once, just after the first window whose object name is `name`
// (any window, for an empty name) has been exposed, painted, and its picture
// sent to the window system.
class OnScreen : public QObject {
public:
    OnScreen(QString name, std::function<void(QWidget*)> then)
        : name(std::move(name))
        , then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (done || event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        QWidget* widget = QWidget::find(window->winId());
        if (!widget || (!name.isEmpty() && widget->objectName() != name))
            return false;
        done = true;
        // The window paints while it handles its expose event, and the picture
        // goes to the window system before that handling returns. The event is
        // handed to the window here, so that the time is taken right then:
        // what the program queued meanwhile to run after its first picture
        // (a zero timer may come before one of ours) is not counted as start.
        QPointer<QWidget> shown = widget;
        static_cast<QObject*>(window)->event(event);
        then(shown);
        return true;
    }

private:
    QString name;
    std::function<void(QWidget*)> then;
    bool done = false;
};
