// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/message_boxes.h"

#include <QPointer>
#include <QTimer>
#include <vector>

namespace {

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> work;
};

// The number of OpenBox objects alive; boxes can open over one another, so this is a count, not a
// flag.
int openBoxes = 0;

std::vector<Waiting>& waiting()
{
    // Work put off by whenAllClosed, kept in the order it was asked for.
    static std::vector<Waiting> list;
    return list;
}

} // namespace

QEvent::Type MessageBoxes::openedEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type MessageBoxes::closedEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool MessageBoxes::anyOpen()
{
    return openBoxes > 0;
}

MessageBoxes::OpenBox::OpenBox()
{
    ++openBoxes;
}

MessageBoxes::OpenBox::~OpenBox()
{
    // Only the last box to close runs the waiting work.
    if (--openBoxes > 0)
        return;
    // What waited may open a box of its own: then the rest waits for that one.
    while (openBoxes == 0 && !waiting().empty()) {
        // Each piece is taken off the list before it runs, so work that queues more keeps the list
        // whole; work whose context is gone is dropped unrun.
        Waiting next = std::move(waiting().front());
        waiting().erase(waiting().begin());
        if (next.context)
            next.work();
    }
}

void MessageBoxes::onTick(QTimer* timer, QObject* receiver, std::function<void()> tick)
{
    QObject::connect(timer, &QTimer::timeout, receiver, [tick = std::move(tick)] {
        // A tick that falls while a box is open is skipped, not held for later.
        if (!anyOpen())
            tick();
    });
}

void MessageBoxes::whenAllClosed(QObject* context, std::function<void()> work)
{
    if (!anyOpen()) {
        work();
        return;
    }
    // The QPointer turns null if context is destroyed first, and then this work never runs.
    waiting().push_back({context, std::move(work)});
}
