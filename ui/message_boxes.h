// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

class QTimer;

// A message box of the program is modal: while one is open, nothing else of
// the program happens. Its timers rest, and no window of it is closed or
// deleted under the box, which runs its own event loop on that window's stack.
namespace MessageBoxes {

bool anyOpen();

// The window that owns a box is told, by an event of these types sent to it,
// when the box opens and once it has closed: what the learner's keys do next
// depends on what the action that opened it did.
QEvent::Type openedEvent();
QEvent::Type closedEvent();

// Counts a box as open for as long as it lives.
class OpenBox {
public:
    OpenBox();
    ~OpenBox();
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
};

// A timer of the program: its ticks do nothing while a box is open.
void onTick(QTimer* timer, QObject* receiver, std::function<void()> tick);

// Runs `work` at once when no box is open, otherwise as soon as the last
// open box has closed; never once `context` is gone.
void whenAllClosed(QObject* context, std::function<void()> work);

} // namespace MessageBoxes
