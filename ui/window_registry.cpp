// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_registry.h"

#include "ui/enter_key.h"
#include "ui/message_boxes.h"

#include <QCloseEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

// A message box runs its own event loop on the stack of the window that owns
// it; a window deleted under it would take the running box with it. So while
// a box is open, a window closed by the program closes once the box is gone,
// a close from the window manager is refused, as the box makes every other
// window wait, and a deletion waits for the box.
class WaitForMessageBoxes : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!MessageBoxes::anyOpen())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Close) {
            if (!event->spontaneous())
                MessageBoxes::whenAllClosed(window, [window] { window->close(); });
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::DeferredDelete) {
            MessageBoxes::whenAllClosed(window, [window] { window->deleteLater(); });
            return true;
        }
        return false;
    }
};

struct Entry {
    WindowRegistry::Factory create;
    QPointer<QWidget> open;
};

// A closed window waits for its deferred deletion hidden; it is no longer open.
QWidget* openWindow(const Entry& entry)
{
    return entry.open && entry.open->isVisible() ? entry.open.data() : nullptr;
}

QHash<QString, Entry>& entries()
{
    static QHash<QString, Entry> table;
    return table;
}

} // namespace

void WindowRegistry::registerWindow(const QString& name, Factory create)
{
    entries()[name].create = std::move(create);
}

bool WindowRegistry::isRegistered(const QString& name)
{
    return entries().contains(name);
}

QWidget* WindowRegistry::find(const QString& name)
{
    const auto it = entries().constFind(name);
    return it == entries().constEnd() ? nullptr : openWindow(*it);
}

QWidget* WindowRegistry::show(const QString& name)
{
    const auto it = entries().find(name);
    if (it == entries().end())
        return nullptr;
    QPointer<QWidget> window = openWindow(*it);
    if (window) {
        window->raise();
        window->activateWindow();
        return window;
    }
    // Look the entry up again afterwards: a load step may register windows.
    window = it->create();
    window->setAttribute(Qt::WA_DeleteOnClose);
    static WaitForMessageBoxes waitForMessageBoxes;
    window->installEventFilter(&waitForMessageBoxes);
    pressFocusedButtonOnEnter(window);
    entries()[name].open = window;
    window->show();
    window->activateWindow();
    return window;
}
