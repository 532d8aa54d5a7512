// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wayland_compositor.h"

#include "patience.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString socketName = QStringLiteral("wayland-zoa-test");
// A busy machine may take a while to start weston and Xwayland; the waits end
// as soon as they are there.
constexpr int startSeconds = patienceMs / 1000;

} // namespace

WaylandCompositor::WaylandCompositor()
    : runtimeDirectory(QDir::tempPath() + QStringLiteral("/zoa-wayland-XXXXXX"))
{
}

WaylandCompositor::~WaylandCompositor()
{
    stop();
}

bool WaylandCompositor::fail(const QString& why)
{
    QFile output(runtimeDirectory.filePath(QStringLiteral("weston.out")));
    QFile log(runtimeDirectory.filePath(QStringLiteral("weston.log")));
    problem = why;
    for (QFile* file : {&log, &output})
        if (file->open(QIODevice::ReadOnly) && file->size() > 0)
            problem += QStringLiteral("\n--- %1:\n").arg(file->fileName()) +
                       QString::fromLocal8Bit(file->readAll().right(4000));
    stop();
    return false;
}

bool WaylandCompositor::start()
{
    if (!runtimeDirectory.isValid())
        return fail(QStringLiteral("no runtime directory: ") + runtimeDirectory.errorString());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        environment.remove(QString::fromLatin1(name));
    // QTemporaryDir makes the directory for its owner alone, as Wayland asks.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory.path());
    weston.setProcessEnvironment(environment);
    weston.setProcessChannelMode(QProcess::MergedChannels);
    weston.setStandardOutputFile(runtimeDirectory.filePath(QStringLiteral("weston.out")));
    // Weston's helpers and Xwayland, orphaned when weston ends, come to this
    // process to be reaped rather than to an init that may never reap them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    weston.setChildProcessModifier([] {
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    weston.start(
        QStringLiteral("weston"),
        {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
         QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"),
         QStringLiteral("--width=1280"), QStringLiteral("--height=1024"),
         QStringLiteral("--socket=") + socketName,
         QStringLiteral("--log=") + runtimeDirectory.filePath(QStringLiteral("weston.log"))});
    if (!weston.waitForStarted(startSeconds * 1000))
        return fail(QStringLiteral("weston did not start (install weston and xwayland; make test "
                                   "does): ") +
                    weston.errorString());
    group = pid_t(weston.processId());

    const QDeadlineTimer deadline(startSeconds * 1000);
    while ((xDisplay = readyDisplay()).isEmpty()) {
        if (weston.state() != QProcess::Running)
            return fail(QStringLiteral("weston ended at start"));
        if (deadline.hasExpired())
            return fail(QStringLiteral("weston gave no X display within %1 s").arg(startSeconds));
        QThread::msleep(20);
    }
    return true;
}

// Weston names the display it has opened for Xwayland in its log, and starts
// Xwayland itself at the first X client; clients may come once the Wayland
// socket is there as well.
QString WaylandCompositor::readyDisplay() const
{
    if (!QFileInfo::exists(runtimeDirectory.filePath(socketName)))
        return {};
    QFile log(runtimeDirectory.filePath(QStringLiteral("weston.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression listening(QStringLiteral("listening on display (:\\d+)"));
    return listening.match(QString::fromLocal8Bit(log.readAll())).captured(1);
}

void WaylandCompositor::stop()
{
    if (group <= 0)
        return;
    // Weston ends its helpers and Xwayland and removes Xwayland's socket and
    // lock; what does not end in time, and what outlived weston, is killed.
    if (weston.state() != QProcess::NotRunning) {
        kill(-group, SIGTERM);
        if (!weston.waitForFinished(patienceMs)) {
            kill(-group, SIGKILL);
            weston.waitForFinished(2000);
        }
    }
    kill(-group, SIGKILL);
    const QDeadlineTimer deadline(2000);
    while (waitpid(-group, nullptr, WNOHANG) >= 0 && !deadline.hasExpired())
        QThread::msleep(10);
    group = 0;
}

QProcessEnvironment WaylandCompositor::clientEnvironment(bool withXwayland) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A Wayland session in which Qt, left to itself, would choose Wayland.
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET", "XDG_CURRENT_DESKTOP",
                             "XDG_SESSION_DESKTOP"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    if (withXwayland)
        environment.insert(QStringLiteral("DISPLAY"), xDisplay);
    return environment;
}
