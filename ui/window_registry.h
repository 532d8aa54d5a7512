// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QWidget;

// The program's windows by name. Each exists at most once: showing an open
// one raises it, showing a closed one creates it afresh (its constructor is
// its load step) and closing one deletes it. The start-up code teaches the
// registry how to create each window, so windows can open one another by
// name without knowing each other's classes.
namespace WindowRegistry {

using Factory = std::function<QWidget*()>;

void registerWindow(const QString& name, Factory create);

// Shows the named window, creating it if it is not open; nullptr if the
// name is not registered.
QWidget* show(const QString& name);

// The window that an exercise window goes back to when it closes, named by
// the start-up code; showHome shows it.
void setHome(const QString& name);
QWidget* showHome();
// Shows the named window behind the others, creating it if it is not open:
// it is lowered rather than raised, and an open one stays where it is. For a
// window that goes up behind one already on screen; such a window also says
// that it takes no keys as it is shown (Qt::WA_ShowWithoutActivating).
QWidget* showBehind(const QString& name);
// The open window of that name, or nullptr.
QWidget* find(const QString& name);

// The same, as the class it is expected to be; nullptr if it is another.
template <class T>
T* showAs(const QString& name)
{
    return qobject_cast<T*>(show(name));
}

} // namespace WindowRegistry
