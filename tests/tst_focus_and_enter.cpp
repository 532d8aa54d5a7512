// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the learner's keys go in the drill windows: back into the answer box
// after a refusal, however Siguiente was pressed, and after any other box of
// a run; on Comenzar once an exercise is chosen; and Enter on a focused
// button presses it, so that after the end of a run Enter starts the next.

#include "app/about_window.h"
#include "app/exercise_catalogue.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "drills/unit5_bank.h"
#include "menu_driver.h"
#include "recording_desktop.h"
#include "ui/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// Each test function, and each row of a data-driven one, runs between the fixture's setUp and
// tearDown, so every window opened, message shown and key sent starts from a fresh desktop; the
// window types themselves are registered once, in initTestCase, before the first test.
class FocusAndEnterTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keysGoBackToTheAnswerBoxAfterARefusal_data();
    void keysGoBackToTheAnswerBoxAfterARefusal();
    void keysBackInTheAnswerBoxAfterEveryBoxOfARun_data();
    void keysBackInTheAnswerBoxAfterEveryBoxOfARun();
    void enterStartsTheExerciseJustChosen_data();
    void enterStartsTheExerciseJustChosen();
    void outsideARunABoxLeavesTheKeysWhereTheyWere();
    void enterPressesTheFocusedButtonOnly();
    void enterAfterTheEndOfARunStartsTheNext();
    void enterAfterTheEndOfAConstructionRunStartsTheNext();
    void tabVisitsEachWindowsControlsInItsOrder_data();
    void tabVisitsEachWindowsControlsInItsOrder();
};

// QtTest calls this once before the first test function, so each registered window can be opened
// from the menu or by name in any test that follows.
void FocusAndEnterTest::initTestCase()
{
    registerWindows();
}

// QtTest calls this before every test function and before every data row of one, so counts such as
// desktop->messages.size() start from nothing in each row.
void FocusAndEnterTest::init()
{
    setUp();
}

// Runs after each test function and each data row, so a window left open or a message left over by
// one row cannot reach the next.
void FocusAndEnterTest::cleanup()
{
    tearDown();
}

// Each row names the menu icon that opens the window, the window's registry name, and its Comenzar
// and Siguiente buttons; the sentence-construction window is the only row whose two buttons are
// Command6 and Command7 rather than Command1 and Command2.
void FocusAndEnterTest::keysGoBackToTheAnswerBoxAfterARefusal_data()
{
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("comenzar");
    QTest::addColumn<QByteArray>("siguiente");
    QTest::newRow("Unit 5") << QByteArray("AniButton9") << QByteArray("zoa_prn1")
                            << QByteArray("Command1") << QByteArray("Command2");
    QTest::newRow("transformations") << QByteArray("AniButton15") << QByteArray("zoa_prn2")
                                     << QByteArray("Command1") << QByteArray("Command2");
    QTest::newRow("sentence construction") << QByteArray("AniButton12") << QByteArray("zoa_prn3")
                                           << QByteArray("Command6") << QByteArray("Command7");
    QTest::newRow("Unit 10") << QByteArray("AniPushButton1") << QByteArray("zoa_prn4")
                             << QByteArray("Command1") << QByteArray("Command2");
}

// Refuses a wrong answer twice on the same item, first by a click on Siguiente and then by Enter
// in the box; each time the keys must come back to the answer box with no selection and the cursor
// at the end, so that the next letter is appended.
void FocusAndEnterTest::keysGoBackToTheAnswerBoxAfterARefusal()
{
    QFETCH(QByteArray, icon);
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, comenzar);
    QFETCH(QByteArray, siguiente);
    QWidget* drill = launchFromMenu(icon.constData(), window.constData());
    QVERIFY(drill);
    QTest::mouseClick(control<QPushButton>(drill, comenzar.constData()), Qt::LeftButton);
    auto* box = control<QLineEdit>(drill, "Text2");
    QVERIFY(box->isVisible());

    // The mouse round runs first; its events and messages are cleared at the end of the round, so
    // the Enter round's checks see only the beep and message of its own refusal.
    for (const bool byMouse : {true, false}) {
        box->setText(QStringLiteral("No es esto"));
        // "No" is left selected, so a refusal that kept the selection would let the typed "!"
        // replace it, and the text check below would then fail.
        box->setSelection(0, 2);
        auto* next = control<QPushButton>(drill, siguiente.constData());
        if (byMouse)
            QTest::mouseClick(next, Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Return);
        // Refused: by a message, or in the sentence-construction window by its label.
        const bool refused =
            desktop->events.contains(QStringLiteral("beep")) &&
            (desktop->messages.size() == 1 || control<QLabel>(drill, "Label4")->isVisible());
        // The check needs a beep together with exactly one message, or a beep with Label4 visible
        // in the sentence-construction window.
        QVERIFY(refused);
        QCOMPARE(drill->focusWidget(), box);
        QVERIFY(!box->hasSelectedText());
        // "No es esto" has ten characters, so the cursor must be at 10; typing "!" there gives "No
        // es esto!", which the next check confirms.
        QCOMPARE(box->cursorPosition(), int(box->text().size()));
        typeText(box, QStringLiteral("!"));
        QCOMPARE(box->text(), QStringLiteral("No es esto!"));
        // Without this clearing, the second round would find two messages, and the size() == 1
        // test of the refusal would fail.
        desktop->events.clear();
        desktop->messages.clear();
    }
}

// Each row names an opener, a button or the Image1 picture, that shows a box during a run, and the
// title that box must carry; several windows have more than one opener.
void FocusAndEnterTest::keysBackInTheAnswerBoxAfterEveryBoxOfARun_data()
{
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("comenzar");
    QTest::addColumn<QByteArray>("opener");
    QTest::addColumn<QString>("title");
    QTest::newRow("Unit 5, Ayuda") << QByteArray("AniButton9") << QByteArray("zoa_prn1")
                                   << QByteArray("Command1") << QByteArray("Command4") << "Ayuda";
    QTest::newRow("transformations, Modelo")
        << QByteArray("AniButton15") << QByteArray("zoa_prn2") << QByteArray("Command1")
        << QByteArray("Command13") << "Modelo";
    QTest::newRow("transformations, Solución")
        << QByteArray("AniButton15") << QByteArray("zoa_prn2") << QByteArray("Command1")
        << QByteArray("Command12") << "Solución";
    QTest::newRow("Unit 10, Ayuda") << QByteArray("AniPushButton1") << QByteArray("zoa_prn4")
                                    << QByteArray("Command1") << QByteArray("Command4") << "Ayuda";
    QTest::newRow("sentence construction, Ayuda")
        << QByteArray("AniButton12") << QByteArray("zoa_prn3") << QByteArray("Command6")
        << QByteArray("Command15") << "Ayuda";
    QTest::newRow("sentence construction, the picture's words")
        << QByteArray("AniButton12") << QByteArray("zoa_prn3") << QByteArray("Command6")
        << QByteArray("Image1") << "Palabras";
}

// A box opened by a button or a picture in the middle of a run: once it is
// closed, the next letter goes after what the learner has typed so far, not
// to the button that opened it.
void FocusAndEnterTest::keysBackInTheAnswerBoxAfterEveryBoxOfARun()
{
    QFETCH(QByteArray, icon);
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, comenzar);
    QFETCH(QByteArray, opener);
    QFETCH(QString, title);
    QWidget* drill = launchFromMenu(icon.constData(), window.constData());
    QVERIFY(drill);
    QTest::mouseClick(control<QPushButton>(drill, comenzar.constData()), Qt::LeftButton);
    auto* box = control<QLineEdit>(drill, "Text2");
    // With "ab" in the box and the cursor at 0, the check below for a cursor at 2 shows that the
    // cursor was moved to the end, not just left where it was.
    box->setText(QStringLiteral("ab"));
    box->setCursorPosition(0);
    // Clearing here means that the single message counted below is the opener's own box.
    desktop->messages.clear();

    QWidget* clicked = control<QWidget>(drill, opener.constData());
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->rect().center());
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(desktop->messages.first().title, title);
    // QTRY_VERIFY polls until the condition holds or the default timeout passes, since focus may
    // come back only after the box has closed and the event loop has run.
    QTRY_VERIFY(drill->focusWidget() == box && box->cursorPosition() == 2);
    QVERIFY(!box->hasSelectedText());
    typeText(box, QStringLiteral("c"));
    QCOMPARE(box->text(), QStringLiteral("abc"));
}

// Each row gives an exercise button other than the one the icon chose, and the code that Label1
// must show once Enter has started that exercise.
void FocusAndEnterTest::enterStartsTheExerciseJustChosen_data()
{
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("exercise");
    QTest::addColumn<QString>("code");
    // 4/c: disabled, it hands its focus to 7/b, the next in the tab order.
    QTest::newRow("Unit 5") << QByteArray("AniButton9") << QByteArray("zoa_prn1")
                            << QByteArray("Command8") << "5/4/c.";
    QTest::newRow("transformations")
        << QByteArray("AniButton15") << QByteArray("zoa_prn2") << QByteArray("Command5") << "9/11.";
    QTest::newRow("Unit 10") << QByteArray("AniPushButton1") << QByteArray("zoa_prn4")
                             << QByteArray("Command6") << "10/6.";
}

// Chosen from the menu or by the window's own exercise button, the exercise
// is what the next Enter starts.
void FocusAndEnterTest::enterStartsTheExerciseJustChosen()
{
    QFETCH(QByteArray, icon);
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, exercise);
    QFETCH(QString, code);
    QWidget* drill = launchFromMenu(icon.constData(), window.constData());
    QVERIFY(drill);
    auto* comenzar = control<QPushButton>(drill, "Command1");
    // A window opened from the menu already has its exercise chosen, so Comenzar holds the focus
    // from the start.
    QCOMPARE(drill->focusWidget(), comenzar);

    QTest::mouseClick(control<QPushButton>(drill, exercise.constData()), Qt::LeftButton);
    // After the click, the focus must be on Comenzar rather than on the button just pressed, so
    // that a bare Enter starts the new exercise.
    QCOMPARE(drill->focusWidget(), comenzar);
    QTest::keyClick(drill->focusWidget(), Qt::Key_Return);
    QCOMPARE(control<QLabel>(drill, "Label1")->text(), code);
    // Comenzar stays disabled while the run goes on, and the keys go into the answer box for the
    // first item.
    QVERIFY(!comenzar->isEnabled());
    QCOMPARE(drill->focusWidget(), control<QLineEdit>(drill, "Text2"));
}

// Outside a run a box gives the keys back where they were; a refusal, after an
// exercise change has ended the run, still puts them at the end of the answer.
void FocusAndEnterTest::outsideARunABoxLeavesTheKeysWhereTheyWere()
{
    QWidget* drill = launchFromMenu("AniButton9", "zoa_prn1");
    QVERIFY(drill);
    auto* ayuda = control<QPushButton>(drill, "Command4");
    QTest::mouseClick(ayuda, Qt::LeftButton);
    QCOMPARE(desktop->messages.size(), 1);
    // The short wait lets any pending focus change happen; outside a run, focus must stay on Ayuda
    // rather than move to the answer box.
    QTest::qWait(20);
    QCOMPARE(drill->focusWidget(), ayuda);

    QTest::mouseClick(control<QPushButton>(drill, "Command1"), Qt::LeftButton);
    // Clicking Command6 after Comenzar changes the exercise in the middle of the run; as the
    // comment above says, this ends the run while the item stays.
    QTest::mouseClick(control<QPushButton>(drill, "Command6"), Qt::LeftButton);
    auto* box = control<QLineEdit>(drill, "Text2");
    box->setText(QStringLiteral("Mal"));
    QTest::mouseClick(control<QPushButton>(drill, "Command2"), Qt::LeftButton);
    QCOMPARE(desktop->messages.last().text, QStringLiteral("No es correcto. Vuelva a probarlo."));
    QTest::qWait(20);
    QCOMPARE(drill->focusWidget(), box);
    // "Mal" has three characters, so the cursor must end at 3.
    QCOMPARE(box->cursorPosition(), 3);
}

void FocusAndEnterTest::enterPressesTheFocusedButtonOnly()
{
    // A focused exercise icon of the menu.
    QWidget* menu = menuOnScreen();
    // Enter on a focused menu icon opens its window with its exercise chosen, and the chosen
    // exercise's own button, Command6 here, is disabled.
    QTest::keyClick(control<QToolButton>(menu, "AniButton1"), Qt::Key_Return);
    QWidget* drill = openWindow("zoa_prn1");
    QVERIFY(drill);
    QVERIFY(!control<QPushButton>(drill, "Command6")->isEnabled());

    // A focused push button: Ayuda shows its help.
    QTest::keyClick(control<QPushButton>(drill, "Command4"), Qt::Key_Return);
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(desktop->messages.first().title, QStringLiteral("Ayuda"));

    // The read-only transcript does nothing with Enter.
    QTest::keyClick(control<QPushButton>(drill, "Command1"), Qt::Key_Return);
    auto* transcript = control<QPlainTextEdit>(drill, "Text5");
    const QString item = control<QLabel>(drill, "Label9")->text();
    QVERIFY(!item.isEmpty());
    QTest::keyClick(transcript, Qt::Key_Return);
    QCOMPARE(control<QLabel>(drill, "Label9")->text(), item);
    QCOMPARE(transcript->toPlainText(), QString());
    QCOMPARE(desktop->messages.size(), 1);

    // An option button keeps its own Enter: it is not chosen by it.
    QTest::mouseClick(control<QPushButton>(drill, "Command3"), Qt::LeftButton);
    drill = launchFromMenu("AniButton12", "zoa_prn3");
    QVERIFY(drill);
    auto* ask = control<QRadioButton>(drill, "Option3D2");
    // Enter on a focused radio button must leave it unchecked.
    QTest::keyClick(ask, Qt::Key_Return);
    QVERIFY(!ask->isChecked());
}

void FocusAndEnterTest::enterAfterTheEndOfARunStartsTheNext()
{
    // The loop runs while Comenzar is disabled, which is while the run goes on; the cap of seven
    // stops it even if the run never ends.
    QWidget* drill = launchFromMenu("AniButton1", "zoa_prn1"); // 5/4/a, seven items
    QVERIFY(drill);
    auto* comenzar = control<QPushButton>(drill, "Command1");
    QTest::mouseClick(comenzar, Qt::LeftButton);
    auto* box = control<QLineEdit>(drill, "Text2");
    for (int answered = 0; comenzar->isEnabled() == false && answered < 7; ++answered) {
        const QString base = control<QLabel>(drill, "Label9")->text();
        // Each answer comes from the first bank item whose base sentence matches Label9.
        const auto item = std::find_if(unit5Bank.begin(), unit5Bank.end(),
                                       [&](const GapItem& g) { return g.baseSentence == base; });
        QVERIFY(item != unit5Bank.end());
        box->setText(item->answer.toString());
        QTest::keyClick(box, Qt::Key_Return);
    }
    QVERIFY(desktop->messages.last().text.startsWith(QStringLiteral("El ejercicio ha terminado")));
    // After the end message, Comenzar holds the focus, so the next Enter starts a new run with an
    // item shown and an empty transcript.
    QCOMPARE(drill->focusWidget(), comenzar);

    QTest::keyClick(comenzar, Qt::Key_Return);
    QVERIFY(!comenzar->isEnabled());
    QVERIFY(!control<QLabel>(drill, "Label9")->text().isEmpty());
    QCOMPARE(control<QPlainTextEdit>(drill, "Text5")->toPlainText(), QString());
}

void FocusAndEnterTest::enterAfterTheEndOfAConstructionRunStartsTheNext()
{
    QWidget* drill = launchFromMenu("AniButton12", "zoa_prn3");
    QVERIFY(drill);
    auto* comenzar = control<QPushButton>(drill, "Command6");
    QTest::mouseClick(comenzar, Qt::LeftButton);
    auto* box = control<QLineEdit>(drill, "Text2");
    // Each answer is copied from Label3; the loop stops once the answer box is hidden at the end
    // of the run, or after eight items.
    for (int answered = 0; box->isVisible() && answered < 8; ++answered) {
        box->setText(control<QLabel>(drill, "Label3")->text());
        QTest::keyClick(box, Qt::Key_Return);
    }
    QVERIFY(box->isHidden());
    QVERIFY(desktop->messages.last().text.startsWith(QStringLiteral("El ejercicio ha terminado")));
    QCOMPARE(drill->focusWidget(), comenzar);

    QTest::keyClick(comenzar, Qt::Key_Return);
    QVERIFY(box->isVisible());
}

void FocusAndEnterTest::tabVisitsEachWindowsControlsInItsOrder_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QStringList>("order");
    // Each window's order as laid out, from Comenzar round to it again: the
    // Unit 5 window's exercise buttons in an order of their own, the other
    // windows' row by row; the transcript before Siguiente in the Unit 5
    // window, after the exercise buttons in the others.
    QTest::newRow("Unit 5") << QByteArray("zoa_prn1")
                            << QStringList{"Command1",  "Text2",     "Text5",    "Command2",
                                           "Command12", "Command3",  "Command4", "Command6",
                                           "Command7",  "Command11", "Command5", "Command8",
                                           "Command10", "Command9"};
    QTest::newRow("transformations")
        << QByteArray("zoa_prn2")
        << QStringList{"Command1", "Text2",     "Command2", "Command13", "Command12",
                       "Command3", "Command4",  "Command6", "Command5",  "Command7",
                       "Command8", "Command10", "Command9", "Command11", "Text5"};
    QTest::newRow("Unit 10") << QByteArray("zoa_prn4")
                             << QStringList{"Command1",  "Text2",    "Command2",
                                            "Command12", "Command3", "Command4",
                                            "Command5",  "Command6", "Text5"};
}

// Follows the focus chain from Command1 round to it again, keeping only the widgets whose focus
// policy includes Qt::TabFocus, the ones Tab stops on, and compares their object names with the
// expected order.
void FocusAndEnterTest::tabVisitsEachWindowsControlsInItsOrder()
{
    QFETCH(QByteArray, window);
    QFETCH(QStringList, order);
    QWidget* shown = showWindow(window.constData());
    QVERIFY(shown);
    QWidget* start = control<QWidget>(shown, "Command1");
    QStringList tabbed{start->objectName()};
    // Qt's focus chain is circular, so the walk ends when it comes back to Command1.
    for (QWidget* next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            tabbed << next->objectName();
    QCOMPARE(tabbed, order);
}

// QTEST_MAIN creates a full application object, which these window tests need; the drill-run test
// uses the appless form.
QTEST_MAIN(FocusAndEnterTest)
#include "tst_focus_and_enter.moc"
