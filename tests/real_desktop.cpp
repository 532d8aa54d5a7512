// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "real_desktop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

pid_t xServer = 0;
pid_t windowManagerGroup = 0;

// The child keeps the descriptors it inherits (Xvfb names its display on one),
// and leads a process group of its own, which ends with it.
pid_t launch(const std::vector<const char*>& command)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    setpgid(0, 0);
    std::vector<char*> argv;
    for (const char* a : command)
        argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    // The server and the manager go with the test, even when it crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The tools' chatter is not the test's output, and they must not hold the
    // test's output open after it has ended.
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    // A window manager built on GTK would otherwise start the accessibility
    // bus and its registry for a desktop that no screen reader reads.
    setenv("NO_AT_BRIDGE", "1", 1);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Ends the process and everything it started in its group (a window manager's
// session bus and settings daemon).
void end(pid_t& group)
{
    if (group > 0) {
        kill(-group, SIGTERM);
        waitpid(group, nullptr, 0);
        kill(-group, SIGKILL);
    }
    group = 0;
}

struct WindowManager {
    const char* name;
    std::vector<const char*> command;
};

// xfwm4 reads its settings from its settings daemon, over a session bus of
// its own here.
const WindowManager windowManagers[] = {
    {"openbox", {"openbox", "--sm-disable"}},
    {"xfwm4", {"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"}},
    {"metacity", {"metacity", "--sm-disable"}},
};

const WindowManager* chosenWindowManager()
{
    const QString name = qEnvironmentVariable("ZOA_TEST_WINDOW_MANAGER", QStringLiteral("openbox"));
    for (const WindowManager& manager : windowManagers)
        if (name == QLatin1String(manager.name))
            return &manager;
    return nullptr;
}

// Starts Xvfb on a free display, which it names on a pipe once it listens.
bool startXServer()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const std::string fd = std::to_string(fds[1]);
    xServer = launch(
        {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    close(fds[1]);
    char display[32] = {};
    ssize_t got = 0;
    for (ssize_t n;
         got < ssize_t(sizeof display) - 1 && (n = read(fds[0], display + got, 1)) > 0;) {
        if (display[got] == '\n')
            break;
        got += n;
    }
    close(fds[0]);
    display[got] = '\0';
    if (got == 0)
        return false;
    setenv("DISPLAY", (std::string(":") + display).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

// A window manager that runs has put its check window on the root window,
// and says that it tells which window is active, which the tests ask of it.
bool windowManagerRuns()
{
    return std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && "
                       "xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW") == 0;
}

QList<int> numbersIn(const QString& text)
{
    QList<int> numbers;
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (const QRegularExpressionMatch& m : number.globalMatch(text))
        numbers << m.captured().toInt();
    return numbers;
}

} // namespace

QString RealDesktop::windowManager()
{
    const WindowManager* manager = chosenWindowManager();
    return manager ? QLatin1String(manager->name) : QString();
}

QString RealDesktop::start()
{
    const WindowManager* manager = chosenWindowManager();
    if (!manager)
        return QStringLiteral("ZOA_TEST_WINDOW_MANAGER names none of openbox, xfwm4, metacity");
    if (!startXServer())
        return QStringLiteral("could not start Xvfb: install xvfb (make test does)");
    windowManagerGroup = launch(manager->command);
    // On a busy machine a manager may take seconds to come up; the wait ends
    // as soon as it is there.
    QDeadlineTimer deadline(patienceMs);
    while (!windowManagerRuns() && !deadline.hasExpired())
        usleep(50000);
    if (!windowManagerRuns())
        return QStringLiteral("%1 did not start: install it and x11-utils (make test does)")
            .arg(QLatin1String(manager->name));
    return {};
}

void RealDesktop::stop()
{
    end(windowManagerGroup);
    end(xServer);
}

bool RealDesktop::run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    process.start(program, arguments);
    const bool ran = process.waitForFinished(patienceMs) &&
                     process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return ran;
}

QString RealDesktop::tool(const QString& program, const QStringList& arguments)
{
    QString output;
    run(program, arguments, &output);
    return output;
}

QString RealDesktop::idOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? QStringLiteral("0x%1").arg(handle->winId(), 0, 16) : QString();
}

QRect RealDesktop::frameOf(const QWidget* window)
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QString extents = tool(QStringLiteral("xprop"), {QStringLiteral("-id"), idOf(window),
                                                           QStringLiteral("_NET_FRAME_EXTENTS")});
    const QList<int> e = numbersIn(extents.section(u'=', 1));
    const QString info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), idOf(window)});
    auto value = [&info](const char* label) {
        static const QRegularExpression line(QStringLiteral("^\\s*(.+):\\s+(-?\\d+)\\s*$"),
                                             QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& m : line.globalMatch(info))
            if (m.captured(1) == QLatin1String(label))
                return m.captured(2).toInt();
        return 0;
    };
    if (e.size() != 4 || info.isEmpty())
        return {};
    const QRect client(value("Absolute upper-left X"), value("Absolute upper-left Y"),
                       value("Width"), value("Height"));
    return client.adjusted(-e[0], -e[2], e[1], e[3]);
}

bool RealDesktop::isCentred(const QRect& frame)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return !frame.isEmpty() && qAbs(frame.left() - (screen.width() / 2 - frame.width() / 2)) <= 1 &&
           qAbs(frame.top() - (screen.height() / 2 - frame.height() / 2)) <= 1;
}

QStringList RealDesktop::statesOf(const QWidget* window)
{
    const QString states = tool(QStringLiteral("xprop"), {QStringLiteral("-id"), idOf(window),
                                                          QStringLiteral("_NET_WM_STATE")});
    QStringList names;
    for (const QString& name : states.section(u'=', 1).split(u',', Qt::SkipEmptyParts))
        names << name.trimmed();
    return names;
}

int RealDesktop::stackingPlace(const QWidget* window)
{
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400003, 0x400005"
    const QString list =
        tool(QStringLiteral("xprop"),
             {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const QStringList ids = list.section(u'#', 1).split(u',', Qt::SkipEmptyParts);
    for (int i = 0; i < ids.size(); ++i)
        if (ids[i].trimmed() == idOf(window))
            return i;
    return -1;
}

int RealDesktop::runTests(QObject& suite, int argc, char* argv[])
{
    const QString error = start();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        stop();
        return 1;
    }
    int status = 0;
    {
        QApplication application(argc, argv);
        status = QTest::qExec(&suite, argc, argv);
    }
    stop();
    return status;
}
