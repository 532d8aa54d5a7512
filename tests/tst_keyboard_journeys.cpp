// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner at the keyboard, on a real X desktop with the openbox window
// manager: whole journeys typed with real keys, each step checked by what is
// on screen. Every box of a journey is a real box that waits for a real key;
// after each box or choice the next key must land where it belongs.

#include "app/exercise_catalogue.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "gap_answers.h"
#include "journey.h"
#include "menu_driver.h"
#include "real_desktop.h"
#include "recording_desktop.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <optional>

namespace {

// What a journey looks at: the open windows by name, their controls, and
// where the keyboard is.
template <class T = QWidget>
T* in(const char* window, const char* name)
{
    return findControl<T>(openWindow(window), name);
}

QString textOf(const char* window, const char* label)
{
    auto* shown = in<QLabel>(window, label);
    return shown ? shown->text() : QString();
}

QString answerBoxText(const char* window)
{
    auto* box = in<QLineEdit>(window, "Text2");
    return box ? box->text() : QString();
}

QString transcriptOf(const char* window)
{
    auto* transcript = in<QPlainTextEdit>(window, "Text5");
    return transcript ? transcript->toPlainText() : QString();
}

// The window stands in its place, in the middle of the screen, frame and all.
bool inPlace(const QWidget* window)
{
    return RealDesktop::isCentred(RealDesktop::frameOf(window));
}

// The window is the one the window manager shows as active, in its place, no
// box is open, and the keys go to that control of it.
bool keysOn(const char* window, const char* name)
{
    QWidget* shown = openWindow(window);
    QWidget* focused = QApplication::focusWidget();
    return shown && !QApplication::activeModalWidget() && focused &&
           focused->objectName() == QLatin1String(name) && focused->window() == shown &&
           activeWindowTitle() == shown->windowTitle() && inPlace(shown);
}

// In the answer box, with the caret after its last letter.
bool keysAtTheEndOfTheAnswer(const char* window)
{
    auto* box = in<QLineEdit>(window, "Text2");
    return keysOn(window, "Text2") && !box->hasSelectedText() &&
           box->cursorPosition() == int(box->text().size());
}

bool isEnabled(const char* window, const char* name)
{
    auto* control = in(window, name);
    return control && control->isEnabled();
}

// How many Tab presses take the keys from where they are to the control.
int tabsTo(QWidget* target)
{
    QWidget* at = QApplication::focusWidget();
    for (int tabs = 1; at && tabs < 100; ++tabs) {
        at = at->nextInFocusChain();
        while (at && at != target &&
               (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible() || !at->isEnabled()))
            at = at->nextInFocusChain();
        if (at == target)
            return tabs;
    }
    return -1;
}

QStringList repeated(const QString& key, int times)
{
    QStringList keys;
    for (int i = 0; i < times; ++i)
        keys << key;
    return keys;
}

// The answer on screen, typed with the accent keys, and Enter.
void typeTheAnswer(Journey& j, const char* window)
{
    j.type(throughAccentKeys(gapAnswerOnScreen(openWindow(window))));
    j.keys({QStringLiteral("Return")});
}

} // namespace

class KeyboardJourneysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerWindows(); }
    void cleanup() { discardAllWindows(); }
    void unit5JourneyByKeys();
    void keysBackInTheAnswerAfterEveryBox_data();
    void keysBackInTheAnswerAfterEveryBox();
    void aboutAmongTheWindowsByClicks();
    void aboutAmongTheWindowsByKeys();
};

// Walks the learner's journey, with real boxes that wait for real keys; the
// test fails at the first step whose result is not on screen, and when a box
// on the way was too narrow for its title.
#define WALK(journey)                                                                              \
    do {                                                                                           \
        QVERIFY2((journey).run(), qPrintable((journey).failure()));                                \
        QVERIFY2((journey).narrowBoxes().isEmpty(),                                                \
                 qPrintable((journey).narrowBoxes().join(u'\n')));                                 \
    } while (false)

// From the menu to the end of a run and back, with the keyboard wherever a
// learner would use it.
void KeyboardJourneysTest::unit5JourneyByKeys()
{
    RecordingDesktop desktop;
    desktop.holdBoxesUntilAnswered();
    desktop.seedRandom(20261213);
    MainMenu* menu = menuOnScreen();
    QVERIFY(menu);
    const QString refusal = QStringLiteral("Pronombres    ---   Unidad 5");
    const QString runTitle = QStringLiteral("Pronombres   ---   Unidad 5");
    auto* icon = control<QToolButton>(menu, "AniButton1"); // 5/4/a
    const int tabs = tabsTo(icon);
    QVERIFY(tabs > 0);
    QString transcript;
    auto answerAccepted = [&transcript] {
        const QString now = transcriptOf("zoa_prn1");
        if (now.size() <= transcript.size())
            return false;
        transcript = now;
        return true;
    };
    const QStringList enter{QStringLiteral("Return")};
    auto press = [](const QStringList& keys) { return [keys](Journey& j) { j.keys(keys); }; };

    Journey journey;
    journey
        .step("Tab to the 5/4/a icon", press(repeated(QStringLiteral("Tab"), tabs)),
              [&] { return keysOn("alap", "AniButton1"); })
        .step("Enter opens it", press(enter),
              [] {
                  return textOf("zoa_prn1", "Label1") == u"5/4/a:" &&
                         keysOn("zoa_prn1", "Command1");
              })
        .step(
            "another exercise chosen with the mouse",
            [](Journey& j) { j.click(in("zoa_prn1", "Command10")); },
            [] {
                return textOf("zoa_prn1", "Label1") == u"5/7/b." && keysOn("zoa_prn1", "Command1");
            })
        .step("Enter starts that exercise", press(enter),
              [] {
                  return !isEnabled("zoa_prn1", "Command1") &&
                         !gapAnswerOnScreen(openWindow("zoa_prn1")).isEmpty() &&
                         keysAtTheEndOfTheAnswer("zoa_prn1");
              })
        .step(
            "a right answer typed with the accent keys",
            [](Journey& j) { typeTheAnswer(j, "zoa_prn1"); }, answerAccepted)
        .step(
            "Ayuda mid-run", [](Journey& j) { j.click(in("zoa_prn1", "Command4")); },
            [] { return boxOnScreen(QStringLiteral("Ayuda")); })
        .step("Enter closes it", press(enter), [] { return keysAtTheEndOfTheAnswer("zoa_prn1"); })
        .step(
            "the answer typed after it", [](Journey& j) { typeTheAnswer(j, "zoa_prn1"); },
            answerAccepted)
        // A capital, so that no answer opening the sentence draws a warning first.
        .step(
            "a wrong answer", [](Journey& j) { j.type(QStringLiteral("Mal")), j.keys({"Return"}); },
            [&] { return boxOnScreen(refusal); })
        .step("Enter closes the refusal", press(enter),
              [] {
                  return keysAtTheEndOfTheAnswer("zoa_prn1") && answerBoxText("zoa_prn1") == u"Mal";
              })
        .step("refused again", press(enter), [&] { return boxOnScreen(refusal); })
        .step("Enter closes it; the way out shows", press(enter),
              [] {
                  return keysAtTheEndOfTheAnswer("zoa_prn1") &&
                         in("zoa_prn1", "Command12")->isVisible();
              })
        .step("Alt+L for Solución", press({QStringLiteral("alt+l")}),
              [] { return boxOnScreen(QStringLiteral("Solución")); })
        .step("Enter closes it", press(enter), [] { return keysAtTheEndOfTheAnswer("zoa_prn1"); })
        .step(
            "the answer typed over the wrong one",
            [](Journey& j) {
                j.keys({QStringLiteral("ctrl+a")});
                typeTheAnswer(j, "zoa_prn1");
            },
            answerAccepted);
    for (int item = 4; item < 7; ++item)
        journey.step(
            "a right answer", [](Journey& j) { typeTheAnswer(j, "zoa_prn1"); }, answerAccepted);
    journey
        .step(
            "the last answer ends the run", [](Journey& j) { typeTheAnswer(j, "zoa_prn1"); },
            [&] { return boxOnScreen(runTitle); })
        .step("Enter closes the end message", press(enter),
              [] { return keysOn("zoa_prn1", "Command1"); })
        .step("Enter starts a new run", press(enter),
              [] {
                  return !isEnabled("zoa_prn1", "Command1") && transcriptOf("zoa_prn1").isEmpty() &&
                         keysAtTheEndOfTheAnswer("zoa_prn1");
              })
        .step("Salir back to the menu", press({QStringLiteral("alt+s")}), [] {
            QWidget* menu = openWindow("alap");
            return menu && !openWindow("zoa_prn1") && activeWindowTitle() == menu->windowTitle() &&
                   RealDesktop::stackingPlace(menu) >
                       RealDesktop::stackingPlace(openWindow("hatter"));
        });
    WALK(journey);
    QCOMPARE(desktop.messages.last().text,
             QStringLiteral(
                 "El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\"."));
}

void KeyboardJourneysTest::keysBackInTheAnswerAfterEveryBox_data()
{
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("comenzar");
    // The box a run opens with, if any.
    QTest::addColumn<QString>("firstBox");
    // What opens a box (or, with an empty title, shows the solution in the window).
    QTest::addColumn<QByteArrayList>("controls");
    QTest::addColumn<QStringList>("titles");
    // Siguiente refuses what has been typed so far.
    QTest::newRow("transformations")
        << QByteArray("AniButton15") << QByteArray("zoa_prn2") << QByteArray("Command1")
        << QStringLiteral("Modelo")
        << QByteArrayList{"Command13", "Command12", "Command4", "Command2"}
        << QStringList{"Modelo", "Solución", "Ayuda", "Pronombres    ---   Unidades 5 - 10"};
    QTest::newRow("Unit 10") << QByteArray("AniPushButton1") << QByteArray("zoa_prn4")
                             << QByteArray("Command1") << QString()
                             << QByteArrayList{"Command4", "Command2", "Command2", "Command12"}
                             << QStringList{"Ayuda", "Pronombres    ---   Unidad 5",
                                            "Pronombres    ---   Unidad 5", "Solución"};
    QTest::newRow("sentence construction")
        << QByteArray("AniButton12") << QByteArray("zoa_prn3") << QByteArray("Command6")
        << QString() << QByteArrayList{"Command15", "Command1", "Image1"}
        << QStringList{"Ayuda", QString(), "Palabras"};
}

// After each box or button the next letters the learner types land in the
// answer box, after what is already there.
void KeyboardJourneysTest::keysBackInTheAnswerAfterEveryBox()
{
    QFETCH(QByteArray, icon);
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, comenzar);
    QFETCH(QString, firstBox);
    QFETCH(QByteArrayList, controls);
    QFETCH(QStringList, titles);
    RecordingDesktop desktop;
    desktop.holdBoxesUntilAnswered();
    desktop.seedRandom(7);
    QVERIFY(menuOnScreen());
    const char* name = window.constData();
    const QStringList enter{QStringLiteral("Return")};

    Journey journey;
    journey
        .step(
            "the icon clicked", [&](Journey& j) { j.click(in("alap", icon.constData())); },
            [&] { return keysOn(name, comenzar.constData()); })
        .step(
            "Enter starts a run", [&](Journey& j) { j.keys(enter); },
            [&] {
                return firstBox.isEmpty() ? keysAtTheEndOfTheAnswer(name) : boxOnScreen(firstBox);
            });
    if (!firstBox.isEmpty())
        journey.step(
            "Enter closes it", [&](Journey& j) { j.keys(enter); },
            [=] { return keysAtTheEndOfTheAnswer(name); });
    QString typed;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QByteArray opener = controls[i];
        const QString title = titles[i];
        // Capitals: a small letter opening a sentence would draw a warning first.
        const QString letter(QChar(char16_t(u'A' + i)));
        typed += letter;
        if (title.isEmpty()) {
            journey.step(
                "the " + opener + " button", [=](Journey& j) { j.click(in(name, opener)); },
                [=] { return keysAtTheEndOfTheAnswer(name); });
        } else {
            journey
                .step(
                    "the box of " + opener, [=](Journey& j) { j.click(in(name, opener)); },
                    [=] { return boxOnScreen(title); })
                .step(
                    "Enter closes it", [&](Journey& j) { j.keys(enter); },
                    [=] { return keysAtTheEndOfTheAnswer(name); });
        }
        journey.step(
            "a letter typed", [=](Journey& j) { j.type(letter); },
            [=] { return answerBoxText(name) == typed; });
    }
    journey.step(
        "Salir", [](Journey& j) { j.keys({QStringLiteral("alt+s")}); },
        [=] {
            QWidget* menu = openWindow("alap");
            return menu && !openWindow(name) && activeWindowTitle() == menu->windowTitle();
        });
    WALK(journey);
}

namespace {

// Where the window stands among the program's windows that the window
// manager stacks: higher is nearer the learner.
bool above(const char* upper, const char* lower)
{
    QWidget* top = openWindow(upper);
    QWidget* beneath = openWindow(lower);
    return top && beneath && RealDesktop::stackingPlace(top) > RealDesktop::stackingPlace(beneath);
}

// The window is the active one, as the window manager shows it and as the
// program knows it, in its place, and no box is open.
bool isActive(const char* window)
{
    QWidget* shown = openWindow(window);
    return shown && !QApplication::activeModalWidget() && QApplication::activeWindow() == shown &&
           activeWindowTitle() == shown->windowTitle() && inPlace(shown);
}

// The frames of the program's windows that stand above the window.
QList<QRect> framesAbove(const QWidget* window)
{
    const int place = RealDesktop::stackingPlace(window);
    QList<QRect> frames;
    for (const QString& name : openWindows()) {
        const QWidget* other = openWindow(qPrintable(name));
        if (other != window && RealDesktop::stackingPlace(other) > place)
            frames << RealDesktop::frameOf(other);
    }
    return frames;
}

bool coveredBy(const QList<QRect>& frames, QPoint at)
{
    return std::any_of(frames.begin(), frames.end(),
                       [at](const QRect& frame) { return frame.contains(at); });
}

// A point of the control that no other window of the program covers, looked
// for pixel by pixel from its middle row outwards (beside a window in front,
// a strip two pixels wide may be all that shows); none when it is covered
// all over.
std::optional<QPoint> uncoveredPoint(const QWidget* control)
{
    if (!control)
        return std::nullopt;
    const QList<QRect> frames = framesAbove(control->window());
    const QRect seen(RealDesktop::onScreen(control, QPoint(0, 0)), control->size());
    const int middle = seen.center().y();
    for (int away = 0; away <= seen.height() / 2; ++away)
        for (const int y : {middle - away, middle + away})
            for (int x = seen.left(); x <= seen.right(); ++x)
                if (seen.contains(x, y) && !coveredBy(frames, {x, y}))
                    return QPoint(x, y);
    return std::nullopt;
}

// Every icon of the menu can be clicked in its middle.
bool everyIconUncovered()
{
    QWidget* menu = openWindow("alap");
    if (!menu)
        return false;
    const QList<QRect> frames = framesAbove(menu);
    return std::none_of(
        exerciseCatalogue().begin(), exerciseCatalogue().end(), [&](const CatalogueRow& row) {
            const QWidget* icon = in("alap", row.icon.name);
            return coveredBy(frames, RealDesktop::onScreen(icon, icon->rect().center()));
        });
}

// Where the learner sees the control (or the window) among the windows in
// front of it; nowhere if it is covered all over.
std::optional<QPoint> whereSeen(const char* window, const char* name = nullptr)
{
    const QWidget* target = name ? in(window, name) : openWindow(window);
    return target ? uncoveredPoint(target) : std::nullopt;
}

// A click where the learner sees the control; a click on nothing if it is
// covered all over, which the step's check then reports.
Journey::Act clickWhereSeen(const char* window, const char* name = nullptr)
{
    return [window, name](Journey& j) { j.clickWhere([=] { return whereSeen(window, name); }); };
}

// A Unit 5 or Unit 10 window has come forward over the About window, with
// the keys on its Comenzar.
bool drillWithTheKeys()
{
    for (const char* drill : {"zoa_prn1", "zoa_prn4"})
        if (openWindow(drill))
            return keysOn(drill, "Command1") && above(drill, "sobre");
    return false;
}

// "&Acerca de ..." chosen from the menu's Ayuda menu with the mouse.
void openAboutWithTheMouse(Journey& journey)
{
    journey
        .step(
            "the Ayuda menu clicked",
            [](Journey& j) {
                QMenuBar* bar = static_cast<MainMenu*>(openWindow("alap"))->menuBar();
                j.clickAt(bar, bar->actionGeometry(bar->actions().constFirst()).center());
            },
            [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; })
        .step(
            "Acerca de ... clicked",
            [](Journey& j) {
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QAction* acerca = popup->findChild<QAction*>(QStringLiteral("acerca"));
                if (!acerca)
                    acerca = popup->actions().constFirst();
                j.clickAt(popup, popup->actionGeometry(acerca).center());
            },
            [] { return isActive("sobre") && above("sobre", "alap"); });
}

} // namespace

// The About window comes up above the menu; after that the window the learner
// clicks comes forward and takes the keys, whichever it is, and a window the
// program opens comes forward and takes them. Nothing of the program raises
// itself again, and every icon of the menu can be reached while the About
// window is open.
void KeyboardJourneysTest::aboutAmongTheWindowsByClicks()
{
    RecordingDesktop desktop;
    desktop.holdBoxesUntilAnswered();
    desktop.seedRandom(3);
    QVERIFY(menuOnScreen());
    const QStringList enter{QStringLiteral("Return")};
    auto letterInTheAnswer = [](const char* window) {
        return [window] { return answerBoxText(window) == u"A" && keysOn(window, "Text2"); };
    };

    Journey journey;
    openAboutWithTheMouse(journey);
    journey
        .step("the menu clicked where it shows", clickWhereSeen("alap", "Panel3D1"),
              [] { return isActive("alap") && above("alap", "sobre") && everyIconUncovered(); })
        .step(
            "the 5/3 icon clicked", [](Journey& j) { j.click(in("alap", "AniButton9")); },
            [] {
                return !openWindow("alap") && keysOn("zoa_prn1", "Command1") &&
                       above("zoa_prn1", "sobre");
            })
        .step(
            "Enter starts the exercise", [&](Journey& j) { j.keys(enter); },
            [] { return keysAtTheEndOfTheAnswer("zoa_prn1"); })
        .step(
            "a letter typed lands in the answer", [](Journey& j) { j.type(QStringLiteral("A")); },
            letterInTheAnswer("zoa_prn1"))
        .step(
            "Salir clicked: the menu comes forward with the keys",
            [](Journey& j) { j.click(in("zoa_prn1", "Command3")); },
            [] { return isActive("alap") && above("alap", "sobre"); })
        .step("the About window clicked where it shows", clickWhereSeen("sobre"),
              [] { return isActive("sobre") && above("sobre", "alap"); })
        .step("its picture opens Mi ez? above it", clickWhereSeen("sobre", "Image2"),
              [] {
                  return boxOnScreen(QStringLiteral("Mi ez?")) &&
                         RealDesktop::stackingPlace(QApplication::activeModalWidget()) >
                             RealDesktop::stackingPlace(openWindow("sobre"));
              })
        .step(
            "Enter closes it", [&](Journey& j) { j.keys(enter); },
            [] { return isActive("sobre") && above("sobre", "alap"); })
        // Some window managers leave the top of the first row of icons in
        // view beside the About window, others none: the learner clicks an
        // icon where one shows, or else the menu first and then the icon.
        .step(
            "a Unit 10 or Unit 5 icon clicked where it shows, or else the menu",
            [](Journey& j) {
                j.clickWhere([] {
                    for (const CatalogueRow& row : exerciseCatalogue())
                        if (row.window == u"zoa_prn4" || row.window == u"zoa_prn1")
                            if (const auto at = uncoveredPoint(in("alap", row.icon.name)))
                                return at;
                    return whereSeen("alap", "Panel3D1");
                });
            },
            [] { return drillWithTheKeys() || (isActive("alap") && above("alap", "sobre")); })
        .step(
            "the icon clicked, where the menu came forward instead",
            [](Journey& j) {
                if (openWindow("alap"))
                    j.click(in("alap", "AniPushButton1"));
            },
            [] { return !openWindow("alap") && drillWithTheKeys(); })
        .step(
            "Salir by keys", [](Journey& j) { j.keys({QStringLiteral("alt+s")}); },
            [] { return isActive("alap") && above("alap", "sobre"); })
        .step("the About window clicked where it shows", clickWhereSeen("sobre"),
              [] { return isActive("sobre"); })
        .step(
            "Enter presses Vale: the menu has the keys", [&](Journey& j) { j.keys(enter); },
            [] { return !openWindow("sobre") && isActive("alap"); });
    WALK(journey);
}

// The same by keys: the About window takes the keys as it comes up, Enter
// presses its Vale, and the keys go back to the menu, where Tab and Enter
// open an exercise.
void KeyboardJourneysTest::aboutAmongTheWindowsByKeys()
{
    RecordingDesktop desktop;
    desktop.holdBoxesUntilAnswered();
    QVERIFY(menuOnScreen());
    const QStringList enter{QStringLiteral("Return")};
    Journey journey;
    // "5/7/&a" shares Alt+A with "&Ayuda": the first press goes to the icon,
    // the second opens the menu, whose first item Enter chooses.
    const QStringList acercaDe{"alt+a", "alt+a", "Return"};
    journey
        .step(
            "Alt+A twice opens Ayuda, Enter chooses Acerca de ...",
            [&](Journey& j) { j.keys(acercaDe); },
            [] { return keysOn("sobre", "Command1") && above("sobre", "alap"); })
        .step(
            "Enter presses Vale", [&](Journey& j) { j.keys(enter); },
            [] { return !openWindow("sobre") && isActive("alap"); })
        .step(
            "the About window again", [&](Journey& j) { j.keys(acercaDe); },
            [] { return keysOn("sobre", "Command1"); })
        .step(
            "Enter presses Vale", [&](Journey& j) { j.keys(enter); },
            [] { return !openWindow("sobre") && isActive("alap"); })
        .step(
            "Tab to the 5/3 icon and Enter",
            [](Journey& j) {
                const int tabs = tabsTo(in("alap", "AniButton9"));
                j.keys(repeated(QStringLiteral("Tab"), tabs) << QStringLiteral("Return"));
            },
            [] { return keysOn("zoa_prn1", "Command1"); });
    WALK(journey);
}

int main(int argc, char* argv[])
{
    KeyboardJourneysTest test;
    return RealDesktop::runTests(test, argc, argv);
}

#include "tst_keyboard_journeys.moc"
