// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/first_paint.h"

#include "ui/message_boxes.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace {

const QString watchName = QStringLiteral("zoa_firstPaintWatch");

// Watches one window for its first paint and holds what waits for it.
class FirstPaintWatch : public QObject {
public:
    std::vector<std::function<void()>> works;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        setObjectName(QString());
        // The paint is flushed to the screen once the event that asked for it
        // is done: a zero timer comes after that.
        QTimer::singleShot(0, watched, [watched, works = std::move(works)] {
            for (const std::function<void()>& work : works)
                MessageBoxes::whenAllClosed(watched, work);
        });
        deleteLater();
        return false;
    }
};

} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> work)
{
    auto* watch = static_cast<FirstPaintWatch*>(
        window->findChild<QObject*>(watchName, Qt::FindDirectChildrenOnly));
    if (!watch) {
        watch = new FirstPaintWatch;
        watch->setObjectName(watchName);
        watch->setParent(window);
        window->installEventFilter(watch);
    }
    watch->works.push_back(std::move(work));
}
