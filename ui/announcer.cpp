// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcer.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

namespace {

// What the accessibility layer tells of an announcer: a notification whose
// name is the text to say.
class AnnouncementInterface : public QAccessibleWidget {
public:
    explicit AnnouncementInterface(QWidget* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* announcementFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()) &&
        object->isWidgetType())
        return new AnnouncementInterface(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    // The toolkit asks its factories for an object's interface the first
    // time it is asked for; this one must be in place before then.
    static const bool installed = [] {
        QAccessible::installFactory(announcementFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    parent->window()->installEventFilter(this);
}

void Announcer::say(const QString& text)
{
    if (window()->isActiveWindow()) {
        waiting.clear();
        sayNow(text);
    } else {
        waiting = text;
    }
}

void Announcer::sayNow(const QString& text)
{
    said = text;
    // A screen reader reads a notification as it is shown: hidden and shown
    // again, the same control says each text anew. That costs an answer a
    // fifth of a millisecond, more than the rest of the news: it is done
    // only while a screen reader listens.
    if (QAccessible::isActive()) {
        hide();
        show();
    }
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !waiting.isEmpty()) {
        // The window gives the keys to its control right after this event;
        // the text follows once that is done.
        QTimer::singleShot(0, this, [this] {
            if (!waiting.isEmpty() && window()->isActiveWindow())
                sayNow(std::exchange(waiting, QString()));
        });
    }
    return QWidget::eventFilter(watched, event);
}
