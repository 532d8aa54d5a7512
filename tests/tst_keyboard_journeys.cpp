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
#include "ui/recording_desktop.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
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

// The window is the one the window manager shows as active, no box is open,
// and the keys go to that control of it.
bool keysOn(const char* window, const char* name)
{
    QWidget* shown = openWindow(window);
    QWidget* focused = QApplication::focusWidget();
    return shown && !QApplication::activeModalWidget() && focused &&
           focused->objectName() == QLatin1String(name) && focused->window() == shown &&
           activeWindowTitle() == shown->windowTitle();
}

// In the answer box, with the caret after its last letter.
bool keysAtTheEndOfTheAnswer(const char* window)
{
    auto* box = in<QLineEdit>(window, "Text2");
    return keysOn(window, "Text2") && !box->hasSelectedText() &&
           box->cursorPosition() == int(box->text().size());
}

// A message box with that title is on screen and has the keyboard.
bool boxOnScreen(const QString& title)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() && box->windowTitle() == title && activeWindowTitle() == title;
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
    void aboutStaysAboveTheOtherWindows();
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

// Opened from the menu, the About window stays above the program's windows,
// whichever opens after it, but never above a message box.
void KeyboardJourneysTest::aboutStaysAboveTheOtherWindows()
{
    RecordingDesktop desktop;
    desktop.holdBoxesUntilAnswered();
    QVERIFY(menuOnScreen());
    auto above = [](const char* lower) {
        QWidget* about = openWindow("sobre");
        QWidget* other = openWindow(lower);
        return about && other &&
               RealDesktop::stackingPlace(about) > RealDesktop::stackingPlace(other);
    };
    // A point of a Unit 5 icon that the About window leaves uncovered.
    auto uncoveredIcon = []() -> std::optional<QPoint> {
        const QRect about = RealDesktop::frameOf(openWindow("sobre"));
        for (const CatalogueRow& row : exerciseCatalogue) {
            if (qstrcmp(row.window, "zoa_prn1") != 0)
                continue;
            const QWidget* icon = in("alap", row.icon);
            const QRect seen(icon->mapToGlobal(QPoint(0, 0)), icon->size());
            const QPoint middle = seen.center();
            for (const QPoint at : {middle, QPoint(middle.x(), seen.top() + 4),
                                    QPoint(middle.x(), seen.bottom() - 4)})
                if (!about.contains(at))
                    return at;
        }
        return std::nullopt;
    };
    auto drillIsActive = [] {
        QWidget* drill = openWindow("zoa_prn1");
        return drill && activeWindowTitle() == drill->windowTitle();
    };

    Journey journey;
    journey
        .step(
            "the Ayuda menu clicked",
            [](Journey& j) {
                auto* menu = static_cast<MainMenu*>(openWindow("alap"));
                QMenuBar* bar = menu->menuBar();
                const QRect item = bar->actionGeometry(bar->actions().constFirst());
                j.clickAt(bar->mapToGlobal(item.center()));
            },
            [] { return QApplication::activePopupWidget() != nullptr; })
        .step(
            "Acerca de ...",
            [](Journey& j) {
                j.keys({"Down", "Return"});
            },
            [&] { return !RealDesktop::frameOf(openWindow("sobre")).isEmpty() && above("alap"); })
        .step(
            "a Unit 5 icon clicked",
            [&](Journey& j) {
                if (const auto at = uncoveredIcon())
                    j.clickAt(*at);
            },
            [&] { return drillIsActive() && above("zoa_prn1"); })
        .step(
            "a box of the drill window stands above the About window",
            [](Journey& j) { j.click(in("zoa_prn1", "Command4")); },
            [&] {
                QWidget* box = QApplication::activeModalWidget();
                return boxOnScreen(QStringLiteral("Ayuda")) &&
                       RealDesktop::stackingPlace(box) >
                           RealDesktop::stackingPlace(openWindow("sobre"));
            })
        .step(
            "closed, the About window is above again", [](Journey& j) { j.keys({"Return"}); },
            [&] { return drillIsActive() && above("zoa_prn1"); })
        .step(
            "Salir: the menu comes back beneath it", [](Journey& j) { j.keys({"alt+s"}); },
            [&] { return !openWindow("zoa_prn1") && above("alap"); });
    WALK(journey);
    QVERIFY(openWindow("sobre"));
}

int main(int argc, char* argv[])
{
    KeyboardJourneysTest test;
    return RealDesktop::runTests(test, argc, argv);
}

#include "tst_keyboard_journeys.moc"
