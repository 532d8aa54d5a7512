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

QString& home()
{
    static QString name;
    return name;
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

QWidget* WindowRegistry::find(const QString& name)
{
    const auto it = entries().constFind(name);
    return it == entries().constEnd() ? nullptr : openWindow(*it);
}

namespace {

// Creates the window of the entry (its constructor is its load step) and
// makes it one of the program's windows; it is not shown yet.
QWidget* create(const QString& name, const Entry& entry)
{
    // A copy: a load step that registers windows may move the entries.
    const WindowRegistry::Factory factory = entry.create;
    QWidget* window = factory();
    window->setAttribute(Qt::WA_DeleteOnClose);
    static WaitForMessageBoxes waitForMessageBoxes;
    window->installEventFilter(&waitForMessageBoxes);
    pressFocusedButtonOnEnter(window);
    // Look the entry up again: a load step may register windows.
    entries()[name].open = window;
    return window;
}

} // namespace

QWidget* WindowRegistry::show(const QString& name)
{
    const auto it = entries().find(name);
    if (it == entries().end())
        return nullptr;
    if (QWidget* window = openWindow(*it)) {
        window->raise();
        window->activateWindow();
        return window;
    }
    QWidget* window = create(name, *it);
    window->show();
    window->activateWindow();
    return window;
}

QWidget* WindowRegistry::showBehind(const QString& name)
{
    const auto it = entries().find(name);
    if (it == entries().end())
        return nullptr;
    if (QWidget* window = openWindow(*it))
        return window;
    QWidget* window = create(name, *it);
    window->show();
    // Shown after the window in front, it goes beneath it where the window
    // system stacks windows as asked.
    window->lower();
    return window;
}

void WindowRegistry::setHome(const QString& name)
{
    home() = name;
}

QWidget* WindowRegistry::showHome()
{
    return show(home());
}
