// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit5_bank.h"
#include "drills/unit5_window.h"
#include "recording_desktop.h"
#include "ui/layout.h"
#include "ui/window_registry.h"
#include "window_driver.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <set>

namespace {

// The two titles differ only in the spaces before the dashes, three here and four in refuseTitle,
// so an event recorded as "title|text" tells the end-of-run and capital-letter messages apart from
// the refusal.
const QString endTitle = QStringLiteral("Pronombres   ---   Unidad 5");
const QString refuseTitle = QStringLiteral("Pronombres    ---   Unidad 5");
const QString endText =
    QStringLiteral("El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\".");
const QString capitalText = QStringLiteral("¡Atención a las mayúsculas!");
const QString wrongText = QStringLiteral("No es correcto. Vuelva a probarlo.");

// Exercise 4/c's items in the bank, wherever the bank's sections put them.
const ItemRange exercise4c = rangeOf<GapItem>(Unit5Bank::sections, Unit5Bank::exercise4c);
// Kept as an int so it can be compared directly with QList sizes and counters; the loops below use
// it as a ceiling so a run that never ends cannot loop forever.
const int bankSize = int(unit5Bank.size());

} // namespace

// Each private slot is one QtTest case; the fixture supplies the window under test, the recording
// desktop and the helpers for finding and driving controls.
class Unit5WindowTest : public QObject, OneWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void opensReadyForAChoice();
    void wholeRunWithRightWrongAndSmallLetterAnswers();
    void typingAccentKeysAndEnter();
    void transcriptOnScreenAfterEveryAnswer();
    void switchingMidRunThenAFullRun();
    void checkingEdgeCases();
    void onTopToggle();
    void hoverTextsAndHelp();
    void salirClosesTheWindow();

private:
    // The bank row on screen, found by its base sentence and lead.
    int itemOnScreen() const;
    // Answers every remaining item of the run right; returns the items shown.
    QList<int> answerUntilTheEnd();
};

// QtTest calls this before every test slot, so each case starts from a freshly opened window with
// no exercise chosen.
void Unit5WindowTest::init()
{
    setUp();
    // Registered on its own under "zoa_prn1", so openUnderTest opens only this drill window.
    registerAlone<Unit5Window>("zoa_prn1");
    QVERIFY(openUnderTest("zoa_prn1"));
}

// Runs after every slot, so no window or recorded desktop event carries over into the next case.
void Unit5WindowTest::cleanup()
{
    tearDown();
}

// Scans the whole bank and returns the first row whose base sentence equals Label9 and whose lead
// plus one space equals Label6; a row with an empty lead matches a Label6 of " ". Returns -1 when
// no row matches, for example once a run has ended and the labels are empty.
int Unit5WindowTest::itemOnScreen() const
{
    for (int i = 0; i < int(unit5Bank.size()); ++i)
        if (unit5Bank[i].baseSentence == label("Label9")->text() &&
            unit5Bank[i].lead.toString() + u' ' == label("Label6")->text())
            return i;
    return -1;
}

QList<int> Unit5WindowTest::answerUntilTheEnd()
{
    QList<int> shown;
    // A disabled Comenzar means a run is in progress. The size check stops the loop after one more
    // item than the bank holds, in case the run never ends.
    while (button("Command1")->isEnabled() == false && shown.size() <= bankSize) {
        const int item = itemOnScreen();
        // An unrecognised screen ends the loop instead of indexing the bank with -1.
        if (item < 0)
            break;
        shown << item;
        // Gives the bank's own answer for the item shown, so every answer in the loop should be
        // accepted without a beep.
        typeText(answerBox(), unit5Bank[item].answer.toString());
        QTest::keyClick(answerBox(), Qt::Key_Return);
    }
    return shown;
}

// Each row gives a control's object name, its expected place in twips (converted to pixels by
// twips()) and its caption. Labels and text boxes filled only during a run are expected to be
// empty at open.
void Unit5WindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("placeInTwips");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Command1") << "Command1" << QRect(0, 0, 1455, 495) << "&Comenzar";
    QTest::newRow("Command4") << "Command4" << QRect(1440, 0, 1095, 495) << "&Ayuda";
    QTest::newRow("Command3") << "Command3" << QRect(2520, 0, 1095, 495) << "&Salir";
    QTest::newRow("Command5") << "Command5" << QRect(5280, 0, 735, 495) << "&3";
    QTest::newRow("Command6") << "Command6" << QRect(6000, 0, 735, 495) << "4/&a";
    QTest::newRow("Command7") << "Command7" << QRect(6720, 0, 735, 495) << "&4/b";
    QTest::newRow("Command8") << "Command8" << QRect(7440, 0, 735, 495) << "4/&c";
    QTest::newRow("Command9") << "Command9" << QRect(8160, 0, 735, 495) << "&7/a";
    QTest::newRow("Command10") << "Command10" << QRect(8880, 0, 735, 495) << "7/&b";
    QTest::newRow("Command11") << "Command11" << QRect(8520, 480, 1095, 495) << "3&+4+7";
    QTest::newRow("Command2") << "Command2" << QRect(4080, 5280, 1215, 495) << "Si&guiente";
    QTest::newRow("Label4") << "Label4" << QRect(3600, 120, 1575, 375) << "Ejercicios:";
    QTest::newRow("Label1") << "Label1" << QRect(120, 600, 855, 375) << "";
    QTest::newRow("Label2") << "Label2" << QRect(1080, 600, 6975, 375)
                            << "Complete con  el pronombre y la forma adecuada del verbo:";
    QTest::newRow("Text5") << "Text5" << QRect(240, 960, 9135, 3135) << "";
    QTest::newRow("Label8") << "Label8" << QRect(1440, 4200, 495, 495) << "";
    QTest::newRow("Label9") << "Label9" << QRect(2160, 4320, 5175, 375) << "";
    QTest::newRow("Label6") << "Label6" << QRect(120, 4800, 3135, 375) << "";
    QTest::newRow("Text2") << "Text2" << QRect(3240, 4800, 2295, 405) << "";
    QTest::newRow("Label7") << "Label7" << QRect(5520, 4800, 3855, 375) << "";
    QTest::newRow("Label3") << "Label3" << QRect(120, 5760, 9375, 735) << "";
}

void Unit5WindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, placeInTwips);
    QFETCH(QString, caption);
    auto* widget = window->findChild<QWidget*>(name);
    QVERIFY(widget);
    // Position and size must both match the twips rectangle after conversion.
    QCOMPARE(widget->geometry(), twips(placeInTwips.x(), placeInTwips.y(), placeInTwips.width(),
                                       placeInTwips.height()));
    // The caption is read according to the control's type; a widget of none of these types is
    // compared as an empty string.
    QString shown;
    if (auto* b = qobject_cast<QAbstractButton*>(widget))
        shown = b->text();
    else if (auto* l = qobject_cast<QLabel*>(widget))
        shown = l->text();
    else if (auto* e = qobject_cast<QLineEdit*>(widget))
        shown = e->text();
    else if (auto* t = qobject_cast<QPlainTextEdit*>(widget))
        shown = t->toPlainText();
    QCOMPARE(shown, caption);
}

// Checks the state right after opening: no exercise chosen, so Comenzar is disabled, Siguiente is
// hidden but already the default button, and every exercise button can be pressed.
void Unit5WindowTest::opensReadyForAChoice()
{
    QCOMPARE(window->metaObject()->className(), "Unit5Window");
    QCOMPARE(window->objectName(), QStringLiteral("zoa_prn1"));
    QCOMPARE(window->windowTitle(),
             QStringLiteral(
                 "        ZOArcicios gramaticales:   Pronombres personales   ---   Unidad  5"));
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("background"))->size(),
             twipsSize(9615, 6495));
    QVERIFY(!button("Command1")->isEnabled());
    QVERIFY(button("Command2")->isHidden());
    QVERIFY(button("Command2")->isDefault());
    QVERIFY(button("Command4")->isVisible());
    for (const char* name :
         {"Command5", "Command6", "Command7", "Command8", "Command9", "Command10", "Command11"})
        QVERIFY(button(name)->isEnabled());
    QVERIFY(control<QPlainTextEdit>(window, "Text5")->isReadOnly());
    // The answer box has a pink base and red bold 12-point text; the status label Label3 has a
    // dark grey background.
    QCOMPARE(answerBox()->palette().color(QPalette::Base), QColor(255, 192, 255));
    QCOMPARE(answerBox()->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(label("Label3")->palette().color(QPalette::Window), QColor(64, 64, 64));
    QVERIFY(answerBox()->font().bold());
    QCOMPARE(answerBox()->font().pointSizeF(), 12.0);
    QCOMPARE(button("Command5")->font().pointSizeF(), 13.5);

    // Comenzar is the first stop of the tab order, the answer box the next.
    button("Command1")->setEnabled(true);
    // The tab order is checked after Comenzar is enabled, since it is disabled at open.
    QCOMPARE(button("Command1")->nextInFocusChain(), answerBox());
}

// Walks exercise 4/c from choice to end. The scripted random values pick items: 0.0 takes the
// first of the fourteen; 0.5 over the thirteen left gives index 6, which is first + 7 once first
// has been taken out.
void Unit5WindowTest::wholeRunWithRightWrongAndSmallLetterAnswers()
{
    // Exercise 4/c: fourteen items, every answer opens its sentence.
    desktop->scriptRandom({0.0, 0.5, 0.99});
    QTest::mouseClick(button("Command8"), Qt::LeftButton);
    // Choosing an exercise names it in Label1, disables its own button and enables Comenzar.
    QCOMPARE(label("Label1")->text(), QStringLiteral("5/4/c."));
    QVERIFY(!button("Command8")->isEnabled());
    QVERIFY(button("Command1")->isEnabled());
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY(button("Command2")->isVisible() && button("Command2")->isEnabled());
    QVERIFY(!button("Command1")->isEnabled());
    QCOMPARE(itemOnScreen(), exercise4c.first); // r = 0 draws the first item of the range
    QCOMPARE(label("Label9")->text(), QStringLiteral("¿Dónde esperáis el taxi?"));
    // Label6 shows a single space here, because this item's lead is empty and the answer opens the
    // sentence.
    QCOMPARE(label("Label6")->text(), QStringLiteral(" "));
    QCOMPARE(label("Label7")->text(), QStringLiteral(" en la calle."));

    // Small first letter and a wrong one: the warning, then the refusal.
    typeText(answerBox(), QStringLiteral("lo esperamo"));
    QTest::keyClick(answerBox(), Qt::Key_Return);
    // A lowercase opening letter gives a beep and the capital-letter warning; since "esperamo" is
    // still wrong, a second beep and the refusal follow.
    QCOMPARE(desktop->events, QStringList({"beep", endTitle + "|" + capitalText, "beep",
                                           refuseTitle + "|" + wrongText}));
    QCOMPARE(desktop->messages.last().icon, Desktop::Icon::Exclamation);
    // After a refusal the box keeps the capitalised answer with the cursor at its end (11 is the
    // length of "Lo esperamo"), and the item stays on screen.
    QCOMPARE(answerBox()->text(), QStringLiteral("Lo esperamo"));
    QCOMPARE(answerBox()->cursorPosition(), 11);
    QCOMPARE(itemOnScreen(), exercise4c.first);

    // Small first letter only: corrected, warned, accepted.
    desktop->events.clear();
    // Leading, trailing and doubled spaces are tidied away before judging, as the transcript
    // shows.
    answerBox()->setText(QStringLiteral("  lo   esperamos "));
    // Clicking Siguiente judges the answer just as Return does.
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    QCOMPARE(desktop->events, QStringList({"beep", endTitle + "|" + capitalText}));
    // A transcript line is the lead (here " "), the answer and Label7's rest of the sentence,
    // followed by a space.
    QCOMPARE(transcript(), QStringLiteral(" Lo esperamos en la calle. "));
    QCOMPARE(itemOnScreen(), exercise4c.first + 7); // r = 0.5 over the 13 items left: the 7th
    QCOMPARE(answerBox()->text(), QString());

    desktop->events.clear();
    // The first item was answered by hand above, so it is counted here before the loop answers the
    // rest.
    QList<int> shown{exercise4c.first};
    shown << answerUntilTheEnd();
    QCOMPARE(shown.size(), 14);
    // Fourteen distinct rows whose lowest is first and highest is last show that no item was
    // repeated or skipped.
    QCOMPARE(std::set<int>(shown.begin(), shown.end()).size(), std::size_t(14));
    QCOMPARE(*std::min_element(shown.begin(), shown.end()), exercise4c.first);
    QCOMPARE(*std::max_element(shown.begin(), shown.end()), exercise4c.last);
    // Right answers cause no events; only the end-of-run message and its beep are recorded.
    QCOMPARE(desktop->events, QStringList({"beep", endTitle + "|" + endText}));

    // Ready again: same exercise, Siguiente disabled and no longer the default.
    QVERIFY(button("Command1")->isEnabled());
    // When the run ends, focus goes back to Comenzar, ready for a new run.
    QCOMPARE(window->focusWidget(), button("Command1"));
    QVERIFY(button("Command2")->isVisible() && !button("Command2")->isEnabled());
    QVERIFY(!button("Command2")->isDefault());
    QVERIFY(!button("Command8")->isEnabled());
    for (const char* name : {"Label6", "Label7", "Label8", "Label9"})
        QCOMPARE(label(name)->text(), QString());
    // The transcript is kept after the end. Two spaces follow the first sentence: its own trailing
    // space and the next item's lead of " ".
    QVERIFY(transcript().startsWith(QStringLiteral(" Lo esperamos en la calle.  ")));

    // Enter no longer judges; Comenzar runs the same exercise again, in full.
    desktop->events.clear();
    // Once the run has ended, Return judges nothing and records no event.
    typeText(answerBox(), QStringLiteral("x"));
    QTest::keyClick(answerBox(), Qt::Key_Return);
    QVERIFY(desktop->events.isEmpty());
    answerBox()->clear();
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // A new run clears the transcript and offers the full fourteen items again.
    QCOMPARE(transcript(), QString());
    QCOMPARE(answerUntilTheEnd().size(), 14);
}

// 9.5/12 over the twelve items of exercise 3 lands on index 9, which itemOnScreen shows is bank
// row 9.
void Unit5WindowTest::typingAccentKeysAndEnter()
{
    // Item 9 of exercise 3: "los miráis", typed on an English keyboard.
    desktop->scriptRandom({9.5 / 12});
    QTest::mouseClick(button("Command5"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(itemOnScreen(), 9);
    QTest::keyClicks(answerBox(), "los mir");
    // An unmodified apostrophe key puts "á" into the box, as the expected text shows, so an
    // English keyboard can type the accent.
    QTest::keyClick(answerBox(), Qt::Key_Apostrophe, Qt::NoModifier);
    QTest::keyClicks(answerBox(), "is");
    QCOMPARE(answerBox()->text(), QStringLiteral("los miráis"));
    QTest::keyClick(answerBox(), Qt::Key_Return);
    // A right answer records no events at all: no beep and no message.
    QVERIFY(desktop->events.isEmpty());
    QCOMPARE(transcript(), QStringLiteral("Vosotros también los miráis. "));
}

namespace {

// What the window shows of a widget now, as its last paints left it.
QImage shownOnScreen(QWidget* widget)
{
    // Grabs the widget's area from the screen through its top-level window, so the image is what
    // was last painted there, not a repaint. Converting to RGB32 lets it be compared with a fresh
    // grab() pixel by pixel.
    QWidget* window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Answers every item of the combined exercise and, after each answer, compares the transcript's
// viewport on screen with a repaint from scratch.
void Unit5WindowTest::transcriptOnScreenAfterEveryAnswer()
{
    // The sixty items of 3+4+7 in one run: the transcript fills its box and
    // scrolls. After every answer the box on screen must be what a paint of it
    // from scratch shows.
    auto* box = control<QPlainTextEdit>(window, "Text5");
    QWidget* view = box->viewport();
    desktop->scriptRandom({0.37, 0.81, 0.05, 0.66, 0.93, 0.21, 0.5});
    QTest::mouseClick(button("Command11"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // Events are processed before each screen grab so that pending paints have reached the window.
    QCoreApplication::processEvents();
    int answers = 0;
    while (!button("Command1")->isEnabled() && answers < bankSize) {
        const int item = itemOnScreen();
        QVERIFY(item >= 0);
        answer(unit5Bank[item].answer.toString());
        QCoreApplication::processEvents();
        ++answers;
        // grab() paints the viewport anew, so any part the screen failed to update would show up
        // as a difference.
        const QImage fresh = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(shownOnScreen(view) == fresh,
                 qPrintable(QStringLiteral("after answer %1").arg(answers)));
    }
    // Sixty answers in total, and enough text that the box must scroll.
    QCOMPARE(answers, 60);
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
    // A new run empties the box and writes from its start again.
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(transcript(), QString());
    const int item = itemOnScreen();
    answer(unit5Bank[item].answer.toString());
    QCoreApplication::processEvents();
    QVERIFY(transcript().contains(unit5Bank[item].answer.toString()));
    // After a restart, the box on screen must again match a fresh paint.
    QCOMPARE(shownOnScreen(view), view->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Switching exercises mid-run abandons the run. The new exercise still runs in full, whatever was
// answered before.
void Unit5WindowTest::switchingMidRunThenAFullRun()
{
    // Answer part of the combined exercise, then switch to exercise 3.
    desktop->scriptRandom({0.0, 0.0, 0.0});
    QTest::mouseClick(button("Command11"), Qt::LeftButton);
    QCOMPARE(label("Label1")->text(), QStringLiteral("3+4+7."));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // Three items of the combined run are answered right before switching.
    for (int i = 0; i < 3; ++i) {
        typeText(answerBox(), unit5Bank[itemOnScreen()].answer.toString());
        QTest::keyClick(answerBox(), Qt::Key_Return);
    }
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    // The abandoned exercise's button comes back, the new one is disabled, and the transcript and
    // sentence are cleared.
    QVERIFY(button("Command11")->isEnabled());
    QVERIFY(!button("Command6")->isEnabled());
    QCOMPARE(label("Label1")->text(), QStringLiteral("5/4/a."));
    QCOMPARE(transcript(), QString());
    QCOMPARE(label("Label9")->text(), QString());
    QVERIFY(button("Command1")->isEnabled());
    QVERIFY(button("Command2")->isVisible() && button("Command2")->isEnabled());

    // Items 0 to 2 were answered in the abandoned run: exercise 3 still runs in full.
    QTest::mouseClick(button("Command5"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // Exercise 3 has twelve items, all given even though rows 0 to 2 were answered in the
    // abandoned run.
    QCOMPARE(answerUntilTheEnd().size(), 12);
    QCOMPARE(desktop->events.last(), endTitle + "|" + endText);
}

void Unit5WindowTest::checkingEdgeCases()
{
    desktop->scriptRandom({0.0});
    QTest::mouseClick(button("Command8"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(itemOnScreen(), exercise4c.first);

    // Nothing typed where the answer opens the sentence: nothing happens.
    answerBox()->setText(QStringLiteral("   "));
    // A box holding only spaces is emptied and nothing is judged when the answer opens the
    // sentence.
    QTest::keyClick(answerBox(), Qt::Key_Return);
    QVERIFY(desktop->events.isEmpty());
    QCOMPARE(answerBox()->text(), QString());

    // A megabyte pasted is cut at the box's limit, tidied and refused.
    answerBox()->setText(QStringLiteral("lo  ").repeated(256 * 1024));
    // "lo  " repeated 262,144 times is 1,048,576 characters; the box keeps only its maxLength.
    QCOMPARE(answerBox()->text().size(), answerBox()->maxLength());
    QTest::keyClick(answerBox(), Qt::Key_Return);
    QCOMPARE(desktop->events.last(), refuseTitle + "|" + wrongText);
    // Even when cut, the answer is tidied (doubled spaces removed, first letter capitalised)
    // before it is refused.
    QVERIFY(!answerBox()->text().contains(QStringLiteral("  ")));
    QVERIFY(answerBox()->text().startsWith(QStringLiteral("Lo lo lo")));

    // A decomposed accent looks like the letter and counts as it; a missing one does not.
    desktop->events.clear();
    // Restarting on exercise 3 with 9.5/12 lands on item 9 again.
    desktop->scriptRandom({9.5 / 12});
    QTest::mouseClick(button("Command5"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(itemOnScreen(), 9);
    answerBox()->setText(QStringLiteral("los mirais"));
    QTest::keyClick(answerBox(), Qt::Key_Return);
    // Dropping the accent is refused with a beep.
    QCOMPARE(desktop->events, QStringList({"beep", refuseTitle + "|" + wrongText}));
    answerBox()->setText(QStringLiteral("los mira\u0301is"));
    QTest::keyClick(answerBox(), Qt::Key_Return);
    // "a" followed by a combining acute accent is accepted: the event count stays at two and the
    // transcript reads as in the typed-accent run.
    QCOMPARE(desktop->events.size(), 2);
    QCOMPARE(transcript(), QStringLiteral("Vosotros también los miráis. "));

    // Case counts where the lead comes first.
    QCOMPARE(itemOnScreen(), 0);
    // On item 0 the lead comes first, so a capitalised answer does not match and is refused, and
    // the item stays on screen.
    answerBox()->setText(QStringLiteral("La veo"));
    QTest::keyClick(answerBox(), Qt::Key_Return);
    QCOMPARE(desktop->events.last(), refuseTitle + "|" + wrongText);
    QCOMPARE(itemOnScreen(), 0);
}

// On&Top starts checked and the window topmost. Two triggers switch it off and on again, and the
// window's geometry is the same at the end.
void Unit5WindowTest::onTopToggle()
{
    auto* item = window->findChild<QAction*>(QStringLiteral("mnuOntop"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("On&Top"));
    QCOMPARE(window->findChild<QMenu*>(QStringLiteral("mnuOptions"))->title(),
             QStringLiteral("&Opciones"));
    QVERIFY(item->isChecked());
    QVERIFY(desktop->isTopmost(window));
    const QRect placed = window->geometry();
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!desktop->isTopmost(window));
    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(desktop->isTopmost(window));
    QCOMPARE(window->geometry(), placed);
}

void Unit5WindowTest::hoverTextsAndHelp()
{
    QLabel* status = label("Label3");
    // Label3 shows a hover text for each control; a disabled button still gets its explanation.
    QTest::mouseMove(button("Command1"), QPoint(5, 5)); // disabled, still explained
    QCOMPARE(status->text(), QStringLiteral("Para comenzar/recomenzar el ejercicio, pulse aquí."));
    // Controls with no text of their own, such as Label1 before an exercise is chosen, leave the
    // status line as it was.
    QTest::mouseMove(label("Label1"), QPoint(5, 5)); // no exercise chosen: unchanged
    QCOMPARE(status->text(), QStringLiteral("Para comenzar/recomenzar el ejercicio, pulse aquí."));
    QTest::mouseMove(button("Command10"), QPoint(5, 5));
    const QString description = QStringLiteral(
        "Unidad 5, ejercicio 7/b: Pronombres personales átonos, concurrencia de dos pronombres "
        "(me lo, te las; se la, etc.)");
    QCOMPARE(status->text(), description);
    QTest::mouseMove(label("Label4"), QPoint(5, 5)); // no text of its own: unchanged
    QCOMPARE(status->text(), description);
    // Moving over the bare background clears the status line.
    QTest::mouseMove(window->findChild<QWidget*>(QStringLiteral("background")), QPoint(600, 300));
    QCOMPARE(status->text(), QString());

    QTest::mouseClick(button("Command7"), Qt::LeftButton);
    // Once 4/b is chosen, Label1 carries that exercise's description.
    QTest::mouseMove(label("Label1"), QPoint(5, 5));
    QCOMPARE(status->text(),
             QStringLiteral("Unidad 5, ejercicio 4/b: Pronombres personales átonos, complemento "
                            "directo y complemento indirecto (me/nos, te/os; lo/la, los/las; "
                            "le/les)"));
    QTest::mouseMove(answerBox(), QPoint(5, 5));
    QCOMPARE(status->text(), QStringLiteral("Éste es el espacio donde debe entrar sus soluciones "
                                            "(el pronombre personal y el verbo)."));

    // Ayuda records exactly one information message. Its text has a Spanish part and, after a
    // blank line, a second part.
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    QCOMPARE(desktop->messages.size(), 1);
    const RecordingDesktop::Message help = desktop->messages.first();
    QCOMPARE(help.title, QStringLiteral("Ayuda"));
    QCOMPARE(help.icon, Desktop::Icon::Information);
    QVERIFY(help.text.startsWith(
        QStringLiteral("      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . ")));
    QVERIFY(help.text.contains(QStringLiteral("\"Siguiente\".  Para recibir")));
    QVERIFY(help.text.contains(
        QStringLiteral("en el menú principal.\r\n\r\n      A \"Comenzar\" gombra kattintva")));
    QVERIFY(help.text.endsWith(QStringLiteral("betûkre (hangsúly stb.) vonatkozó információkat.")));
}

void Unit5WindowTest::salirClosesTheWindow()
{
    // Salir hides the window and removes it from the registry at once.
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(WindowRegistry::find(QStringLiteral("zoa_prn1")), nullptr);
    // The object is deleted only later, so the check waits until the guarded pointer turns null.
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(Unit5WindowTest)
#include "tst_unit5_window.moc"
