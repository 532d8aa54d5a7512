#include "ui/window_registry.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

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
    entries()[name].open = window;
    window->show();
    window->activateWindow();
    return window;
}
