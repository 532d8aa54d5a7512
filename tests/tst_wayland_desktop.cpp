// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a real Wayland desktop: weston, headless, with Xwayland. Qt
// chooses its platform once per process, so the test runs itself twice in
// weston's session, each run making its QApplication the way main() does:
// with Xwayland's DISPLAY it must run on X11, where its windows ask to stay
// above the others; with no DISPLAY it runs on Wayland, where a drill run
// and the On&Top item still work.

#include "app/about_window.h"
#include "app/platform_choice.h"
#include "app/startup.h"
#include "drills/unit5_bank.h"
#include "recording_desktop.h"
#include "ui/window_registry.h"
#include "wayland_compositor.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// What X clients ask the window manager about a window's "above" state: EWMH
// has them send _NET_WM_STATE messages to the root window, where any client
// may listen. What the window manager grants goes into the window's
// _NET_WM_STATE property, but weston's grants only the states it implements
// (fullscreen, maximised) and writes the property anew as it maps a window;
// on weston, the request is what shows that the program asked.
class AboveRequests {
public:
    AboveRequests()
        : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        // The round trips also put the listening in force before anything is asked.
        netWmState = atom(connection, "_NET_WM_STATE");
        above = atom(connection, "_NET_WM_STATE_ABOVE");
    }
    ~AboveRequests() { xcb_disconnect(connection); }
    AboveRequests(const AboveRequests&) = delete;
    AboveRequests& operator=(const AboveRequests&) = delete;

    bool listening() const { return above != XCB_ATOM_NONE; }

    // The requests about `window` so far, in order: "add", "remove" or "toggle".
    QStringList about(xcb_window_t window)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
                note(*reinterpret_cast<const xcb_client_message_event_t*>(event));
            std::free(event);
        }
        return requests.value(window);
    }

private:
    void note(const xcb_client_message_event_t& message)
    {
        const uint32_t* data = message.data.data32;
        if (message.type != netWmState || message.format != 32 ||
            (data[1] != above && data[2] != above))
            return;
        static const QStringList actions{"remove", "add", "toggle"};
        requests[message.window] << actions.value(int(data[0]), QStringLiteral("?"));
    }

    xcb_connection_t* connection;
    xcb_atom_t netWmState = XCB_ATOM_NONE;
    xcb_atom_t above = XCB_ATOM_NONE;
    QHash<xcb_window_t, QStringList> requests;
};

} // namespace

class OnXwayland : public QObject {
    Q_OBJECT
private slots:
    void onTopAsksTheWindowManager();
    void theBackdropGoesUpBeforeTheMenu();
};

void OnXwayland::onTopAsksTheWindowManager()
{
    // Left to itself, Qt would choose Wayland in this session.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    AboveRequests requests;
    QVERIFY(requests.listening());
    // The real desktop, which hands the state to the window system.
    registerWindows();
    QPointer<QWidget> window = showWindow("zoa_prn1");
    QVERIFY(window);
    const auto id = xcb_window_t(window->winId());
    auto* onTop = control<QAction>(window, "mnuOntop");
    QVERIFY(onTop->isChecked());

    // The window asks as it is made, and then at each choice of On&Top.
    QTRY_COMPARE_PATIENTLY(requests.about(id), QStringList{"add"});
    onTop->trigger();
    QTRY_COMPARE_PATIENTLY(requests.about(id), QStringList({"add", "remove"}));
    onTop->trigger();
    QTRY_COMPARE_PATIENTLY(requests.about(id), QStringList({"add", "remove", "add"}));
    delete window;
}

// Weston's window manager knows no "below" state and stacks windows in the
// order they come: the backdrop goes up before the menu, not after it.
void OnXwayland::theBackdropGoesUpBeforeTheMenu()
{
    RecordingDesktop desktop;
    registerWindows();
    ShowOrder shown;
    startupDone = true;
    QVERIFY(showWindow("alap"));
    QCOMPARE(shown.names, QStringList({"hatter", "alap"}));
    discardWindows();
}

class OnWaylandAlone : public QObject {
    Q_OBJECT
private slots:
    void drillRunAndOnTop();
};

// The compositor offers no keyboard, and Qt's Wayland client does not survive
// synthetic key events without one: the learner's answers go into the box
// whole and the buttons are clicked.
void OnWaylandAlone::drillRunAndOnTop()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QPointer<QWidget> drill;
    {
        RecordingDesktop desktop;
        ShowOrder shown;
        startProgram();
        QTRY_VERIFY_PATIENTLY(WindowRegistry::find(QStringLiteral("alap")));
        QVERIFY(WindowRegistry::find(QStringLiteral("hatter")));
        // The compositor stacks windows in the order they come.
        QCOMPARE(shown.names, QStringList({"sobre", "hatter", "alap"}));

        // 5/4/a, the seven items from 12 on.
        QTest::mouseClick(
            control<QToolButton>(WindowRegistry::find(QStringLiteral("alap")), "AniButton1"),
            Qt::LeftButton);
        const auto firstItem = unit5Bank.begin() + 12;
        const auto endOfItems = firstItem + 7;
        drill = WindowRegistry::find(QStringLiteral("zoa_prn1"));
        QVERIFY(QTest::qWaitForWindowExposed(drill, patienceMs));
        QTest::mouseClick(control<QPushButton>(drill, "Command1"), Qt::LeftButton);
        int answered = 0;
        for (; answered < 7 && !desktop.beeps; ++answered) {
            const QString base = control<QLabel>(drill, "Label9")->text();
            const auto item = std::find_if(firstItem, endOfItems, [&](const GapItem& row) {
                return row.baseSentence == base;
            });
            QVERIFY2(item != endOfItems, qPrintable(base));
            control<QLineEdit>(drill, "Text2")->setText(item->answer.toString());
            QTest::mouseClick(control<QPushButton>(drill, "Command2"), Qt::LeftButton);
        }
        QCOMPARE(answered, 7);
        QCOMPARE(desktop.beeps, 1);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages.first().text,
                 QStringLiteral("El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en "
                                "\"Comenzar\"."));
        QCOMPARE(
            control<QPlainTextEdit>(drill, "Text5")->toPlainText().count(QStringLiteral("Sí, ")),
            7);
    }

    // The real desktop from here on: the window's flags go to the compositor.
    auto* onTop = control<QAction>(drill, "mnuOntop");
    QVERIFY(onTop->isChecked());
    for (const bool mark : {false, true}) {
        onTop->trigger();
        QCOMPARE(onTop->isChecked(), mark);
        QCOMPARE(drill->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), mark);
    }
    QVERIFY(drill->isVisible());
    QTRY_VERIFY_PATIENTLY(drill->windowHandle()->isExposed());
    discardWindows();
}

namespace {

// One run in the compositor's session: this program again, as `role`. Each
// of its waits has the tests' patience; the run as a whole may have a few.
bool runAs(const QString& role, const QProcessEnvironment& environment,
           const QStringList& testArguments)
{
    constexpr int runPatienceMs = 4 * patienceMs;
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.setProcessEnvironment(environment);
    client.start(QCoreApplication::applicationFilePath(), QStringList{role} + testArguments);
    if (!client.waitForFinished(runPatienceMs)) {
        std::fprintf(stderr, "the %s run did not end within %d s\n", qPrintable(role),
                     runPatienceMs / 1000);
        client.kill();
        client.waitForFinished(patienceMs);
        return false;
    }
    return client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
}

int runBothInACompositor(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    WaylandCompositor compositor;
    if (!compositor.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(compositor.failure()));
        return 1;
    }
    const QStringList testArguments = application.arguments().mid(1);
    const bool x11 =
        runAs(QStringLiteral("xwayland"), compositor.clientEnvironment(true), testArguments);
    const bool wayland =
        runAs(QStringLiteral("wayland"), compositor.clientEnvironment(false), testArguments);
    return x11 && wayland ? 0 : 1;
}

// The QApplication is made as main() makes it; QTest gets what Qt leaves.
int runChecks(QObject* checks, int argc, char* argv[])
{
    std::vector<char*> withoutRole{argv[0]};
    withoutRole.insert(withoutRole.end(), argv + 2, argv + argc);
    ApplicationArguments arguments(int(withoutRole.size()), withoutRole.data());
    QApplication application(arguments.count(), arguments.values());
    return QTest::qExec(checks, arguments.count(), arguments.values());
}

} // namespace

int main(int argc, char* argv[])
{
    const QByteArray role = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (role == "xwayland") {
        OnXwayland checks;
        return runChecks(&checks, argc, argv);
    }
    if (role == "wayland") {
        OnWaylandAlone checks;
        return runChecks(&checks, argc, argv);
    }
    return runBothInACompositor(argc, argv);
}

#include "tst_wayland_desktop.moc"
