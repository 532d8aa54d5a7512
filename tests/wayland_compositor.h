// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

// Weston on its headless backend, with Xwayland, in a runtime directory of its
// own, for tests that need a real Wayland desktop. Weston and everything it
// starts form one process group, which goes with this object, pass or fail;
// should the test itself be killed, the kernel ends weston with it.
class WaylandCompositor {
public:
    WaylandCompositor();
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    // Starts weston and waits a bounded time for its Wayland socket and the
    // display Xwayland will answer on; on failure, says why in failure().
    bool start();
    void stop();
    QString failure() const { return problem; }

    // The environment of a client in this compositor's Wayland session, with
    // Xwayland's display in DISPLAY or with no DISPLAY at all, and no platform
    // chosen for Qt.
    QProcessEnvironment clientEnvironment(bool withXwayland) const;

private:
    bool fail(const QString& why);
    QString readyDisplay() const;

    QTemporaryDir runtimeDirectory;
    QProcess weston;
    pid_t group = 0; // weston's process group
    QString xDisplay;
    QString problem;
};
