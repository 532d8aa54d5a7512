// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/construction_window.h"
#include "construction/vocabulary.h"
#include "ui/picture_box.h"
#include "window_driver.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <set>
#include <vector>

namespace {

const QString impossibleText = QStringLiteral(
    "ZOA: Pronombres personales|Esto es imposible o carece de lógica. Cambie la persona del "
    "sujeto o del completmento indirecto.");
const QString endText = QStringLiteral(
    "ZOA|El ejercicio ha terminado. Si quiere recomenzarlo, pulse sobre \"Comenzar\".");
const QString wrongText =
    QStringLiteral("No es correcto. Pruébelo otra vez. ¡Atención a la ortografía!");

} // namespace

// Each slot runs against a freshly opened exercise window from init. The fixture it inherits
// supplies that window, the recording desktop and the helpers for buttons, labels and answers.
class ConstructionWindowTest : public QObject, OneWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadState();
    void optionsPerActivity_data();
    void optionsPerActivity();
    void wholeRunInEachActivity_data();
    void wholeRunInEachActivity();
    void capitalsForStatementsNotQuestions();
    void askAcceptsEveryQuestionWithItsMark();
    void answerStepNeverAcceptsTheQuestion();
    void aQuienQuestionLeavesNoSingularVerbBehind_data();
    void aQuienQuestionLeavesNoSingularVerbBehind();
    void impossibleCombinations();
    void solutionModelWordsAndHelp();
    void everyCombinationBuildsOrSaysImpossible();

private:
    // Looks up a radio button of the window under test by its object name.
    QRadioButton* option(const char* name) const { return control<QRadioButton>(window, name); }
    int setOnScreen() const
    {
        // The picture's resource number is the sentence set plus two, so resource 9 reads as set
        // 7. With nothing built the resource stays 0, as impossibleCombinations checks, which
        // would read here as -2.
        return control<PictureBox>(window, "Image1")->property("resource").toInt() - 2;
    }
    // Clicks the named options in the order given. Order matters, because choosing an activity
    // enables or disables other options.
    void choose(std::initializer_list<const char*> options);
    std::vector<int> setsOfOneRun();
    // The accepted sentence, as Solución shows it.
    QString solution();
};

// Only the exercise window is registered, under its own name. It is then opened as the main menu
// opens it, so every slot starts idle with the default options that loadState checks.
void ConstructionWindowTest::init()
{
    setUp();
    registerAlone<ConstructionWindow>("zoa_prn3");
    QVERIFY(openUnderTest("zoa_prn3"));
    // As the main menu opens it: the exercise chosen.
    qobject_cast<ConstructionWindow*>(window)->openForExercise();
}

void ConstructionWindowTest::cleanup()
{
    tearDown();
}

void ConstructionWindowTest::choose(std::initializer_list<const char*> options)
{
    for (const char* name : options)
        chooseOption(window, name);
}

QString ConstructionWindowTest::solution()
{
    // Clicking Solución shows the solution lines, so each call also leaves them on screen until a
    // key is typed in the answer box.
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    return label("Label3")->text();
}

void ConstructionWindowTest::loadState()
{
    // The defaults: making sentences, the Option3D8 subject and D3, with the answer box, Solución
    // and Command7 hidden and the window kept on top.
    QCOMPARE(
        window->windowTitle(),
        QStringLiteral("Z O A  ---  Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)"));
    QVERIFY(option("Option3D1")->isChecked());
    QVERIFY(option("Option3D8")->isChecked());
    QVERIFY(option("D3")->isChecked());
    QVERIFY(answerBox()->isHidden());
    QVERIFY(button("Command7")->isHidden() && button("Command1")->isHidden());
    QVERIFY(button("Command7")->isDefault());
    QVERIFY(window->findChild<QAction*>(QStringLiteral("mnuOntop"))->isChecked());
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnuOntop"))->text(),
             QStringLiteral("&OnTop"));
    QVERIFY(desktop->isTopmost(window));
    QCOMPARE(label("Label2")->text(), QStringLiteral(". / ?"));
    // The waiters serve in the plural, and a run asks every set, once each.
    desktop->scriptRandom({0.95});
    desktop->seedRandom(20261213);
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QCOMPARE(setOnScreen(), 7);
    QVERIFY(solution().contains(u" sirven "));
    // setsOfOneRun returns an empty list on any repeat, so a size equal to sentenceSetCount means
    // each set came exactly once.
    QCOMPARE(int(setsOfOneRun().size()), sentenceSetCount);
}

// Answers every item of the run on screen, as Solución shows it; the sets
// that came, in the order they came.
std::vector<int> ConstructionWindowTest::setsOfOneRun()
{
    std::vector<int> sets;
    // The answer box hides when the run is over, which ends the loop.
    while (answerBox()->isVisible()) {
        sets.push_back(setOnScreen());
        answer(solution());
        // Guards against a run that never ends: after sentenceSetCount + 1 items the loop stops
        // instead of hanging the test.
        if (int(sets.size()) > sentenceSetCount)
            break;
    }
    std::set<int> distinct(sets.begin(), sets.end());
    // A repeated set returns an empty list, so a caller comparing sizes fails rather than passing
    // on a run that asked a set twice.
    if (distinct.size() != sets.size())
        return {};
    return sets;
}

void ConstructionWindowTest::optionsPerActivity_data()
{
    QTest::addColumn<QString>("activity");
    // Per option, in the order 4 5 10 / 6 7 8 9 / D1 D2 D3 D4: e = enabled, c = checked too, - =
    // disabled.
    QTest::addColumn<QString>("states");
    // Making sentences disables Option3D4, Option3D5 and Option3D10, leaves the four subject
    // options enabled and keeps D3 checked.
    QTest::newRow("make sentences") << "Option3D1"
                                    << "--- eeee eece";
    // Asking checks Option3D4, disables Option3D6 and checks Option3D8.
    QTest::newRow("ask") << "Option3D2"
                         << "cee -cee eece";
    // Answering checks both Option3D4 and Option3D6, and disables Option3D7 and Option3D9.
    QTest::newRow("answer") << "Option3D3"
                            << "cee c-e- eece";
}

void ConstructionWindowTest::optionsPerActivity()
{
    QFETCH(QString, activity);
    QFETCH(QString, states);
    // Passing through all three activities first means the activity under test is always chosen
    // right after Option3D1, whatever state the window was in.
    choose({"Option3D3", "Option3D2", "Option3D1"}); // from any state
    choose({activity.toLatin1().constData()});
    const char* names[] = {"Option3D4", "Option3D5", "Option3D10", "Option3D6",
                           "Option3D7", "Option3D8", "Option3D9",  "D1",
                           "D2",        "D3",        "D4"};
    // Spaces in the row are only for reading. Once they are removed, index i lines up with
    // names[i]: eleven characters for eleven options.
    const QString flat = QString(states).remove(u' ');
    for (int i = 0; i < 11; ++i) {
        QRadioButton* o = option(names[i]);
        // Both 'e' and 'c' mean enabled; only '-' disables.
        QCOMPARE(o->isEnabled(), flat[i] != u'-');
        // For 'e' the checked state is left unchecked, since either state may hold.
        if (flat[i] == u'c')
            QVERIFY2(o->isChecked(), names[i]);
        else if (flat[i] == u'-')
            QVERIFY2(!o->isChecked(), names[i]);
    }
    // Choosing an activity leaves the window idle.
    QVERIFY(answerBox()->isHidden());
    // No message box and no beep was recorded.
    QCOMPARE(desktop->messages.size(), 0);
}

void ConstructionWindowTest::wholeRunInEachActivity_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("question");
    // The question column is true only for the answer activity, the one that shows a question in
    // Label7.
    QTest::newRow("make, 3/33, D3") << QStringList{"Option3D1", "Option3D8", "D3"} << false;
    QTest::newRow("make, usted, D1") << QStringList{"Option3D1", "Option3D9", "D1"} << false;
    QTest::newRow("ask, general, 2/22, D1") << QStringList{"Option3D2", "D1"} << false;
    QTest::newRow("ask, partial II, usted, D3")
        << QStringList{"Option3D2", "Option3D10", "Option3D9", "D3"} << false;
    QTest::newRow("answer, general, 3/33, D4")
        << QStringList{"Option3D3", "Option3D8", "D4"} << true;
    QTest::newRow("answer, partial II, 1/11, D2")
        << QStringList{"Option3D3", "Option3D10", "D2"} << true;
}

void ConstructionWindowTest::wholeRunInEachActivity()
{
    QFETCH(QStringList, options);
    QFETCH(bool, question);
    for (const QString& name : options)
        choose({name.toLatin1().constData()});
    // Scripted draws for the items of the run. Whatever sets they pick, the loop below requires a
    // set never seen before at every item.
    desktop->scriptRandom({0.9, 0.3, 0.6, 0.1, 0.8, 0.45, 0.2, 0.7, 0.55, 0.05, 0.95, 0.35});
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    std::set<int> sets;
    for (int item = 0; item < 8; ++item) {
        // On failure the recorded desktop events are printed, to show what the window said instead
        // of asking.
        QVERIFY2(answerBox()->isVisible(), qPrintable(desktop->events.join(u'\n')));
        // insert reports false for a set already asked, which fails the check.
        QVERIFY(sets.insert(setOnScreen()).second);
        QCOMPARE(label("Label7")->isVisible(), question);
        if (question)
            QVERIFY(label("Label7")->text().startsWith(u'¿'));
        const QString right = solution();
        QVERIFY(!right.isEmpty());
        // answer(solution()) types the text Solución shows, so every item must accept its own
        // solution.
        answer(right);
        // No refusal shown.
        QVERIFY(label("Label4")->isHidden() || label("Label4")->text().isEmpty());
    }
    QCOMPARE(int(sets.size()), 8);
    // Right answers raise no events. The whole run therefore leaves only the closing beep and the
    // end message.
    QCOMPARE(desktop->events, QStringList({"beep", endText}));
    QCOMPARE(desktop->messages.last().icon, Desktop::Icon::None);
    QVERIFY(answerBox()->isHidden());
    QVERIFY(button("Command7")->isHidden());
    // Every set is unasked again: the next run asks all eight.
    desktop->seedRandom(20261213);
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QCOMPARE(int(setsOfOneRun().size()), sentenceSetCount);
}

void ConstructionWindowTest::capitalsForStatementsNotQuestions()
{
    // Make sentences, 3/33, D3, set 0.
    desktop->scriptRandom({0.0});
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QCOMPARE(setOnScreen(), 0);
    // A lowercase start, a doubled inner space and spaces at both ends.
    answer(QStringLiteral("  el jefe  da unas flores a la secretaria. "));
    // A statement with these faults is corrected rather than refused. The window beeps, trims the
    // text, collapses the spaces and capitalises the first letter. Set 0 stays on screen and no
    // refusal shows.
    QCOMPARE(desktop->events, QStringList{"beep"});
    QCOMPARE(answerBox()->text(), QStringLiteral("El jefe da unas flores a la secretaria."));
    QVERIFY(label("Label4")->isHidden());
    // Return submits the corrected text, and the run moves on to another set.
    QTest::keyClick(answerBox(), Qt::Key_Return);
    QVERIFY(setOnScreen() != 0);
    QCOMPARE(desktop->events, QStringList{"beep"});

    // An empty box is never right.
    answer(QString());
    // The empty answer adds a second event to the beep already recorded, and it shows the refusal.
    QCOMPARE(desktop->events.size(), 2);
    QVERIFY(label("Label4")->isVisible());
    QCOMPARE(label("Label4")->text(), wrongText);
    // A key press hides the solution lines.
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY(label("Label3")->isVisible());
    // Typing any key in the answer box hides the solution lines that Solución showed.
    QTest::keyClick(answerBox(), Qt::Key_A);
    QVERIFY(label("Label3")->isHidden());

    // Ask, general, 2/22, D1, set 0: questions are judged as typed.
    choose({"Option3D2", "D1"});
    desktop->scriptRandom({0.0});
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    // Cleared so that only the events of the next answer are compared.
    desktop->events.clear();
    // A question is not corrected. A lowercase start and "unas" for "las" earn a beep and the
    // refusal, and set 0 stays.
    answer(QStringLiteral("¿me das unas flores?"));
    QCOMPARE(desktop->events, QStringList{"beep"});
    QVERIFY(label("Label4")->isVisible());
    QCOMPARE(setOnScreen(), 0);
    answer(QStringLiteral("¿Me das las flores?"));
    QVERIFY(setOnScreen() != 0);
}

void ConstructionWindowTest::askAcceptsEveryQuestionWithItsMark()
{
    // Ask, general, 3/33, D3, set 0: all three questions, each with its "¿".
    choose({"Option3D2", "Option3D8", "D3"});
    // Three accepted forms for set 0. Each is tried in a new run, so that set 0 is the item on
    // screen.
    for (const QString& question : {QStringLiteral("¿Le da el jefe unas flores a la secretaria?"),
                                    QStringLiteral("¿Da el jefe unas flores a la secretaria?"),
                                    QStringLiteral("¿Le da el jefe las flores a la secretaria?")}) {
        desktop->scriptRandom({0.0});
        QTest::mouseClick(option("Option3D4"), Qt::LeftButton, {}, QPoint(8, 10));
        // Leaving Option3D4 and choosing it again resets the window. Comenzar then starts a new
        // run at the scripted set 0 instead of continuing the last one.
        choose({"Option3D5", "Option3D4"}); // a reset: a new run
        QTest::mouseClick(button("Command6"), Qt::LeftButton);
        QCOMPARE(setOnScreen(), 0);
        desktop->events.clear();
        answer(question);
        // An accepted question raises no beep and no message; the question is shown if this fails.
        QVERIFY2(desktop->events.isEmpty(), qPrintable(question));
        QVERIFY(setOnScreen() != 0);
    }
}

void ConstructionWindowTest::aQuienQuestionLeavesNoSingularVerbBehind_data()
{
    QTest::addColumn<bool>("throughTheModel");
    QTest::newRow("Comenzar again in the middle of a run") << false;
    QTest::newRow("Modelo, then Comenzar") << true;
}

// "¿Quién ...?" about the waiters asks about one of them ("sirve"); the next
// question about them, with another word, is plural again ("sirven").
void ConstructionWindowTest::aQuienQuestionLeavesNoSingularVerbBehind()
{
    QFETCH(bool, throughTheModel);
    choose({"Option3D2", "Option3D10", "Option3D8", "D3"});
    // The first draw picks set 7 (0.95 × 8 = 7.6); the second picks the question word.
    desktop->scriptRandom({0.95, 0.5}); // set 7, "Quién"
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QCOMPARE(setOnScreen(), 7);
    QCOMPARE(label("Label11")->text(), QStringLiteral("¿Quién?"));
    // The singular verb "sirve" goes with "Quién".
    QCOMPARE(solution(), QStringLiteral("¿Quién les sirve el vino a los clientes?"));

    if (throughTheModel) {
        desktop->scriptRandom({0.1}); // the model of set 0, with "Qué"
        // Modelo uses one scripted draw for its word and shows set 0 as the model.
        QTest::mouseClick(button("Command16"), Qt::LeftButton);
        desktop->scriptRandom({0.95, 0.1}); // a new run: set 7, "Qué"
    } else {
        // Comenzar mid-run restarts: the set draw is not scripted again, and set 7 comes back with
        // the new word.
        desktop->scriptRandom({0.1}); // the same set 7, with "Qué"
    }
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QCOMPARE(setOnScreen(), 7);
    QCOMPARE(label("Label11")->text(), QStringLiteral("¿Qué?"));
    // The plural "sirven" is back. Nothing of the singular "Quién" form is left in the new
    // question.
    QCOMPARE(solution(), QStringLiteral("¿Qué les sirven los camareros a los clientes?"));
    desktop->events.clear();
    answer(QStringLiteral("¿Qué les sirven los camareros a los clientes?"));
    QVERIFY(desktop->events.isEmpty());
    // The plural question is accepted, and the run moves past set 7.
    QVERIFY(setOnScreen() != 7);
}

void ConstructionWindowTest::answerStepNeverAcceptsTheQuestion()
{
    // Answer, partial II, 1/11, D3, "Qué" on set 0: the question offers
    // "Qué das a la secretaria?" as a form, which is no answer.
    choose({"Option3D3", "Option3D10", "D3"});
    // Set 0, then the draw for the "Qué" word.
    desktop->scriptRandom({0.0, 0.1});
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QCOMPARE(label("Label11")->text(), QString()); // the word is shown only when asking
    QCOMPARE(label("Label7")->text(), QStringLiteral("¿Qué le das a la secretaria?"));
    // The question form, without its "¿" and pronoun, is refused with a beep and the refusal, and
    // set 0 stays.
    answer(QStringLiteral("Qué das a la secretaria?"));
    QCOMPARE(desktop->events, QStringList{"beep"});
    QVERIFY(label("Label4")->isVisible());
    // A true answer is accepted and moves the run on.
    answer(QStringLiteral("Le doy unas flores."));
    QVERIFY(setOnScreen() != 0);
}

void ConstructionWindowTest::impossibleCombinations()
{
    // Make sentences with yo and me: one message, nothing built, idle.
    choose({"Option3D6", "D1"});
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    // Exactly one message, and no beep before it.
    QCOMPARE(desktop->events, QStringList{impossibleText});
    QCOMPARE(desktop->messages.last().icon, Desktop::Icon::Exclamation);
    QVERIFY(answerBox()->isHidden());
    // A raw resource of 0 means no picture was set, because no set was drawn.
    QCOMPARE(control<PictureBox>(window, "Image1")->property("resource").toInt(), 0);

    // Answering, partial I, 1/11, D1: the question and the answer are both impossible.
    desktop->events.clear();
    choose({"Option3D3", "Option3D5", "D1"});
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    // One message for the impossible question and one for the impossible answer.
    QCOMPARE(desktop->events, QStringList({impossibleText, impossibleText}));
    QVERIFY(label("Label7")->isHidden());
    // The question, the Frame3D5 frame and the answer box all stay hidden.
    QVERIFY(control<QWidget>(window, "Frame3D5")->isHidden());
    QVERIFY(answerBox()->isHidden());

    // Answering, partial II, 1/11, D1 with "Quién": no rule builds anything,
    // which is as impossible as the rest.
    desktop->events.clear();
    // Only the type changes. The activity, Option3D5's predecessors and D1 carry over from the
    // case above.
    choose({"Option3D10"});
    // Set 0, and 0.5 for the "Quién" word.
    desktop->scriptRandom({0.0, 0.5});
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QCOMPARE(desktop->events, QStringList{impossibleText});
    QVERIFY(answerBox()->isHidden());
    QVERIFY(label("Label7")->isHidden());

    // Modelo clicked with persons that make no sense together, no run going
    // on: after the box, the keys are on Comenzar, for the learner who
    // changes a person and starts again.
    QCoreApplication::processEvents(); // the last action over
    desktop->events.clear();
    choose({"Option3D1", "Option3D6", "D1"});
    QTest::mouseClick(button("Command16"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(desktop->events, QStringList{impossibleText});
    // Focus reaches Comenzar only after the box closes, so it is polled for up to patienceMs.
    QTRY_COMPARE_WITH_TIMEOUT(window->focusWidget(), button("Command6"), patienceMs);
}

void ConstructionWindowTest::solutionModelWordsAndHelp()
{
    // Answer, general, 3/33, D3, set 3: the edge case of the workbook.
    choose({"Option3D3", "Option3D8", "D3"});
    // 3.5 / 8 × 8 = 3.5, so set 3.
    desktop->scriptRandom({3.5 / 8});
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QCOMPARE(setOnScreen(), 3);
    QCOMPARE(label("Label7")->text(), QStringLiteral("¿Le vende el camarero el coche al médico?"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // Two solution lines: the short form with pronouns in Label3 and the full sentence in Label10.
    QCOMPARE(label("Label3")->text(), QStringLiteral("Sí, se lo vende."));
    QCOMPARE(label("Label10")->text(), QStringLiteral("Sí, le vende el coche al médico."));
    QVERIFY(label("Label3")->isVisible() && label("Label10")->isVisible());
    // A third form, shown in neither label, is accepted as well.
    answer(QStringLiteral("Sí, le vende el coche."));
    QVERIFY(setOnScreen() != 3);

    // Words of the set on screen.
    const int set = setOnScreen();
    QTest::mouseClick(control<PictureBox>(window, "Image1"), Qt::LeftButton);
    QCOMPARE(desktop->messages.last().title, QStringLiteral("Palabras"));
    // The words follow a CR LF and a nine-space indent. They come from the vocabulary row of that
    // set.
    QCOMPARE(desktop->messages.last().text, QStringLiteral("Las palabras de la oración son:\r\n") +
                                                QString(9, u' ') +
                                                Vocabulary::words().rowWords[set]);

    // Modelo mid-run: set 0 as the model, and the next run is a full one.
    QTest::mouseClick(button("Command16"), Qt::LeftButton);
    QCOMPARE(setOnScreen(), 0);
    QCOMPARE(label("Label7")->text(), QStringLiteral("¿Le da el jefe las flores a la secretaria?"));
    QCOMPARE(answerBox()->text(), QStringLiteral("Sí, se las da."));
    QCOMPARE(label("Label10")->text(), QStringLiteral("Sí, le da unas flores."));
    QVERIFY(label("Label10")->isVisible());
    QVERIFY(button("Command7")->isHidden() && button("Command1")->isHidden());
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    int answered = 0;
    // Capped at ten answers, so a run that never ends fails the count instead of looping forever.
    while (answerBox()->isVisible() && answered < 10) {
        answer(solution());
        ++answered;
    }
    // Eight answers: after the model the run asks all its sets, and the last event is the end
    // message.
    QCOMPARE(answered, 8);
    QCOMPARE(desktop->events.last(), endText);

    // Ayuda. The help text is checked at its Spanish start, at the passage where the Hungarian
    // part begins, and at its end.
    QTest::mouseClick(button("Command15"), Qt::LeftButton);
    const QString help = desktop->messages.last().text;
    QVERIFY(
        help.startsWith(QStringLiteral("      Para comenzar el ejercicio, pulse sobre el botón "
                                       "\"Comenzar\" . Ponga su solución (en la casilla blanca)")));
    QVERIFY(
        help.contains(QStringLiteral("en el menú principal.\r\n\r\n      A \"Comenzar\" gombra")));
    QVERIFY(help.contains(QStringLiteral("az üres mezõbe")));
    QVERIFY(help.endsWith(QStringLiteral("vonatkozó információkat.")));
}

void ConstructionWindowTest::everyCombinationBuildsOrSaysImpossible()
{
    // Every activity, type, subject and D option is tried, with each set and three word draws.
    const char* activities[] = {"Option3D1", "Option3D2", "Option3D3"};
    const char* types[] = {"Option3D4", "Option3D5", "Option3D10"};
    const char* subjects[] = {"Option3D6", "Option3D7", "Option3D8", "Option3D9"};
    const char* persons[] = {"D1", "D2", "D3", "D4"};
    int built = 0;
    int impossible = 0;
    for (const char* activity : activities) {
        for (const char* type : types) {
            for (const char* subject : subjects) {
                for (const char* person : persons) {
                    choose({activity});
                    // Making sentences disables the type options. The first type then runs once
                    // without choosing, and the other two are skipped so the same cases are not
                    // repeated.
                    if (option(type)->isEnabled())
                        choose({type});
                    else if (type != types[0])
                        continue; // making sentences asks no question
                    // Subjects the activity disables cannot be chosen, so they are skipped.
                    if (!option(subject)->isEnabled())
                        continue;
                    choose({subject, person});
                    for (int set = 0; set < sentenceSetCount; ++set) {
                        for (const double word : {0.1, 0.5, 0.9}) {
                            const QString combination = QStringLiteral("%1 %2 %3 %4 set %5 word %6")
                                                            .arg(activity, type, subject, person)
                                                            .arg(set)
                                                            .arg(word);
                            desktop->events.clear();
                            // Draws left over by an impossible combination would otherwise shift
                            // the script of the next case.
                            desktop->clearRandomScript();
                            // The draw falls in the middle of the set's eighth. For set 2: 2.5 / 8
                            // = 0.3125, and × 8 = 2.5 lands in set 2.
                            desktop->scriptRandom({(set + 0.5) / 8, word});
                            // Choosing another D option and then the chosen one again leaves the
                            // window idle, so Comenzar starts a fresh run at the scripted set. For
                            // D1 the detour is through D2.
                            choose({person == persons[0] ? "D2" : "D1", person}); // idle again
                            QTest::mouseClick(button("Command6"), Qt::LeftButton);
                            // Any event at Comenzar must be the impossible message, with nothing
                            // built.
                            if (!desktop->events.isEmpty()) {
                                QVERIFY2(desktop->events.last() == impossibleText,
                                         qPrintable(combination));
                                QVERIFY2(answerBox()->isHidden(), qPrintable(combination));
                                ++impossible;
                                continue;
                            }
                            // A built item must show the scripted set and accept its own solution
                            // silently.
                            QCOMPARE(setOnScreen(), set);
                            answer(solution());
                            QVERIFY2(desktop->events.isEmpty(), qPrintable(combination));
                            QVERIFY2(setOnScreen() != set, qPrintable(combination));
                            ++built;
                        }
                    }
                }
            }
        }
    }
    // Both counts must be large, so that the loops really exercised both outcomes.
    QVERIFY(built > 1000);
    QVERIFY(impossible > 100);
}

QTEST_MAIN(ConstructionWindowTest)
#include "tst_construction_window.moc"
