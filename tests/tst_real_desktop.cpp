// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a real X desktop with a real window manager (openbox), for
// what only such a desktop shows: frames, stacking, focus, the above state,
// closes through the frame, and keys that travel the whole way from the X
// server to the answer box. The test starts its own server and manager, and
// looks at the windows from outside with the X tools.

#include "app/about_window.h"
#include "app/exercise_catalogue.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "journey.h"
#include "menu_driver.h"
#include "real_desktop.h"
#include "recording_desktop.h"
#include "ui/window_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Where the window manager puts the frames of windows, as the X server tells
// every client that listens: each frame's map and each of its places, in
// the order they came, from the watch's start on.
class FrameWatch {
public:
    FrameWatch()
        : x(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x.get(), root(), XCB_CW_EVENT_MASK, &events);
        // Nothing the manager does after this is missed.
        std::free(xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr));
    }

    // The frame around the window: where it stood when it was mapped, and
    // every place it took after.
    QList<QPoint> placesOnceMapped(const QWidget* window)
    {
        for (xcb_generic_event_t* event; (event = xcb_poll_for_event(x.get()));) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* made = reinterpret_cast<xcb_create_notify_event_t*>(event);
                seen.push_back({made->window, QPoint(made->x, made->y)});
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                seen.push_back({configured->window, QPoint(configured->x, configured->y)});
                break;
            }
            case XCB_MAP_NOTIFY:
                seen.push_back({reinterpret_cast<xcb_map_notify_event_t*>(event)->window, {}});
                break;
            }
            std::free(event);
        }
        const xcb_window_t frame = frameOf(xcb_window_t(window->windowHandle()->winId()));
        QList<QPoint> places;
        std::optional<QPoint> at;
        bool mapped = false;
        for (const auto& [which, place] : seen) {
            if (which != frame)
                continue;
            if (place)
                at = place;
            else
                mapped = true;
            if (mapped && at)
                places << *at;
        }
        return places;
    }

private:
    xcb_window_t root() const
    {
        return xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
    }

    // The child of the root that holds the window: the manager's frame.
    xcb_window_t frameOf(xcb_window_t window) const
    {
        for (;;) {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), window), nullptr);
            const xcb_window_t parent = tree ? tree->parent : root();
            std::free(tree);
            if (parent == root() || parent == XCB_WINDOW_NONE)
                return window;
            window = parent;
        }
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x;
    // Each frame's place as it is made or moved; no place where it is mapped.
    std::vector<std::pair<xcb_window_t, std::optional<QPoint>>> seen;
};

bool xdotool(const QStringList& arguments)
{
    return RealDesktop::run(QStringLiteral("xdotool"), arguments);
}

bool isAbove(const QWidget* window)
{
    return RealDesktop::statesOf(window).contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
}

// What xdotool says of a window ("getactivewindow", "getwindowfocus"), as the
// X tools name windows.
QString windowSaidBy(const QString& command)
{
    bool isNumber = false;
    const qulonglong id =
        RealDesktop::tool(QStringLiteral("xdotool"), {command}).trimmed().toULongLong(&isNumber);
    return isNumber ? QStringLiteral("0x%1").arg(id, 0, 16) : QString();
}

// The window in front of the backdrop, active, and with the keyboard's focus.
bool inFrontOfTheBackdropWithTheKeys(QWidget* window)
{
    QWidget* backdrop = openWindow("hatter");
    const QString id = RealDesktop::idOf(window);
    return backdrop && RealDesktop::stackingPlace(backdrop) >= 0 &&
           RealDesktop::stackingPlace(window) > RealDesktop::stackingPlace(backdrop) &&
           QApplication::activeWindow() == window &&
           windowSaidBy(QStringLiteral("getactivewindow")) == id &&
           windowSaidBy(QStringLiteral("getwindowfocus")) == id;
}

} // namespace

class RealDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void englishKeysTypeSpanishLetters();
    void keysGoBackToTheAnswerBoxAfterARealRefusal();
    void windowsCentredWithTheirFrames_data();
    void windowsCentredWithTheirFrames();
    void onTopGivesAndTakesTheAboveState();
    void backgroundStaysBelowADrillWindowWithoutOnTop();
    void menuInFrontOfItsBackdrop();
    void anIconClickedBeforeTheMenuIsPainted();
    void closingThroughTheFrame();
};

// The real desktop, but where a test records what is asked of it.
void RealDesktopTest::initTestCase()
{
    registerWindows();
}

void RealDesktopTest::cleanup()
{
    discardAllWindows();
}

void RealDesktopTest::englishKeysTypeSpanishLetters()
{
    RecordingDesktop desktop;
    QWidget* window = launchFromMenu("AniButton9", "zoa_prn1"); // exercise 3
    QVERIFY(window);
    auto* box = control<QLineEdit>(window, "Text2");
    auto* transcript = control<QPlainTextEdit>(window, "Text5");

    desktop.scriptRandom({9.5 / 12}); // item 9: "los miráis"
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    QTRY_VERIFY_PATIENTLY(box->hasFocus());

    QVERIFY(xdotool({"key", "--delay", "40", "apostrophe", "semicolon", "grave", "backslash",
                     "slash", "bracketleft", "at", "numbersign"}));
    QTRY_COMPARE_PATIENTLY(box->text(), QStringLiteral("áéíóúñ¡¿"));

    box->clear();
    QVERIFY(xdotool({"type", "--delay", "40", "los mir"}));
    QVERIFY(xdotool({"key", "--delay", "40", "apostrophe", "i", "s", "Return"}));
    QTRY_COMPARE_PATIENTLY(transcript->toPlainText(),
                           QStringLiteral("Vosotros también los miráis. "));
    QVERIFY(desktop.events.isEmpty());
}

// Siguiente clicked with the real mouse, the refusal in a real box that the
// window manager stacks and focuses, closed with a real key: the next keys
// still land in the answer.
void RealDesktopTest::keysGoBackToTheAnswerBoxAfterARealRefusal()
{
    RecordingDesktop desktop;
    desktop.holdBoxesUntilAnswered();
    QWidget* window = launchFromMenu("AniButton9", "zoa_prn1");
    QVERIFY(window);
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    auto* box = control<QLineEdit>(window, "Text2");
    auto typed = [box](const char* text) {
        return [box, text] { return box->text() == QLatin1String(text); };
    };
    Journey journey;
    journey
        .step(
            "a wrong answer typed", [](Journey& j) { j.type(QStringLiteral("mal")); }, typed("mal"))
        .step(
            "Siguiente clicked",
            [window](Journey& j) { j.click(control<QPushButton>(window, "Command2")); },
            [] { return boxOnScreen(QStringLiteral("Pronombres    ---   Unidad 5")); })
        .step(
            "Enter closes the refusal", [](Journey& j) { j.keys({QStringLiteral("Return")}); },
            [box] {
                return !QApplication::activeModalWidget() && box->hasFocus() &&
                       activeWindowTitle() == box->window()->windowTitle();
            })
        .step(
            "a letter typed", [](Journey& j) { j.type(QStringLiteral("o")); }, typed("malo"));
    QVERIFY2(journey.run(), qPrintable(journey.failure()));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages.first().text, QStringLiteral("No es correcto. Vuelva a probarlo."));
}

void RealDesktopTest::windowsCentredWithTheirFrames_data()
{
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QByteArray>("window");
    QTest::newRow("main menu") << QByteArray() << QByteArray("alap");
    QTest::newRow("About") << QByteArray() << QByteArray("sobre");
    QTest::newRow("Unit 5") << QByteArray("AniButton9") << QByteArray("zoa_prn1");
    QTest::newRow("transformations") << QByteArray("AniButton15") << QByteArray("zoa_prn2");
    QTest::newRow("sentence construction") << QByteArray("AniButton12") << QByteArray("zoa_prn3");
    QTest::newRow("Unit 10") << QByteArray("AniPushButton1") << QByteArray("zoa_prn4");
}

void RealDesktopTest::windowsCentredWithTheirFrames()
{
    QFETCH(QByteArray, icon);
    QFETCH(QByteArray, window);
    FrameWatch frames;
    QWidget* shown = nullptr;
    if (!icon.isEmpty()) {
        shown = launchFromMenu(icon.constData(), window.constData());
    } else {
        shown = menuOnScreen();
        if (shown && window == "sobre") {
            shown->findChild<QAction*>(QStringLiteral("acerca"))->trigger();
            shown = openWindow("sobre");
        }
    }
    QVERIFY(shown);
    QTRY_VERIFY2_PATIENTLY(RealDesktop::isCentred(RealDesktop::frameOf(shown)),
                           qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                          .arg(RealDesktop::frameOf(shown).x())
                                          .arg(RealDesktop::frameOf(shown).y())
                                          .arg(RealDesktop::frameOf(shown).width())
                                          .arg(RealDesktop::frameOf(shown).height())));
    QVERIFY(RealDesktop::frameOf(shown).height() > shown->height()); // a title bar was drawn
    // It came up there: a window that moves once it shows takes a click
    // aimed at it as it appeared somewhere else.
    const QList<QPoint> places = frames.placesOnceMapped(shown);
    QVERIFY(!places.isEmpty());
    for (const QPoint& place : places)
        QCOMPARE(place, RealDesktop::frameOf(shown).topLeft());
}

void RealDesktopTest::onTopGivesAndTakesTheAboveState()
{
    QWidget* window = launchFromMenu("AniButton15", "zoa_prn2");
    QVERIFY(window);
    auto* onTop = window->findChild<QAction*>(QStringLiteral("mnuOntop"));
    // The frame as the window manager has settled it, centred.
    QTRY_VERIFY_PATIENTLY(isAbove(window) && RealDesktop::isCentred(RealDesktop::frameOf(window)));
    const QRect frame = RealDesktop::frameOf(window);
    onTop->trigger();
    QTRY_VERIFY_PATIENTLY(!isAbove(window));
    onTop->trigger();
    QTRY_VERIFY_PATIENTLY(isAbove(window));
    QCOMPARE(RealDesktop::frameOf(window), frame); // neither moved nor resized
}

void RealDesktopTest::backgroundStaysBelowADrillWindowWithoutOnTop()
{
    QWidget* window = launchFromMenu("AniPushButton1", "zoa_prn4");
    QVERIFY(window);
    QWidget* backdrop = openWindow("hatter");
    QVERIFY(backdrop);
    window->findChild<QAction*>(QStringLiteral("mnuOntop"))->trigger();
    QTRY_VERIFY_PATIENTLY(!isAbove(window));

    // A click on the backdrop, well away from the drill window, once both
    // stand where the program put them. Once the window manager has handled
    // it, the backdrop is the active window.
    QTRY_VERIFY_PATIENTLY(RealDesktop::standsWherePut(window) &&
                          RealDesktop::standsWherePut(backdrop));
    QVERIFY(RealDesktop::frameOf(backdrop).contains(20, 1000));
    QVERIFY(!RealDesktop::frameOf(window).contains(20, 1000));
    QVERIFY(xdotool({"mousemove", "--sync", "20", "1000", "click", "1"}));
    QTRY_VERIFY_PATIENTLY(windowSaidBy(QStringLiteral("getactivewindow")) ==
                          RealDesktop::idOf(backdrop));
    QVERIFY(RealDesktop::stackingPlace(backdrop) >= 0);
    QVERIFY(RealDesktop::stackingPlace(window) > RealDesktop::stackingPlace(backdrop));
}

// The backdrop goes up after the menu's first picture: the menu stays in
// front of it, active, and the keys go to it, at start-up and on the way back
// from a drill window, when the backdrop is already there.
void RealDesktopTest::menuInFrontOfItsBackdrop()
{
    ShowOrder shown;
    startupDone = false;
    startProgram();
    QTRY_VERIFY_PATIENTLY(openWindow("alap") && openWindow("hatter"));
    QCOMPARE(shown.names, QStringList({"sobre", "alap", "hatter"}));
    auto* menu = static_cast<MainMenu*>(openWindow("alap"));
    QTRY_VERIFY_PATIENTLY(inFrontOfTheBackdropWithTheKeys(menu));
    QTRY_VERIFY_PATIENTLY(isAbove(menu) && RealDesktop::statesOf(openWindow("hatter"))
                                               .contains(QStringLiteral("_NET_WM_STATE_BELOW")));
    // A real Tab moves the focus on in the menu.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(xdotool({"key", "Tab"}));
    QTRY_VERIFY_PATIENTLY(QApplication::focusWidget() != focused);
    QCOMPARE(QApplication::focusWidget()->window(), menu);

    QTest::mouseClick(control<QToolButton>(menu, "AniButton9"), Qt::LeftButton);
    QWidget* drill = openWindow("zoa_prn1");
    QVERIFY(drill);
    QTRY_VERIFY_PATIENTLY(inFrontOfTheBackdropWithTheKeys(drill));
    QTest::mouseClick(control<QPushButton>(drill, "Command3"), Qt::LeftButton);
    QWidget* again = openWindow("alap");
    QVERIFY(again && again != menu);
    QTRY_VERIFY_PATIENTLY(inFrontOfTheBackdropWithTheKeys(again));
}

// An icon clicked before the menu's first picture, the backdrop not yet up:
// the backdrop comes all the same, behind the drill window.
void RealDesktopTest::anIconClickedBeforeTheMenuIsPainted()
{
    startupDone = true;
    auto* menu = WindowRegistry::showAs<MainMenu>(MainMenu::registryName.toString());
    QCOMPARE(openWindow("hatter"), nullptr);
    menu->findChild<QAbstractButton*>(QLatin1String(exerciseCatalogue()[0].icon.name))->click();
    QWidget* drill = openWindow("zoa_prn1");
    QVERIFY(drill && openWindow("hatter"));
    QTRY_VERIFY_PATIENTLY(inFrontOfTheBackdropWithTheKeys(drill));
}

// Chosen: a drill window's close box goes back to the menu, as Salir does;
// the menu's ends the program, as Cerrar does.
void RealDesktopTest::closingThroughTheFrame()
{
    QPointer<QWidget> window = launchFromMenu("AniButton12", "zoa_prn3");
    QVERIFY(window);
    const QString id = RealDesktop::idOf(window);
    QVERIFY(RealDesktop::run(QStringLiteral("wmctrl"), {"-i", "-c", id}));
    QTRY_VERIFY_PATIENTLY(window.isNull());
    QTRY_VERIFY_PATIENTLY(openWindow("alap"));
    QVERIFY(openWindow("hatter"));

    QWidget* menu = openWindow("alap");
    QVERIFY(QTest::qWaitForWindowExposed(menu, patienceMs));
    const QString menuId = RealDesktop::idOf(menu);
    // The program ends: inside the event loop that it ends, as in the program.
    QVERIFY(programEndsWithin([menuId] {
        RealDesktop::run(QStringLiteral("wmctrl"), {"-i", "-c", menuId});
    }));
    QTRY_VERIFY_PATIENTLY(!openWindow("alap") && !openWindow("hatter"));
}

int main(int argc, char* argv[])
{
    RealDesktopTest test;
    return RealDesktop::runTests(test, argc, argv);
}

#include "tst_real_desktop.moc"
