// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop.h"

#include "ui/message_boxes.h"
#include "ui/qt_desktop.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {
// This is null until a replacement is installed; desktop() then falls back to the real desktop.
Desktop* installed = nullptr;
}

Desktop& desktop()
{
    if (!installed) {
        // The real desktop is built on first use only, so while a replacement stays installed it
        // is never created.
        static QtDesktop real;
        return real;
    }
    return *installed;
}

Desktop* installDesktop(Desktop* replacement)
{
    Desktop* previous = installed;
    installed = replacement;
    return previous;
}

void Desktop::message(QWidget* owner, const QString& title, const QString& text, Icon icon)
{
    // A QPointer is used because the window may be destroyed while the box is open; tell then
    // sends nothing.
    const QPointer<QWidget> window = owner ? owner->window() : nullptr;
    auto tell = [&window](QEvent::Type type) {
        QEvent event(type);
        if (window)
            QCoreApplication::sendEvent(window, &event);
    };
    // The opened and closed events frame the box. OpenBox lives exactly as long as showMessage
    // runs and ends before the closed event is sent.
    tell(MessageBoxes::openedEvent());
    {
        const MessageBoxes::OpenBox open;
        showMessage(owner, title, text, icon);
    }
    tell(MessageBoxes::closedEvent());
}
