// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise_sizes.h"
#include "recording_desktop.h"
#include "transformation/transformation_bank.h"
#include "transformation/transformation_exercises.h"
#include "transformation/transformation_window.h"
#include "ui/picture_box.h"
#include "window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <set>

namespace {

// The desktop records each message as its title and text joined by "|". Refusals carry a title
// with one more blank before the dashes than the run's other messages, so each expected event is
// built on its own title.
const QString runTitle = QStringLiteral("Pronombres   ---   Unidades 5 - 10");
const QString refuseTitle = QStringLiteral("Pronombres    ---   Unidades 5 - 10");
// The event that follows the beep when an answer is right except for a small first letter. The
// answer is still accepted.
const QString capitalWarning = runTitle + QStringLiteral("|¡Atención a las mayúsculas!");
const QString refusal = refuseTitle + QStringLiteral("|No es correcto. Vuelva a probarlo.");
// The event that closes a run. It is checked as the last recorded event once every item of an
// exercise has been answered.
const QString endMessage =
    runTitle +
    QStringLiteral(
        "|El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\".");

} // namespace

// The fixture opens the transformation window anew before each test function through init and
// closes it in cleanup, so no run, message or chosen exercise carries over between tests or data
// rows.
class TransformationWindowTest : public QObject, OneWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void bankEmptiness_data();
    void bankEmptiness();
    void checkingWithBothAnswersAndCapitals_data();
    void checkingWithBothAnswersAndCapitals();
    void modelAndSolution_data();
    void modelAndSolution();
    void wholeRunWithPictures_data();
    void wholeRunWithPictures();
    void hoverConditions();
    void exerciseChoiceAndHelp();

private:
    // Reads the "resource" property of Image1. wholeRunWithPictures treats 0 as no picture, both
    // for cleared items and after a run ends.
    int pictureShown() const
    {
        return control<PictureBox>(window, "Image1")->property("resource").toInt();
    }
    int itemOnScreen() const;
    // Chooses the exercise and starts a run whose first item is `item`.
    void startAt(const char* exercise, int first, int last, int item);
};

void TransformationWindowTest::init()
{
    setUp();
    registerAlone<TransformationWindow>("zoa_prn2");
    QVERIFY(openUnderTest("zoa_prn2"));
}

void TransformationWindowTest::cleanup()
{
    tearDown();
}

// Returns the index of the first bank row whose base sentence equals Label9's text, or -1 when
// none does. Rows sharing a base sentence would resolve to the lowest index.
int TransformationWindowTest::itemOnScreen() const
{
    for (int i = 0; i < int(transformationBank.size()); ++i)
        if (transformationBank[i].baseSentence == label("Label9")->text())
            return i;
    return -1;
}

void TransformationWindowTest::startAt(const char* exercise, int first, int last, int item)
{
    // The scripted value lies in the middle of the item's share of the unit range: with n = last -
    // first + 1 items it is (item - first + 0.5) / n. For example, first 0, last 14, item 2 gives
    // 2.5 / 15, a sixth. Callers confirm the item actually shown with itemOnScreen.
    desktop->scriptRandom({(item - first + 0.5) / (last - first + 1)});
    QTest::mouseClick(button(exercise), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // Comenzar may already record the model message. Clearing both lists here leaves only what the
    // answer itself causes for the later comparisons.
    desktop->events.clear();
    desktop->messages.clear();
}

void TransformationWindowTest::bankEmptiness_data()
{
    QTest::addColumn<int>("item");
    // Rows 0 to 71, which covers every range used below; the last range, 11/12, runs from 57 to
    // 71.
    for (int i = 0; i < 72; ++i)
        QTest::newRow(QByteArray::number(i)) << i;
}

void TransformationWindowTest::bankEmptiness()
{
    QFETCH(int, item);
    const TransformationItem& row = transformationBank[item];
    QVERIFY(!row.baseSentence.isEmpty());
    QVERIFY(!row.answer.isEmpty());
    // Exactly these items accept a single answer and must have no alternative. Every other item
    // must have one.
    const bool oneAnswer = (item >= 15 && item <= 39) || item == 48 || item == 53 || item == 54;
    QCOMPARE(row.altAnswer.isEmpty(), oneAnswer);
    // A cue appears for items 0 to 25 and 35 to 39 only. The test checks both ways, so a cue on
    // any other item fails as well.
    const bool hasCue = item <= 25 || (item >= 35 && item <= 39);
    QCOMPARE(!row.cue.isEmpty(), hasCue);
}

void TransformationWindowTest::checkingWithBothAnswersAndCapitals_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("events");
    // The box column is the answer box's text after the answer. It is empty when an accepted
    // answer clears it or when a blank entry is cleared without judgement.
    QTest::addColumn<QString>("transcriptAfter"); // empty: refused or not judged, item stays
    QTest::addColumn<QString>("boxAfter");

    // Extra blanks are removed and the first letter is capitalised. The answer is still accepted,
    // after a beep and the capital warning, and the transcript gains the tidied sentence after a
    // blank.
    QTest::newRow("small letter, blanks tidied")
        << "Command5" << 0 << 14 << 0 << "  estamos  estudiándolo. "
        << QStringList{"beep", capitalWarning} << " Estamos estudiándolo."
        << "";
    // The alternative answer is accepted with no beep and no message.
    QTest::newRow("second answer") << "Command5" << 0 << 14 << 0 << "Lo estamos estudiando."
                                   << QStringList{} << " Lo estamos estudiando."
                                   << "";
    // A refusal keeps the typed text in the box unchanged and the item on screen.
    QTest::newRow("accent missing") << "Command5" << 0 << 14 << 0 << "Estamos estudiandolo."
                                    << QStringList{"beep", refusal} << ""
                                    << "Estamos estudiandolo.";
    QTest::newRow("full stop missing") << "Command5" << 0 << 14 << 0 << "Estamos estudiándolo"
                                       << QStringList{"beep", refusal} << ""
                                       << "Estamos estudiándolo";
    QTest::newRow("small letter after the opening mark")
        << "Command5" << 0 << 14 << 2 << "¿vais a escribirnos?"
        << QStringList{"beep", capitalWarning} << " ¿Vais a escribirnos?"
        << "";
    // A lone opening mark is neither judged nor accepted. Its surrounding blanks are trimmed, so
    // the box keeps only the mark.
    QTest::newRow("opening mark alone is not judged")
        << "Command5" << 0 << 14 << 2 << " ¿ " << QStringList{} << ""
        << "¿";
    // Blanks alone are cleared from the box without a beep or a message.
    QTest::newRow("blank box is not judged")
        << "Command5" << 0 << 14 << 2 << "   " << QStringList{} << ""
        << "";
    // Item 49 accepts both the masculine and the feminine reflexive form.
    QTest::newRow("masculine reflexive")
        << "Command10" << 48 << 56 << 49 << "¿Con ella? No. Hablo conmigo mismo." << QStringList{}
        << " ¿Con ella? No. Hablo conmigo mismo."
        << "";
    QTest::newRow("feminine reflexive")
        << "Command10" << 48 << 56 << 49 << "¿Con ella? No. Hablo conmigo misma." << QStringList{}
        << " ¿Con ella? No. Hablo conmigo misma."
        << "";
    QTest::newRow("usted form") << "Command10" << 48 << 56 << 56
                                << "¿Con usted? No. Está enfadada consigo misma." << QStringList{}
                                << " ¿Con usted? No. Está enfadada consigo misma."
                                << "";
    // For item 56 only the feminine form is accepted, so this entry is refused.
    QTest::newRow("masculine where only feminine fits")
        << "Command10" << 48 << 56 << 56 << "¿Contigo? No. Está enfadada consigo mismo."
        << QStringList{"beep", refusal} << ""
        << "¿Contigo? No. Está enfadada consigo mismo.";
}

void TransformationWindowTest::checkingWithBothAnswersAndCapitals()
{
    QFETCH(QString, exercise);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QStringList, events);
    QFETCH(QString, transcriptAfter);
    QFETCH(QString, boxAfter);
    // The column holds a QString, but button takes a narrow string, hence the conversion.
    startAt(exercise.toLatin1(), first, last, item);
    QCOMPARE(itemOnScreen(), item);
    answer(typed);
    QCOMPARE(desktop->events, events);
    QCOMPARE(transcript(), transcriptAfter);
    QCOMPARE(answerBox()->text(), boxAfter);
    // The item stays on screen exactly when nothing was added to the transcript. This covers
    // refusals and unjudged entries alike.
    QCOMPARE(itemOnScreen() == item, transcriptAfter.isEmpty());
}

void TransformationWindowTest::modelAndSolution_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("solution");
    // The model is the cue (empty for 10/10), blanks, the base sentence, a blank line written with
    // CR LF pairs, and then the answers joined by " / ". The solution is the answers part alone.
    QTest::newRow("9/11") << "Command5" << 0 << 14
                          << "estar          Estudiamos el español.\r\n\r\nEstamos estudiándolo. / "
                             "Lo estamos estudiando."
                          << "Estamos estudiándolo. / Lo estamos estudiando.";
    QTest::newRow("5/8") << "Command6" << 15 << 25
                         << "!! director     Los periodistas buscan al director.\r\n\r\nAl "
                            "director lo buscan los periodistas."
                         << "Al director lo buscan los periodistas.";
    QTest::newRow("10/7") << "Command7" << 26 << 34
                          << "(2)     ¿A quién buscas?\r\n\r\nTe busco a ti."
                          << "Te busco a ti.";
    QTest::newRow("10/8") << "Command8" << 35 << 39
                          << "yo / él     ¿Te escribe tu hermana?\r\n\r\nA mí sí me escribe, pero "
                             "a él no."
                          << "A mí sí me escribe, pero a él no.";
    QTest::newRow("10/11")
        << "Command9" << 40 << 47
        << "(usted)     ¿A quién quieren ustedes entregar la carta?\r\n\r\nSe la "
           "queremos entregar a usted. / Queremos entregársela a usted."
        << "Se la queremos entregar a usted. / Queremos entregársela a usted.";
    QTest::newRow("10/10")
        << "Command10" << 48 << 56
        << "¿Preparas el té para tu marido?\r\n\r\n¿Para él? No. Lo preparo para "
           "mí misma."
        << "¿Para él? No. Lo preparo para mí misma.";
    QTest::newRow("11/12") << "Command11" << 57 << 71
                           << "(2) Estoy enfermo. ¿Llamo al médico?\r\n\r\nLlámalo. / No lo llames."
                           << "Llámalo. / No lo llames.";
}

void TransformationWindowTest::modelAndSolution()
{
    QFETCH(QString, exercise);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, model);
    QFETCH(QString, solution);
    // A scripted 0.0 makes the run begin with the range's first item, which the check after
    // Comenzar confirms.
    desktop->scriptRandom({0.0});
    QTest::mouseClick(button(exercise.toLatin1()), Qt::LeftButton);
    // The second model button is hidden until a run begins.
    QVERIFY(button("Command13")->isHidden());
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // Comenzar shows the model before the first item.
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(desktop->messages[0].title, QStringLiteral("Modelo"));
    QCOMPARE(desktop->messages[0].icon, Desktop::Icon::Information);
    QCOMPARE(desktop->messages[0].text, model);
    QCOMPARE(itemOnScreen(), first);

    // Command12 shows the solution under an exclamation icon and leaves the focus in the answer
    // box for the next try.
    QTest::mouseClick(button("Command12"), Qt::LeftButton);
    QCOMPARE(desktop->messages.last().title, QStringLiteral("Solución"));
    QCOMPARE(desktop->messages.last().icon, Desktop::Icon::Exclamation);
    QCOMPARE(desktop->messages.last().text, solution);
    QCOMPARE(window->focusWidget(), answerBox());

    // Once its item is answered, the model still reads the same.
    answer(transformationBank[first].answer.toString());
    // Answering moves to another item, unless the range holds a single item.
    QVERIFY(itemOnScreen() != first || last == first);
    // The model shown again after the first item has gone must read the same as at Comenzar.
    QTest::mouseClick(button("Command13"), Qt::LeftButton);
    QCOMPARE(desktop->messages.last().text, model);
    // Answers copied from the bank must pass with no capital warning or refusal, so no beep is
    // counted.
    QCOMPARE(desktop->beeps, 0);
}

void TransformationWindowTest::wholeRunWithPictures_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("items");
    // One data row per exercise, named by its code, listing the bank items the exercise may draw.
    for (const TransformationExercise& row : transformationExercises) {
        const std::vector<int> items = row.row.exercise.items.items();
        QTest::newRow(qPrintable(row.row.exercise.code.toString()))
            << QString::fromLatin1(row.row.exercise.button) << row.row.exercise.code.toString()
            << QList<int>(items.begin(), items.end());
    }
}

void TransformationWindowTest::wholeRunWithPictures()
{
    QFETCH(QString, exercise);
    QFETCH(QString, code);
    QFETCH(QList<int>, items);
    // The run order comes from these scripted values. The same list serves both rounds of the run.
    desktop->scriptRandom({0.9, 0.1, 0.5, 0.3, 0.7});
    QTest::mouseClick(button(exercise.toLatin1()), Qt::LeftButton);
    // Two rounds check that a second Comenzar starts from an empty transcript and repeats a full
    // run.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QCOMPARE(transcript(), QString());
        std::set<int> shown;
        QStringList accepted;
        int lastPicture = 0;
        // Comenzar stays disabled while a run is under way, so the loop ends when the run
        // finishes.
        while (!button("Command1")->isEnabled()) {
            const int item = itemOnScreen();
            QVERIFY(items.contains(item));
            // insert reports false for a repeat, so each item may appear only once per round.
            QVERIFY(shown.insert(item).second);
            const TransformationItem& row = transformationBank[item];
            // A row marked to clear expects no picture; a row marked to keep expects the previous
            // item's picture; any other value is the picture itself. For example, a keep row after
            // an item showing 33 expects 33. lastPicture starts at 0 in each round.
            const int expected = row.picture == clearPicture  ? 0
                                 : row.picture == keepPicture ? lastPicture
                                                              : row.picture;
            QCOMPARE(pictureShown(), expected);
            lastPicture = expected;
            QCOMPARE(label("Label8")->text(), row.cue.toString());
            // Alternate between the two answers where there are two.
            const QString typed = (item % 2 && !row.altAnswer.isEmpty()) ? row.altAnswer.toString()
                                                                         : row.answer.toString();
            accepted << typed;
            answer(typed);
        }
        // The number of distinct items shown must equal the exercise's size, so the loop cannot
        // end early.
        QCOMPARE(int(shown.size()), exerciseSize(code));
        QCOMPARE(desktop->events.last(), endMessage);
        // The transcript holds each accepted answer preceded by a single blank, in the order
        // answered.
        QCOMPARE(transcript(), QLatin1Char(' ') + accepted.join(QLatin1Char(' ')));
        // The picture is cleared once the run has ended.
        QCOMPARE(pictureShown(), 0);
        // After the end, the next-item button is disabled and no longer the default, both model
        // buttons are visible, and the focus returns to Comenzar.
        QVERIFY(!button("Command2")->isEnabled() && !button("Command2")->isDefault());
        QVERIFY(button("Command12")->isVisible() && button("Command13")->isVisible());
        QCOMPARE(window->focusWidget(), button("Command1"));
    }
}

void TransformationWindowTest::hoverConditions()
{
    // Label3 is the status line that the hover texts are written to.
    QLabel* status = label("Label3");
    QTest::mouseMove(label("Label8"), QPoint(5, 5));
    QCOMPARE(status->text(), QString()); // nothing chosen: unchanged (still empty)
    // Hovering an exercise button writes its description without choosing it. That is why the next
    // hover over Label8 leaves the text in place, while the picture clears it.
    QTest::mouseMove(button("Command10"), QPoint(5, 5));
    QCOMPARE(status->text(),
             QStringLiteral("Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso "
                            "con preposiciones (me ... a mí mismo, de mí mismo, etc.)"));
    QTest::mouseMove(label("Label8"), QPoint(5, 5));
    QVERIFY(status->text().startsWith(QStringLiteral("Unidad 10, ejercicio 10")));
    QTest::mouseMove(control<PictureBox>(window, "Image1"), QPoint(5, 5));
    QCOMPARE(status->text(), QString());

    QTest::mouseClick(button("Command7"), Qt::LeftButton); // 10/7
    // A hidden widget receives no mouse move, so the status line keeps whatever the previous hover
    // left.
    QTest::mouseMove(button("Command12"), QPoint(5, 5));   // hidden: no move reaches it
    QTest::mouseMove(label("Label9"), QPoint(5, 5));
    QCOMPARE(status->text(), QStringLiteral("La oración base."));
    QTest::mouseMove(label("Label8"), QPoint(5, 5));
    QCOMPARE(status->text(), QString());
    QTest::mouseMove(control<PictureBox>(window, "Image1"), QPoint(5, 5));
    // In 10/7 the picture box describes the complement's person; in 11/12 it describes the
    // subject's person.
    QCOMPARE(status->text(), QStringLiteral("La persona gramatical(Complemento)"));

    QTest::mouseClick(button("Command11"), Qt::LeftButton); // 11/12
    QTest::mouseMove(control<PictureBox>(window, "Image1"), QPoint(6, 6));
    QCOMPARE(status->text(), QStringLiteral("La persona gramatical(Sujeto)"));
    QTest::mouseClick(button("Command5"), Qt::LeftButton); // 9/11
    QTest::mouseMove(label("Label8"), QPoint(6, 6));
    QCOMPARE(status->text(), QStringLiteral("El verbo auxiliar (estar, ir, tener que, etc.)"));

    // After 10/10 is chosen, Label2 reports a different description from the one the Command10
    // hover gave earlier.
    QTest::mouseClick(button("Command10"), Qt::LeftButton); // 10/10: its own description
    QTest::mouseMove(label("Label2"), QPoint(6, 6));
    QCOMPARE(status->text(),
             QStringLiteral("Unidad 10, ejercicio 10: Pronombres personales tónicos, uso con "
                            "preposiciones (para mí, delante de ti, etc.)"));
}

void TransformationWindowTest::exerciseChoiceAndHelp()
{
    QCOMPARE(window->windowTitle(),
             QStringLiteral(
                 " Vadidurudo rerezererora:   Pronombres personales  ---   Unidades   5  -  11"));
    // The help button stays hidden until Comenzar is pressed, as the check after starting the run
    // shows.
    QVERIFY(button("Command4")->isHidden());
    QTest::mouseClick(button("Command8"), Qt::LeftButton);
    QCOMPARE(label("Label1")->text(), QStringLiteral("10/8."));
    QCOMPARE(label("Label2")->text(), QStringLiteral("Conteste según el modelo:"));
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QCOMPARE(label("Label1")->text(), QStringLiteral("5/8."));
    QCOMPARE(label("Label2")->text(), QStringLiteral("Transforme la oración según el modelo:"));

    // A run abandoned half-way leaves nothing behind for the next one.
    desktop->scriptRandom({0.0, 0.0});
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY(button("Command4")->isVisible());
    answer(transformationBank[15].answer.toString());
    answer(transformationBank[16].answer.toString());
    // Choosing another exercise mid-run hides both model buttons.
    QTest::mouseClick(button("Command8"), Qt::LeftButton);
    QVERIFY(button("Command12")->isHidden() && button("Command13")->isHidden());
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    int answered = 0;
    // The cap of 20 stops the loop if the run never ends.
    while (!button("Command1")->isEnabled() && answered < 20) {
        answer(transformationBank[itemOnScreen()].answer.toString());
        ++answered;
    }
    // Eleven answers is the whole of items 15 to 25. The two answers from the abandoned run did
    // not shorten the new run.
    QCOMPARE(answered, 11);

    // The help text holds a Spanish paragraph and a Hungarian one, separated by a blank line
    // written with CR LF pairs.
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    const RecordingDesktop::Message help = desktop->messages.last();
    QCOMPARE(help.title, QStringLiteral("Ayuda"));
    QCOMPARE(help.text,
             QStringLiteral(
                 "      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . Ponga su "
                 "solución (en la casilla amarilla), luego -para comprobar su solución y pasar a "
                 "la oración siguiente- pulse sobre \"Enter\" o sobre el botón \"Siguiente\".  "
                 "Para recibir información sobre el uso de las letras acentuadas, en caso de "
                 "necesidad, consulte \"Ayuda/Cómo ...\" en el menú principal.\r\n\r\n      A "
                 "\"Comenzar\" gombra kattintva indítsa el a gyakorlatot! Írja be a megoldását a "
                 "megfelelõ (sárga) mezõbe, majd nyomja le az \"Enter\" billentyût, vagy "
                 "kattintson a \"Siguiente\" gombra! Ha a megoldása helyes volt, továbblép a "
                 "következõ mondatra, ellenkezõ esetben ki kell javítania, mielõtt továbbléphet. "
                 "Szükség esetén a Fõmenü \"Ayuda/Cómo ...\" pontjában megtalálja a speciális "
                 "spanyol betûkre (hangsúly stb.) vonatkozó információkat."));
}

QTEST_MAIN(TransformationWindowTest)
#include "tst_transformation_window.moc"
