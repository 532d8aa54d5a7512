// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "real_desktop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

pid_t xServer = 0;
pid_t windowManagerGroup = 0;
// The test's own connection to the X server, apart from the program's.
xcb_connection_t* lookingConnection = nullptr;

xcb_connection_t* looking()
{
    if (!lookingConnection) {
        lookingConnection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(lookingConnection)) {
            xcb_disconnect(lookingConnection);
            lookingConnection = nullptr;
        }
    }
    return lookingConnection;
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> owned(Reply* reply)
{
    return {reply, &std::free};
}

// The child keeps the descriptors it inherits (Xvfb names its display on one),
// and leads a process group of its own, which ends with it. What it says on
// its error output goes to `errors`, where one is named.
pid_t launch(const std::vector<const char*>& command, const char* errors = "/dev/null")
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
    freopen(errors, "w", stderr);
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
    // What the manager says, kept to tell why it ended, should it end.
    char said[] = "/tmp/zoa-window-manager-XXXXXX";
    const int saidFile = mkstemp(said);
    if (saidFile >= 0)
        close(saidFile);
    windowManagerGroup = launch(manager->command, saidFile >= 0 ? said : "/dev/null");
    // On a busy machine a manager may take seconds to come up; the wait ends
    // as soon as it is there.
    QDeadlineTimer deadline(patienceMs);
    int status = 0;
    bool ended = false;
    while (!windowManagerRuns() && !deadline.hasExpired() &&
           !(ended = waitpid(windowManagerGroup, &status, WNOHANG) == windowManagerGroup))
        usleep(50000);
    QString why;
    if (QFile saying(QString::fromLocal8Bit(said));
        saidFile >= 0 && saying.open(QIODevice::ReadOnly))
        why = QString::fromLocal8Bit(saying.readAll()).trimmed().right(600);
    if (saidFile >= 0)
        unlink(said);
    if (ended) {
        windowManagerGroup = 0;
        return QStringLiteral("%1 on %2 ended before it came up (%3 %4), saying: %5")
            .arg(QLatin1String(manager->name), qEnvironmentVariable("DISPLAY"),
                 WIFSIGNALED(status) ? QStringLiteral("signal") : QStringLiteral("exit status"))
            .arg(WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status))
            .arg(why);
    }
    if (!windowManagerRuns())
        return QStringLiteral("%1 did not start on %2: install it and x11-utils (make test "
                              "does); it said: %3")
            .arg(QLatin1String(manager->name), qEnvironmentVariable("DISPLAY"), why);
    return {};
}

void RealDesktop::stop()
{
    if (lookingConnection)
        xcb_disconnect(lookingConnection);
    lookingConnection = nullptr;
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

RealDesktop::Placement RealDesktop::placementOf(const QWidget* window)
{
    Placement seen;
    xcb_connection_t* x = looking();
    const QWindow* handle = window->windowHandle();
    if (!x || !handle)
        return seen;
    const auto id = xcb_window_t(handle->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    static const char extentsName[] = "_NET_FRAME_EXTENTS";
    // Asked all at once, answered in one round trip.
    const auto extentsAtom = xcb_intern_atom(x, 0, sizeof extentsName - 1, extentsName);
    const auto attributes = xcb_get_window_attributes(x, id);
    const auto geometry = xcb_get_geometry(x, id);
    const auto position = xcb_translate_coordinates(x, id, root, 0, 0);
    const auto tree = xcb_query_tree(x, id);
    const auto atom = owned(xcb_intern_atom_reply(x, extentsAtom, nullptr));
    const auto extents = atom ? xcb_get_property(x, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4)
                              : xcb_get_property_cookie_t{};
    const auto attributesSeen = owned(xcb_get_window_attributes_reply(x, attributes, nullptr));
    const auto geometrySeen = owned(xcb_get_geometry_reply(x, geometry, nullptr));
    const auto positionSeen = owned(xcb_translate_coordinates_reply(x, position, nullptr));
    const auto treeSeen = owned(xcb_query_tree_reply(x, tree, nullptr));
    const auto extentsSeen = owned(atom ? xcb_get_property_reply(x, extents, nullptr) : nullptr);
    if (!attributesSeen || !geometrySeen || !positionSeen || !treeSeen)
        return seen;
    seen.viewable = attributesSeen->map_state == XCB_MAP_STATE_VIEWABLE;
    seen.managed = !attributesSeen->override_redirect;
    seen.inside =
        QRect(positionSeen->dst_x, positionSeen->dst_y, geometrySeen->width, geometrySeen->height);
    // The manager may announce the frame before it draws it; a window is
    // framed once it stands inside the frame, its parent no longer the root.
    if (extentsSeen && extentsSeen->type == XCB_ATOM_CARDINAL && extentsSeen->format == 32 &&
        xcb_get_property_value_length(extentsSeen.get()) == 16 && treeSeen->parent != root) {
        const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(extentsSeen.get()));
        seen.frame = QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
    }
    return seen;
}

bool RealDesktop::standsWherePut(const QWidget* window, const Placement& seen)
{
    return seen.viewable && seen.inside == window->geometry() &&
           (!seen.managed || (seen.frame && seen.framed() == window->frameGeometry()));
}

bool RealDesktop::standsWherePut(const QWidget* window)
{
    return standsWherePut(window, placementOf(window));
}

QPoint RealDesktop::onScreen(const QWidget* control, QPoint local)
{
    const QWidget* window = control->window();
    return placementOf(window).inside.topLeft() + control->mapTo(window, local);
}

QRect RealDesktop::frameOf(const QWidget* window)
{
    const Placement seen = placementOf(window);
    return seen.viewable ? seen.framed() : QRect();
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
