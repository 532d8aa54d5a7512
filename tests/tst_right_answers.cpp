// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every answer that a teacher of Spanish marks right is accepted, and lands in
// the transcript as the learner typed it; beside each, a near miss (an accent
// missing, "le" where the exercise drills "lo", another person, another word
// order than the model's) is refused as before. Each row is answered once with
// Enter and once with a click on Siguiente.

#include "app/startup.h"
#include "construction/construction_window.h"
#include "construction/vocabulary.h"
#include "drills/transcript.h"
#include "drills/unit10_bank.h"
#include "drills/unit10_exercises.h"
#include "drills/unit5_bank.h"
#include "drills/unit5_exercises.h"
#include "transformation/transformation_bank.h"
#include "transformation/transformation_exercises.h"
#include "window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace {

const QString refusal = QStringLiteral("No es correcto. Vuelva a probarlo.");

// One answer to one item of one exercise, the exercise named by its button
// and the item by its model answer, wherever the bank numbers it; right or
// refused. The item's texts and the exercise's items are read from the
// program's own tables.
struct Row {
    const char* window;
    const char* exercise;
    const char16_t* model;
    const char16_t* typed;
    bool right;
};

// clang-format off
const Row gapRows[] = {
    // Unit 5: the indirect object that the tail names doubled by "se".
    {"zoa_prn1", "Command6",  u"la vendemos",        u"se la vendemos",        true},
    {"zoa_prn1", "Command11", u"la vendemos",        u"se la vendemos",        true},
    {"zoa_prn1", "Command6",  u"la vendemos",        u"se la vendémos",        false},
    {"zoa_prn1", "Command6",  u"la vendemos",        u"le la vendemos",        false},
    {"zoa_prn1", "Command8",  u"Lo mando",           u"Se lo mando",           true},
    {"zoa_prn1", "Command8",  u"Lo mando",           u"Le lo mando",           false},
    {"zoa_prn1", "Command8",  u"La explico",         u"Se la explico",         true},
    {"zoa_prn1", "Command8",  u"La explico",         u"Se las explico",        false},
    // Askers whom no hint names, answered as ustedes; "2 2" names vosotros.
    {"zoa_prn1", "Command9",  u"os los regalamos",   u"se los regalamos",      true},
    {"zoa_prn1", "Command11", u"os los regalamos",   u"se los regalamos",      true},
    {"zoa_prn1", "Command9",  u"os los regalamos",   u"les los regalamos",     false},
    {"zoa_prn1", "Command7",  u"os esperamos",       u"se esperamos",          false},
    {"zoa_prn1", "Command7",  u"os esperamos",       u"los esperamos",         false},
    // One asker whom no hint names, answered as usted as well as tú; "2"
    // names tú.
    {"zoa_prn1", "Command7",  u"te presto",          u"le presto",             true},
    {"zoa_prn1", "Command11", u"te presto",          u"le presto",             true},
    {"zoa_prn1", "Command7",  u"te presto",          u"les presto",            false},
    {"zoa_prn1", "Command8",  u"Te traigo",          u"Le traigo",             true},
    {"zoa_prn1", "Command11", u"Te traigo",          u"Le traigo",             true},
    {"zoa_prn1", "Command8",  u"Te traigo",          u"Se traigo",             false},
    {"zoa_prn1", "Command8",  u"Te busca",           u"Le busca",              false},
    {"zoa_prn1", "Command11", u"Te busca",           u"Le busca",              false},
    // "le" for a man: right where the exercise names no forms (3+4+7), the
    // form drilled against where it names lo/la alone (5/3).
    {"zoa_prn1", "Command5",  u"lo buscas",          u"le buscas",             false},
    {"zoa_prn1", "Command5",  u"lo saludan",         u"le saludan",            false},
    {"zoa_prn1", "Command11", u"lo buscas",          u"le buscas",             true},
    {"zoa_prn1", "Command11", u"lo saludan",         u"le saludan",            true},
    {"zoa_prn1", "Command11", u"lo buscas",          u"le busca",              false},
    {"zoa_prn1", "Command11", u"lo saludan",         u"les saludan",           false},
    // Unit 10: él, ellos and usted for the subject as sí is; "mismo".
    {"zoa_prn4", "Command5",  u"para sí",            u"para él",               true},
    {"zoa_prn4", "Command5",  u"para sí",            u"para sí mismo",         true},
    {"zoa_prn4", "Command5",  u"para sí",            u"para él mismo",         true},
    {"zoa_prn4", "Command5",  u"para sí",            u"para el",               false},
    {"zoa_prn4", "Command5",  u"para sí",            u"para ella",             false},
    {"zoa_prn4", "Command5",  u"consigo",            u"con usted",             true},
    {"zoa_prn4", "Command5",  u"consigo",            u"con ustedes",           false},
    {"zoa_prn4", "Command5",  u"cerca de sí",        u"cerca de ellos",        true},
    {"zoa_prn4", "Command5",  u"cerca de sí",        u"cerca de sí mismos",    true},
    {"zoa_prn4", "Command5",  u"cerca de sí",        u"cerca de ellos mismos", true},
    {"zoa_prn4", "Command5",  u"cerca de sí",        u"cerca de si mismos",    false},
    {"zoa_prn4", "Command5",  u"cerca de sí",        u"cerca de ellas",        false},
    // Far from the parents, not from the children themselves.
    {"zoa_prn4", "Command5",  u"lejos de ellos",     u"lejos de sí",           false},
    // Unit 10, the symbols: another preposition that says the same.
    {"zoa_prn4", "Command6",  u"detrás de vosotros", u"tras vosotros",         true},
    {"zoa_prn4", "Command6",  u"detrás de vosotros", u"tras de vosotros",      true},
    {"zoa_prn4", "Command6",  u"detrás de vosotros", u"tras nosotros",         false},
    {"zoa_prn4", "Command6",  u"detrás de vosotros", u"tras de nosotros",      false},
    {"zoa_prn4", "Command6",  u"delante de ti",      u"enfrente de ti",        true},
    {"zoa_prn4", "Command6",  u"delante de ti",      u"frente a ti",           true},
    {"zoa_prn4", "Command6",  u"delante de ti",      u"ante ti",               true},
    {"zoa_prn4", "Command6",  u"delante de ti",      u"enfrente de tí",        false},
    {"zoa_prn4", "Command6",  u"junto a nosotros",   u"al lado de nosotros",   true},
    {"zoa_prn4", "Command6",  u"junto a nosotros",   u"al lado de vosotros",   false},
    // Walking ahead of someone is walking before them, not opposite them.
    {"zoa_prn4", "Command6",  u"delante de mí",      u"ante mí",               true},
    {"zoa_prn4", "Command6",  u"delante de mí",      u"ante mi",               false},
    {"zoa_prn4", "Command6",  u"delante de mí",      u"enfrente de mí",        false},
};

const Row transformationRows[] = {
    // 9/11: "le" for Pedro.
    {"zoa_prn2", "Command5",  u"Quiero presentártelo.",                           u"Quiero presentártele.",                            true},
    {"zoa_prn2", "Command5",  u"Quiero presentártelo.",                           u"Te le quiero presentar.",                          true},
    {"zoa_prn2", "Command5",  u"Quiero presentártelo.",                           u"Quiero presentartele.",                            false},
    // 5/8: the comma after the fronted complement, for every item and answer.
    {"zoa_prn2", "Command6",  u"Al director lo buscan los periodistas.",          u"Al director, lo buscan los periodistas.",          true},
    {"zoa_prn2", "Command6",  u"Al director lo buscan los periodistas.",          u"Al director le buscan los periodistas.",           true},
    {"zoa_prn2", "Command6",  u"Al director lo buscan los periodistas.",          u"Al director, le buscan los periodistas.",          true},
    {"zoa_prn2", "Command6",  u"Al director lo buscan los periodistas.",          u"Al director lo buscan, los periodistas.",          false},
    {"zoa_prn2", "Command6",  u"Al director lo buscan los periodistas.",          u"Al director los periodistas lo buscan.",           false},
    {"zoa_prn2", "Command6",  u"La carta la escribe la secretaria.",              u"La carta, la escribe la secretaria.",              true},
    {"zoa_prn2", "Command6",  u"A los extranjeros les hablo de Buda.",            u"A los extranjeros, les hablo de Buda.",            true},
    {"zoa_prn2", "Command6",  u"A Dolores le doy las flores.",                    u"A Dolores, le doy las flores.",                    true},
    {"zoa_prn2", "Command6",  u"A Dolores le doy las flores.",                    u"A Dolores, la doy las flores.",                    false},
    {"zoa_prn2", "Command6",  u"La carta se la entrego al director.",             u"La carta, se la entrego al director.",             true},
    {"zoa_prn2", "Command6",  u"A Carmen la espero en el parque.",                u"A Carmen le espero en el parque.",                 false},
    // 10/7: "ayudar" with a direct object; "le" for a boy.
    {"zoa_prn2", "Command7",  u"Le ayudan a ella.",                               u"La ayudan a ella.",                                true},
    {"zoa_prn2", "Command7",  u"Le ayudan a ella.",                               u"Les ayudan a ella.",                               false},
    {"zoa_prn2", "Command7",  u"Lo baña a él.",                                   u"Le baña a él.",                                    true},
    {"zoa_prn2", "Command7",  u"Lo baña a él.",                                   u"La baña a él.",                                    false},
    // 10/11: "introduce me to your friends", the asker a man or a woman,
    // addressed as usted or as tú; the friends are the picture's "ellos".
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Se lo voy a presentar a ellos.",                   true},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Voy a presentárselo a ellos.",                     true},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Se la voy a presentar a ellos.",                   true},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Voy a presentársela a ellos.",                     true},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Te voy a presentar a ellos.",                      true},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Voy a presentarte a ellos.",                       true},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Te los voy a presentar a ellos.",                  true},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Voy a presentártelos a ellos.",                    true},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Voy a presentartelos a ellos.",                    false},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Se le voy a presentar a ellos.",                   false},
    // 10/11: no picture shows the asker, addressed as usted or as tú.
    {"zoa_prn2", "Command9",  u"Te lo puedo explicar.",                           u"Se lo puedo explicar.",                            true},
    {"zoa_prn2", "Command9",  u"Te lo puedo explicar.",                           u"Puedo explicárselo.",                              true},
    {"zoa_prn2", "Command9",  u"Te lo puedo explicar.",                           u"Puedo explicarselo.",                              false},
    {"zoa_prn2", "Command9",  u"Te lo puedo explicar.",                           u"Le lo puedo explicar.",                            false},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Voy a presentarselo a ellos.",                     false},
    {"zoa_prn2", "Command9",  u"Se los voy a presentar a ellos.",                 u"Se lo voy a presentar a ellas.",                   false},
    // 10/10: either sex; tú for "ustedes"; ella and él for the subject after
    // a preposition, "sí mismo" where it doubles a reflexive "se".
    {"zoa_prn2", "Command10", u"¿Para él? No. Lo preparo para mí misma.",         u"¿Para él? No. Lo preparo para mí mismo.",          true},
    {"zoa_prn2", "Command10", u"¿Para él? No. Lo preparo para mí misma.",         u"¿Para él? No. Lo preparo para mi mismo.",          false},
    {"zoa_prn2", "Command10", u"¿De usted? No. Hablamos de nosotros mismos.",     u"¿De ti? No. Hablamos de nosotros mismos.",         true},
    {"zoa_prn2", "Command10", u"¿De usted? No. Hablamos de nosotros mismos.",     u"¿De ti? No. Hablamos de nosotras mismas.",         true},
    {"zoa_prn2", "Command10", u"¿De usted? No. Hablamos de nosotros mismos.",     u"¿De tí? No. Hablamos de nosotros mismos.",         false},
    {"zoa_prn2", "Command10", u"¿A ellos? No. Se defiende a sí mismo.",           u"¿A ellos? No. Se defiende a él mismo.",            false},
    {"zoa_prn2", "Command10", u"¿A ellos? No. Se defiende a sí mismo.",           u"¿A ellos? No. Se defiende a sí mismo.",            true},
    {"zoa_prn2", "Command10", u"¿De ella? No. Desconfío de mí mismo.",            u"¿De ella? No. Desconfío de mí misma.",             true},
    {"zoa_prn2", "Command10", u"¿De ustedes? No. Nos reímos de nosotros mismos.", u"¿De vosotros? No. Nos reímos de nosotros mismos.", true},
    {"zoa_prn2", "Command10", u"¿De ustedes? No. Nos reímos de nosotros mismos.", u"¿De vosotros? No. Nos reímos de nosotras mismas.", true},
    {"zoa_prn2", "Command10", u"¿De ustedes? No. Nos reímos de nosotros mismos.", u"¿De vosotras? No. Nos reímos de nosotros mismos.", true},
    {"zoa_prn2", "Command10", u"¿De ustedes? No. Nos reímos de nosotros mismos.", u"¿De vosotras? No. Nos reímos de nosotras mismas.", true},
    {"zoa_prn2", "Command10", u"¿De ustedes? No. Nos reímos de nosotros mismos.", u"¿De vosotros? No. Os reís de vosotros mismos.",    false},
    {"zoa_prn2", "Command10", u"¿Contigo? No. Está enfadada consigo misma.",      u"¿Contigo? No. Está enfadada con ella misma.",      true},
    {"zoa_prn2", "Command10", u"¿Contigo? No. Está enfadada consigo misma.",      u"¿Con usted? No. Está enfadada con ella misma.",    true},
    {"zoa_prn2", "Command10", u"¿Contigo? No. Está enfadada consigo misma.",      u"¿Contigo? No. Está enfadada con él mismo.",        false},
    // 11/12: "le" for the doctor and for Pedro.
    {"zoa_prn2", "Command11", u"Llámalo.",                                        u"Llámale.",                                         true},
    {"zoa_prn2", "Command11", u"Llámalo.",                                        u"No le llames.",                                    true},
    {"zoa_prn2", "Command11", u"Llámalo.",                                        u"Llámele.",                                         false},
    {"zoa_prn2", "Command11", u"Preséntamelo.",                                   u"Preséntamele.",                                    true},
    {"zoa_prn2", "Command11", u"Preséntamelo.",                                   u"No me le presentes.",                              true},
    {"zoa_prn2", "Command11", u"Preséntamelo.",                                   u"Preséntame le.",                                   false},
};
// clang-format on

// The exercise of a window by its button, from the window's own table.
const DrillExercise* exerciseOf(const char* window, const char* button)
{
    std::vector<const DrillExercise*> rows;
    if (window == std::string_view("zoa_prn1"))
        for (const ExerciseRow& row : unit5Exercises)
            rows.push_back(&row.exercise);
    if (window == std::string_view("zoa_prn4"))
        for (const ExerciseRow& row : unit10Exercises)
            rows.push_back(&row.exercise);
    if (window == std::string_view("zoa_prn2"))
        for (const TransformationExercise& row : transformationExercises)
            rows.push_back(&row.row.exercise);
    for (const DrillExercise* exercise : rows)
        if (exercise->button == std::string_view(button))
            return exercise;
    qFatal("%s has no exercise %s", window, button);
}

// The texts of a gap drill's item by its number in the window's bank.
const GapItem& gapItem(const char* window, int item)
{
    return window == std::string_view("zoa_prn1") ? unit5Bank[std::size_t(item)]
                                                  : unit10Bank[std::size_t(item)].text;
}

// The number of the exercise's one item with the row's model answer.
int itemOf(const Row& row, const DrillExercise& exercise)
{
    int found = -1;
    for (const int item : exercise.items.items()) {
        const QStringView model = row.window == std::string_view("zoa_prn2")
                                      ? transformationBank[std::size_t(item)].answer
                                      : gapItem(row.window, item).answer;
        if (model != QStringView(row.model))
            continue;
        if (found >= 0)
            qFatal("%s has two items with the model answer \"%s\"",
                   qPrintable(exercise.code.toString()), qPrintable(QString::fromUtf16(row.model)));
        found = item;
    }
    if (found < 0)
        qFatal("%s has no item with the model answer \"%s\"", qPrintable(exercise.code.toString()),
               qPrintable(QString::fromUtf16(row.model)));
    return found;
}

// What the transcript gains from a right answer: the item's sentence as the
// learner made it.
QString transcriptLine(const Row& row, int number, const QString& typed)
{
    if (row.window == std::string_view("zoa_prn2"))
        return u' ' + typed;
    const GapItem& item = gapItem(row.window, number);
    return transcriptEntry(item.lead.toString(), typed, item.tail.toString());
}

void addRows(const Row* begin, const Row* end)
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("exercise");
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<bool>("byMouse");
    for (const Row* row = begin; row != end; ++row) {
        const DrillExercise* exercise = exerciseOf(row->window, row->exercise);
        const int item = itemOf(*row, *exercise);
        const std::vector<int> items = exercise->items.items();
        const auto place = std::find(items.begin(), items.end(), item) - items.begin();
        const QString typed = QString::fromUtf16(row->typed);
        for (const bool byMouse : {false, true})
            QTest::addRow("%s %s item %d \"%s\", %s", row->window,
                          qPrintable(exercise->code.toString()), item, qPrintable(typed),
                          byMouse ? "Siguiente" : "Enter")
                << QByteArray(row->window)
                << QByteArray(row->exercise)
                // The draw that puts that item of the exercise on screen first.
                << (double(place) + 0.5) / double(items.size()) << item << typed
                << (row->right ? transcriptLine(*row, item, typed) : QString()) << byMouse;
    }
}

} // namespace

class RightAnswersTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void gapDrills_data() { addRows(std::begin(gapRows), std::end(gapRows)); }
    void gapDrills() { answerOneItem(); }
    void transformations_data()
    {
        addRows(std::begin(transformationRows), std::end(transformationRows));
    }
    void transformations() { answerOneItem(); }
    void sentenceConstruction_data();
    void sentenceConstruction() { answerConstructionItem(); }
    void everyArrangement_data();
    void everyArrangement() { answerConstructionItem(); }

private:
    void answerOneItem();
    void answerConstructionItem();
};

void RightAnswersTest::initTestCase()
{
    registerWindows();
}

// Starts the exercise with the row's item first, types the answer key by key
// and sends it.
void RightAnswersTest::answerOneItem()
{
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, exercise);
    QFETCH(double, draw);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, transcript);
    QFETCH(bool, byMouse);
    QWidget* shown = showWindow(window.constData());
    QVERIFY(shown);
    QTest::mouseClick(control<QPushButton>(shown, exercise.constData()), Qt::LeftButton);
    desktop->scriptRandom({draw});
    QTest::mouseClick(control<QPushButton>(shown, "Command1"), Qt::LeftButton);
    desktop->events.clear();
    desktop->messages.clear();
    auto* box = control<QLineEdit>(shown, "Text2");
    auto* text5 = control<QPlainTextEdit>(shown, "Text5");
    const QString base = control<QLabel>(shown, "Label9")->text();
    // The draw put the row's item on screen.
    if (window == "zoa_prn4")
        QCOMPARE(control<QLabel>(shown, "Label6")->text() +
                     control<QLabel>(shown, "Label7")->text(),
                 QStringLiteral("%1  %2").arg(gapItem("zoa_prn4", item).lead,
                                              gapItem("zoa_prn4", item).tail));
    else
        QCOMPARE(base, (window == "zoa_prn1" ? gapItem("zoa_prn1", item).baseSentence
                                             : transformationBank[std::size_t(item)].baseSentence)
                           .toString());
    typeText(box, typed);
    if (byMouse)
        QTest::mouseClick(control<QPushButton>(shown, "Command2"), Qt::LeftButton);
    else
        QTest::keyClick(box, Qt::Key_Return);
    if (transcript.isEmpty()) {
        QCOMPARE(desktop->beeps, 1);
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages.first().text, refusal);
        QCOMPARE(text5->toPlainText(), QString());
        QCOMPARE(box->text(), typed);
        QCOMPARE(control<QLabel>(shown, "Label9")->text(), base); // the item stays
    } else {
        QCOMPARE(desktop->events, QStringList());
        QCOMPARE(text5->toPlainText(), transcript);
    }
}

namespace {

// The options chosen for an item of the construction window, in the order a
// learner clicks them; the indirect object's is added by each row. Answering
// draws "Qué", "Quién" or "A quién"; asking about the set's noun with its
// indirect object, or as tú, "Qué" or "A quién" first.
const QByteArrayList makeNoun{"Option3D1", "Option3D8"};
const QByteArrayList makeAsYo{"Option3D1", "Option3D6"};
const QByteArrayList askYesNoAsTu{"Option3D2", "Option3D4", "Option3D7"};
const QByteArrayList askYesNoAsUsted{"Option3D2", "Option3D4", "Option3D9"};
const QByteArrayList askWordNoun{"Option3D2", "Option3D10", "Option3D8"};
const QByteArrayList askWordAsTu{"Option3D2", "Option3D10", "Option3D7"};
const QByteArrayList answerYesNo{"Option3D3", "Option3D4", "Option3D8"};
const QByteArrayList answerYesNoAsYo{"Option3D3", "Option3D4", "Option3D6"};
const QByteArrayList answerQue{"Option3D3", "Option3D10", "Option3D8"};
const QByteArrayList answerQuien = answerQue;
const QByteArrayList answerAQuien = answerQue;
const QByteArrayList answerAQuienAsYo{"Option3D3", "Option3D10", "Option3D6"};
constexpr double quien = 0.5, aQuien = 0.9;

void addConstructionColumns()
{
    QTest::addColumn<QByteArrayList>("options");
    QTest::addColumn<int>("set");
    QTest::addColumn<double>("wordDraw");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("byMouse");
}

void addConstructionRow(const QByteArrayList& options, int set, double wordDraw,
                        const QString& typed, bool right)
{
    for (const bool byMouse : {false, true})
        QTest::addRow("set %d %s: %s, %s", set, options.join(' ').constData(), qPrintable(typed),
                      byMouse ? "Siguiente" : "Enter")
            << options << set << wordDraw << typed << right << byMouse;
}

// The parts of a sentence set that an arrangement puts together: its words
// from the program's tables, and the stressed pronoun that stands for its
// indirect object as a teacher says it, written here.
struct SetParts {
    QString S, IO, DD, DI, V1, V2, V3, LO, LE, TE, ME, AMI, ATI, AUD, AEL, YO, TU;

    // The clitic of the indirect object, with its blank: before the verb,
    // and before lo, la, los or las.
    QString clitic(Person person) const
    {
        return person == Person::First ? ME : person == Person::Second ? TE : LE;
    }
    QString cliticBeforeLo(Person person) const
    {
        return person == Person::Third || person == Person::Usted ? QStringLiteral("se ")
                                                                  : clitic(person);
    }
    // The indirect object by its stressed pronoun; and as a teacher names
    // it, the third person by its noun.
    QString stressed(Person person) const
    {
        switch (person) {
        case Person::First:
            return AMI;
        case Person::Second:
            return ATI;
        case Person::Third:
            return AEL;
        case Person::Usted:
            break;
        }
        return AUD;
    }
    QString named(Person person) const { return person == Person::Third ? IO : stressed(person); }
    // What a statement says of the indirect object after its clitic: the noun
    // or "a usted", as the model does; nothing for me and te.
    QString said(Person person) const
    {
        return person == Person::Third || person == Person::Usted ? u' ' + named(person)
                                                                  : QString();
    }
};

SetParts partsOf(int set)
{
    const SentenceSets& w = Vocabulary::words();
    const char16_t* const agreeing[] = {u"a ella", u"a ellos", u"a ellas", u"a él",
                                        u"a ella", u"a ellos", u"a él",    u"a ellos"};
    const bool plural = set == pluralSet;
    return {w.subjectNouns[set],
            w.indirectObjects[set],
            w.definiteObjects[set],
            w.indefiniteObjects[set],
            w.verbFirst[set],
            w.verbSecond[set],
            w.verbThird[set],
            w.cliticLo[set],
            w.cliticLe[set],
            w.cliticTe[set],
            w.cliticMe[set],
            w.stressedFirst[set],
            w.stressedSecond[set],
            w.stressedUsted[set],
            QString::fromUtf16(agreeing[set]),
            plural ? QStringLiteral("nosotros") : QStringLiteral("yo"),
            plural ? QStringLiteral("vosotros") : QStringLiteral("tú")};
}

QString capitalised(QString sentence)
{
    sentence[0] = sentence[0].toUpper();
    return sentence;
}

// One rule of the arrangements, for every set and each indirect object it
// serves: the options, the question word drawn, and the sentence the rule
// makes of the set's parts.
struct ArrangementRule {
    const char* name;
    QByteArrayList options;
    std::vector<Person> indirectObjects;
    double wordDraw;
    std::function<QString(const SetParts& w, Person io)> sentence;
};

using P = Person;
const std::vector<Person> everyPerson{P::First, P::Second, P::Third, P::Usted};
const std::vector<Person> butTheFirst{P::Second, P::Third, P::Usted};

// clang-format off
const ArrangementRule arrangementRules[] = {
    {"the subject said, answering sí or no", answerYesNo, everyPerson, 0,
     [](const SetParts& w, P io) { return QStringLiteral("Sí, ") + w.S + u' ' + w.cliticBeforeLo(io) + w.LO + u' ' + w.V3 + u'.'; }},
    {"yo said, answering sí or no", answerYesNoAsYo, butTheFirst, 0,
     [](const SetParts& w, P io) { return QStringLiteral("Sí, ") + w.YO + u' ' + w.cliticBeforeLo(io) + w.LO + u' ' + w.V1 + u'.'; }},
    {"the subject said, answering ¿A quién…?", answerAQuien, everyPerson, aQuien,
     [](const SetParts& w, P io) { return capitalised(w.S + u' ' + w.cliticBeforeLo(io) + w.LO + u' ' + w.V3 + u' ' + w.named(io) + u'.'); }},
    {"the subject last, answering ¿Quién…?", answerQuien, everyPerson, quien,
     [](const SetParts& w, P io) { return capitalised(w.cliticBeforeLo(io) + w.LO + u' ' + w.V3 + u' ' + w.named(io) + u' ' + w.S + u'.'); }},
    {"the subject after the verb, making sentences", makeNoun, everyPerson, 0,
     [](const SetParts& w, P io) { return capitalised(w.clitic(io) + w.V3 + u' ' + w.S + u' ' + w.DI + w.said(io) + u'.'); }},
    {"the subject last, making sentences", makeNoun, everyPerson, 0,
     [](const SetParts& w, P io) { return capitalised(w.clitic(io) + w.V3 + u' ' + w.DI + w.said(io) + u' ' + w.S + u'.'); }},
    {"the clitic doubled, making sentences", makeNoun, everyPerson, 0,
     [](const SetParts& w, P io) { return capitalised(w.S + u' ' + w.clitic(io) + w.V3 + u' ' + w.DI + u' ' + w.stressed(io) + u'.'); }},
    {"the clitic doubled, making sentences as yo", makeAsYo, butTheFirst, 0,
     [](const SetParts& w, P io) { return capitalised(w.clitic(io) + w.V1 + u' ' + w.DI + u' ' + w.stressed(io) + u'.'); }},
    {"the clitic doubled, answering sí or no", answerYesNo, everyPerson, 0,
     [](const SetParts& w, P io) { return QStringLiteral("Sí, ") + w.cliticBeforeLo(io) + w.LO + u' ' + w.V3 + u' ' + w.stressed(io) + u'.'; }},
    {"the clitic doubled, asking as tú", askYesNoAsTu, {P::First, P::Third}, 0,
     [](const SetParts& w, P io) { return QStringLiteral("¿") + capitalised(w.clitic(io) + w.V2 + u' ' + w.DI + u' ' + w.stressed(io)) + u'?'; }},
    {"the indirect object first, then the subject", makeNoun, everyPerson, 0,
     [](const SetParts& w, P io) { return capitalised(w.named(io) + u' ' + w.S + u' ' + w.clitic(io) + w.V3 + u' ' + w.DI + u'.'); }},
    {"the indirect object first, making sentences as yo", makeAsYo, butTheFirst, 0,
     [](const SetParts& w, P io) { return capitalised(w.stressed(io) + u' ' + w.clitic(io) + w.V1 + u' ' + w.DD + u'.'); }},
    {"the indirect object first, answering ¿Qué…?", answerQue, everyPerson, 0,
     [](const SetParts& w, P io) { return capitalised(w.named(io) + u' ' + w.clitic(io) + w.V3 + u' ' + w.DI + u'.'); }},
    {"the indirect object first and yo last, answering ¿A quién…?", answerAQuienAsYo, butTheFirst, aQuien,
     [](const SetParts& w, P io) { return capitalised(w.named(io) + u' ' + w.cliticBeforeLo(io) + w.LO + u' ' + w.V1 + u' ' + w.YO + u'.'); }},
    {"a question word with the subject last", askWordNoun, everyPerson, 0,
     [](const SetParts& w, P io) { return QStringLiteral("¿Qué ") + w.clitic(io) + w.V3 + u' ' + w.named(io) + u' ' + w.S + u'?'; }},
    {"¿A quién…? asked as tú with the subject last", askWordAsTu, {P::First, P::Third}, aQuien,
     [](const SetParts& w, P) { return QStringLiteral("¿A quién le ") + w.V2 + u' ' + w.DD + u' ' + w.TU + u'?'; }},
};
// clang-format on

} // namespace

// Each rule of the arrangements, made here from the parts of every set with
// every indirect object it serves, is accepted.
void RightAnswersTest::everyArrangement_data()
{
    addConstructionColumns();
    const char* const indirectOption[] = {"D1", "D2", "D3", "D4"};
    for (const ArrangementRule& rule : arrangementRules)
        for (int set = 0; set < sentenceSetCount; ++set)
            for (const Person io : rule.indirectObjects)
                addConstructionRow(rule.options + QByteArrayList{indirectOption[int(io)]}, set,
                                   rule.wordDraw, rule.sentence(partsOf(set), io), true);
}

void RightAnswersTest::sentenceConstruction_data()
{
    struct Case {
        QByteArrayList options;
        int set;
        double wordDraw; // the draw of the question word, where one is drawn
        const char16_t* typed;
        bool right;
    };
    // The options chosen, then the set on screen. Answering draws "Qué",
    // "Quién" or "A quién"; asking as tú, "Qué" or "A quién".
    addConstructionColumns();
    // clang-format off
    const Case cases[] = {
        // Set 0 (dar, el jefe, la secretaria, las flores), asked "¿Te da el
        // jefe las flores?": the flowers of the question.
        {{"Option3D3", "Option3D4", "Option3D8", "D1"}, 0, 0,      u"Sí, me da las flores.",              true},
        {{"Option3D3", "Option3D4", "Option3D8", "D1"}, 0, 0,      u"Sí, te da las flores.",              false},
        {{"Option3D3", "Option3D4", "Option3D8", "D3"}, 0, 0,      u"Sí, se las da a la secretaria.",     true},
        {{"Option3D3", "Option3D4", "Option3D8", "D3"}, 0, 0,      u"Sí, le las da a la secretaria.",     false},
        // A sentence of yo's and one of tú's with the subject said; in the
        // plural set, the subject of either sex, as the person badges say none.
        {{"Option3D1", "Option3D6", "D2"},              0, 0,      u"Yo te doy unas flores.",             true},
        {{"Option3D1", "Option3D6", "D2"},              0, 0,      u"Yo te doy las flores.",              true},
        {{"Option3D1", "Option3D6", "D2"},              0, 0,      u"Yo te doy unas flóres.",             false},
        {{"Option3D1", "Option3D7", "D1"},              0, 0,      u"Tú me das unas flores.",             true},
        {{"Option3D1", "Option3D7", "D1"},              0, 0,      u"Tu me das unas flores.",             false},
        {{"Option3D1", "Option3D7", "D3"},              7, 0,      u"Vosotras les servís vino a los clientes.", true},
        {{"Option3D1", "Option3D7", "D3"},              7, 0,      u"Vosotras les sirven vino a los clientes.", false},
        // Asking as tú with the subject said, as asking as usted says it.
        {{"Option3D2", "Option3D4", "D1"},              0, 0,      u"¿Me das tú las flores?",             true},
        {{"Option3D2", "Option3D4", "D1"},              0, 0,      u"¿Me das tu las flores?",             false},
        {{"Option3D2", "Option3D5"},                    0, 0,      u"¿Qué haces tú?",                     true},
        {{"Option3D2", "Option3D5"},                    7, 0,      u"¿Qué hacéis vosotros?",              true},
        {{"Option3D2", "Option3D5"},                    7, 0,      u"¿Qué hacéis vosotras?",              true},
        {{"Option3D2", "Option3D5"},                    0, 0,      u"¿Qué hace tú?",                      false},
        // "¿Quién te da las flores?", and "¿Quién le da las flores a la
        // secretaria?" with the indirect object said again.
        {{"Option3D3", "Option3D10", "Option3D8", "D1"}, 0, quien, u"Me da las flores el jefe.",          true},
        {{"Option3D3", "Option3D10", "Option3D8", "D3"}, 0, quien, u"Se las da el jefe a la secretaria.", true},
        {{"Option3D3", "Option3D10", "Option3D8", "D3"}, 0, quien, u"Se las da el jefe a la secretarias.", false},
        // "¿A quién…?" answered with a plural stressed pronoun, of either sex.
        {answerAQuien + QByteArrayList{"D1"},                            2, aQuien, u"Nos las manda a nosotras.",         true},
        {answerAQuien + QByteArrayList{"D1"},                            2, aQuien, u"Nos las manda a nosotros.",         true},
        {answerAQuien + QByteArrayList{"D1"},                            2, aQuien, u"Nos las manda a vosotras.",         false},
        {answerAQuien + QByteArrayList{"D2"},                            2, aQuien, u"Os las manda a vosotros.",          true},
        {answerAQuien + QByteArrayList{"D2"},                            2, aQuien, u"Os manda las cartas a vosotros.",   true},
        {answerAQuien + QByteArrayList{"D2"},                            2, aQuien, u"Os las manda a nosotros.",          false},
        {answerAQuienAsYo + QByteArrayList{"D2"},                        2, aQuien, u"Os las mando a vosotros.",          true},
        {answerAQuien + QByteArrayList{"D2"},                            1, aQuien, u"Os los presta a vosotras.",         true},
        {answerAQuien + QByteArrayList{"D1"},                            1, aQuien, u"Nos los presta a nosotras.",        true},
        {answerAQuienAsYo + QByteArrayList{"D2"},                        5, aQuien, u"Os las explico a vosotras.",        true},
        {answerAQuienAsYo + QByteArrayList{"D2"},                        5, aQuien, u"Os las explica a vosotras.",        false},
        {answerAQuien + QByteArrayList{"D1"},                            7, aQuien, u"Nos lo sirven a nosotras.",         true},
        {answerAQuien + QByteArrayList{"D1"},                            7, aQuien, u"Nos sirven el vino a nosotras.",    true},
        // Other word orders, each beside a near miss: the indirect object
        // before the direct one.
        {{"Option3D1", "Option3D8", "D3"},               0, 0,      u"El jefe le da a la secretaria unas flores.", true},
        {{"Option3D1", "Option3D8", "D3"},               0, 0,      u"El jefe le da a la secretaria unas flóres.", false},
        {{"Option3D2", "Option3D4", "Option3D7", "D3"},  0, 0,      u"¿Le das a la secretaria unas flores?", true},
        {{"Option3D3", "Option3D5", "Option3D8", "D4"},  0, 0,      u"Le da a usted unas flores.",         true},
        {{"Option3D1", "Option3D6", "D3"},               7, 0,      u"Les servimos a los clientes vino.",  true},
        {{"Option3D1", "Option3D6", "D3"},               7, 0,      u"Les servimos a los clientes el vino.", true},
        {{"Option3D1", "Option3D6", "D3"},               7, 0,      u"Le servimos a los clientes vino.",   false},
        // "¿Quién…?" answered with the subject first.
        {{"Option3D3", "Option3D10", "Option3D8", "D1"}, 0, quien, u"El jefe me las da.",                 true},
        {{"Option3D3", "Option3D10", "Option3D6", "D2"}, 0, quien, u"Yo te las doy.",                     true},
        {{"Option3D3", "Option3D10", "Option3D6", "D3"}, 7, quien, u"Nosotros se lo servimos.",           true},
        {{"Option3D3", "Option3D10", "Option3D8", "D3"}, 7, quien, u"Los camareros se lo sirven.",        true},
        {{"Option3D3", "Option3D10", "Option3D8", "D3"}, 7, quien, u"Los camareros le lo sirven.",        false},
        // "¿A quién…?" answered with the stressed object first, and its clitic.
        {answerAQuien + QByteArrayList{"D1"},            0, aQuien, u"A mí me las da.",                    true},
        {answerAQuien + QByteArrayList{"D1"},            0, aQuien, u"A mí las da.",                       false},
        {answerAQuien + QByteArrayList{"D1"},            0, aQuien, u"A mi me las da.",                    false},
        {answerAQuienAsYo + QByteArrayList{"D2"},        0, aQuien, u"A ti te las doy.",                   true},
        {answerAQuien + QByteArrayList{"D3"},            0, aQuien, u"A la secretaria se las da.",         true},
        {answerAQuien + QByteArrayList{"D3"},            0, aQuien, u"A la secretaria te las da.",         false},
        {answerAQuien + QByteArrayList{"D3"},            0, aQuien, u"A la secretaria da unas flores.",    false},
        {answerAQuien + QByteArrayList{"D3"},            0, aQuien, u"Le las da a la secretaria.",         false},
        {answerAQuien + QByteArrayList{"D4"},            6, aQuien, u"A usted se la escribe.",             true},
        // A sí/no question with its subject before the verb or at the end;
        // a question word keeps the verb next to it.
        {{"Option3D2", "Option3D4", "Option3D8", "D3"},  0, 0,      u"¿El jefe le da unas flores a la secretaria?", true},
        {{"Option3D2", "Option3D4", "Option3D8", "D3"},  0, 0,      u"¿Le da unas flores a la secretaria el jefe?", true},
        {{"Option3D2", "Option3D4", "Option3D8", "D3"},  0, 0,      u"¿el jefe le da unas flores a la secretaria?", false},
        {{"Option3D2", "Option3D10", "Option3D8", "D3"}, 0, 0,      u"¿Qué el jefe le da a la secretaria?", false},
        {{"Option3D2", "Option3D10", "Option3D8", "D3"}, 0, aQuien, u"¿A quién el jefe le da las flores?", false},
        // "¿Qué hace…?" answered with its subject said, never as usted.
        {{"Option3D3", "Option3D5", "Option3D8", "D1"},  0, 0,      u"El jefe me da unas flores.",         true},
        {{"Option3D3", "Option3D5", "Option3D6", "D3"},  0, 0,      u"Yo le doy unas flores a la secretaria.", true},
        {{"Option3D3", "Option3D5", "Option3D6", "D3"},  7, 0,      u"Nosotras les servimos vino a los clientes.", true},
        {{"Option3D3", "Option3D5", "Option3D6", "D4"},  0, 0,      u"Usted le da unas flores.",           false},
        {{"Option3D3", "Option3D5", "Option3D8", "D3"},  0, 0,      u"A la secretaria da unas flores.",    false},

        // A sentence by its parts, written out whole for sets 0 (dar, el
        // jefe, a la secretaria, las flores), 2 (mandar, Pablo, a las chicas,
        // las cartas), 3 (vender, el camarero, al médico, el coche) and 7
        // (servir, los camareros, a los clientes, el vino). The subject said
        // in an answer to a sí/no question, as the set's noun and as yo.
        {answerYesNo + QByteArrayList{"D3"},            0, 0,      u"Sí, el jefe se las da.",             true},
        {answerYesNo + QByteArrayList{"D1"},            2, 0,      u"Sí, Pablo nos las manda.",           true},
        {answerYesNo + QByteArrayList{"D2"},            3, 0,      u"Sí, el camarero te lo vende.",       true},
        {answerYesNo + QByteArrayList{"D4"},            7, 0,      u"Sí, los camareros se lo sirven.",    true},
        {answerYesNoAsYo + QByteArrayList{"D2"},        0, 0,      u"Sí, yo te las doy.",                 true},
        {answerYesNoAsYo + QByteArrayList{"D3"},        2, 0,      u"Sí, yo se las mando.",               true},
        {answerYesNoAsYo + QByteArrayList{"D4"},        3, 0,      u"Sí, yo se lo vendo.",                true},
        {answerYesNoAsYo + QByteArrayList{"D2"},        7, 0,      u"Sí, nosotras os lo servimos.",       true},
        // ... in an answer to "¿A quién…?".
        {answerAQuien + QByteArrayList{"D3"},           0, aQuien, u"El jefe se las da a la secretaria.", true},
        {answerAQuien + QByteArrayList{"D2"},           2, aQuien, u"Pablo os las manda a vosotras.",     true},
        {answerAQuien + QByteArrayList{"D1"},           3, aQuien, u"El camarero me lo vende a mí.",      true},
        {answerAQuien + QByteArrayList{"D4"},           7, aQuien, u"Los camareros se lo sirven a ustedes.", true},
        // The subject last in an answer to "¿Quién…?".
        {answerQuien + QByteArrayList{"D3"},            0, quien,  u"Se las da a la secretaria el jefe.", true},
        {answerQuien + QByteArrayList{"D1"},            2, quien,  u"Nos las manda a nosotros Pablo.",    true},
        {answerQuien + QByteArrayList{"D4"},            3, quien,  u"Se lo vende a usted el camarero.",   true},
        {answerQuien + QByteArrayList{"D3"},            7, quien,  u"Se lo sirven a los clientes los camareros.", true},
        // The subject after the verb group, and last, in a statement.
        {makeNoun + QByteArrayList{"D3"},               0, 0,      u"Le da el jefe unas flores a la secretaria.", true},
        {makeNoun + QByteArrayList{"D4"},               2, 0,      u"Les manda Pablo unas cartas a ustedes.", true},
        {makeNoun + QByteArrayList{"D1"},               3, 0,      u"Me vende el camarero el coche.",     true},
        {makeNoun + QByteArrayList{"D2"},               7, 0,      u"Os sirven los camareros vino.",      true},
        {makeNoun + QByteArrayList{"D4"},               0, 0,      u"Le da unas flores a usted el jefe.", true},
        {makeNoun + QByteArrayList{"D3"},               2, 0,      u"Les manda unas cartas a las chicas Pablo.", true},
        {makeNoun + QByteArrayList{"D2"},               3, 0,      u"Te vende el coche el camarero.",     true},
        {makeNoun + QByteArrayList{"D1"},               7, 0,      u"Nos sirven vino los camareros.",     true},
        // The clitic doubled by its stressed form, in every person; the
        // third person's agrees with the set's noun.
        {makeNoun + QByteArrayList{"D3"},               0, 0,      u"El jefe le da unas flores a ella.",  true},
        {makeNoun + QByteArrayList{"D2"},               2, 0,      u"Pablo os manda unas cartas a vosotras.", true},
        {makeNoun + QByteArrayList{"D1"},               3, 0,      u"El camarero me vende el coche a mí.", true},
        {makeNoun + QByteArrayList{"D3"},               7, 0,      u"Los camareros les sirven vino a ellos.", true},
        {makeAsYo + QByteArrayList{"D2"},               0, 0,      u"Te doy unas flores a ti.",           true},
        {makeAsYo + QByteArrayList{"D3"},               2, 0,      u"Les mando unas cartas a ellas.",     true},
        {makeAsYo + QByteArrayList{"D3"},               3, 0,      u"Le vendo el coche a él.",            true},
        {makeAsYo + QByteArrayList{"D2"},               7, 0,      u"Os servimos vino a vosotros.",       true},
        {answerYesNo + QByteArrayList{"D1"},            0, 0,      u"Sí, me las da a mí.",                true},
        {answerYesNo + QByteArrayList{"D3"},            2, 0,      u"Sí, se las manda a ellas.",          true},
        {answerYesNo + QByteArrayList{"D2"},            3, 0,      u"Sí, te lo vende a ti.",              true},
        {answerYesNo + QByteArrayList{"D1"},            7, 0,      u"Sí, nos lo sirven a nosotras.",      true},
        {askYesNoAsTu + QByteArrayList{"D1"},           0, 0,      u"¿Me das unas flores a mí?",          true},
        {askYesNoAsTu + QByteArrayList{"D3"},           2, 0,      u"¿Les mandas unas cartas a ellas?",   true},
        {askYesNoAsTu + QByteArrayList{"D3"},           3, 0,      u"¿Le vendes el coche a él?",          true},
        {askYesNoAsTu + QByteArrayList{"D1"},           7, 0,      u"¿Nos servís vino a nosotros?",       true},
        // A doubled indirect object first, before a subject said first too.
        {makeNoun + QByteArrayList{"D3"},               0, 0,      u"A la secretaria el jefe le da unas flores.", true},
        {makeNoun + QByteArrayList{"D1"},               2, 0,      u"A nosotros Pablo nos manda unas cartas.", true},
        {makeNoun + QByteArrayList{"D4"},               3, 0,      u"A usted el camarero le vende el coche.", true},
        {makeNoun + QByteArrayList{"D3"},               7, 0,      u"A los clientes los camareros les sirven vino.", true},
        {makeAsYo + QByteArrayList{"D4"},               0, 0,      u"A usted le doy las flores.",         true},
        {makeAsYo + QByteArrayList{"D2"},               2, 0,      u"A vosotras os mando las cartas.",    true},
        {makeAsYo + QByteArrayList{"D4"},               3, 0,      u"A usted le vendo el coche.",         true},
        {makeAsYo + QByteArrayList{"D3"},               7, 0,      u"A ellos les servimos el vino.",      true},
        {answerQue + QByteArrayList{"D3"},              0, 0,      u"A la secretaria le da unas flores.", true},
        {answerQue + QByteArrayList{"D3"},              2, 0,      u"A las chicas les manda unas cartas.", true},
        {answerQue + QByteArrayList{"D1"},              3, 0,      u"A mí me vende el coche.",            true},
        {answerQue + QByteArrayList{"D4"},              7, 0,      u"A ustedes les sirven vino.",         true},
        {answerAQuienAsYo + QByteArrayList{"D2"},       0, aQuien, u"A ti te las doy yo.",                true},
        {answerAQuienAsYo + QByteArrayList{"D3"},       2, aQuien, u"A las chicas se las mando yo.",      true},
        {answerAQuienAsYo + QByteArrayList{"D4"},       3, aQuien, u"A usted se lo vendo yo.",            true},
        {answerAQuienAsYo + QByteArrayList{"D2"},       7, aQuien, u"A vosotros os lo servimos nosotros.", true},
        // A question word with the subject last.
        {askWordNoun + QByteArrayList{"D3"},            0, 0,      u"¿Qué le da a la secretaria el jefe?", true},
        {askWordNoun + QByteArrayList{"D1"},            2, 0,      u"¿Qué nos manda a nosotros Pablo?",   true},
        {askWordNoun + QByteArrayList{"D4"},            3, 0,      u"¿Qué le vende a usted el camarero?", true},
        {askWordNoun + QByteArrayList{"D3"},            7, 0,      u"¿Qué les sirven a los clientes los camareros?", true},
        {askWordAsTu + QByteArrayList{"D3"},            0, aQuien, u"¿A quién le das las flores tú?",     true},
        {askWordAsTu + QByteArrayList{"D1"},            2, aQuien, u"¿A quién le mandas las cartas tú?",  true},
        {askWordAsTu + QByteArrayList{"D3"},            3, aQuien, u"¿A quién le vendes el coche tú?",    true},
        {askWordAsTu + QByteArrayList{"D3"},            7, aQuien, u"¿A quién le servís el vino vosotras?", true},

        // What stays refused, each beside the arrangement it mirrors: a
        // stressed pronoun without its clitic, or of another person;
        {makeNoun + QByteArrayList{"D1"},               0, 0,      u"El jefe me da unas flores a mí.",    true},
        {makeNoun + QByteArrayList{"D1"},               0, 0,      u"El jefe da unas flores a mí.",       false},
        {answerYesNo + QByteArrayList{"D1"},            0, 0,      u"Sí, te las da a mí.",                false},
        {answerYesNo + QByteArrayList{"D3"},            3, 0,      u"Sí, se lo vende a ella.",            false},
        // a fronted noun without its clitic; "se" where no lo or la follows;
        {makeNoun + QByteArrayList{"D3"},               0, 0,      u"A la secretaria el jefe da unas flores.", false},
        {answerQue + QByteArrayList{"D3"},              0, 0,      u"Le da unas flores a la secretaria.", true},
        {answerQue + QByteArrayList{"D3"},              0, 0,      u"Se da unas flores a la secretaria.", false},
        // usted answering for the learner; the subject before the
        // indirect object that opens the sentence;
        {answerYesNoAsYo + QByteArrayList{"D3"},        0, 0,      u"Sí, usted se las da.",               false},
        {answerYesNoAsYo + QByteArrayList{"D3"},        0, 0,      u"Sí, usted se las doy.",              false},
        {makeNoun + QByteArrayList{"D3"},               0, 0,      u"El jefe a la secretaria le da unas flores.", false},
        // the indirect object said twice, or beside "¿A quién…?";
        {answerAQuienAsYo + QByteArrayList{"D2"},       0, aQuien, u"A ti te las doy a ti.",              false},
        {askWordNoun + QByteArrayList{"D3"},            0, aQuien, u"¿A quién le da el jefe las flores?", true},
        {askWordNoun + QByteArrayList{"D3"},            0, aQuien, u"¿A quién le da el jefe las flores a ella?", false},
        // the subject that "¿Quién…?" asks for left out; the third person
        // answering "¿A quién…?" with a pronoun, not the one asked about;
        {answerQuien + QByteArrayList{"D3"},            0, quien,  u"Se las da a la secretaria.",         false},
        {answerAQuien + QByteArrayList{"D3"},           0, aQuien, u"Se las da a ella.",                  false},
        // an accent, a capital or a mark slipped in an arrangement;
        {answerQuien + QByteArrayList{"D3"},            0, quien,  u"A la secretaria se las da el jefe.", true},
        {answerQuien + QByteArrayList{"D3"},            0, quien,  u"A la secretaria se las dá el jefe.", false},
        {answerQuien + QByteArrayList{"D3"},            0, quien,  u"A la Secretaria se las da el jefe.", false},
        {answerQuien + QByteArrayList{"D3"},            0, quien,  u"A la secretaria se las da el jefe",  false},
        {askYesNoAsTu + QByteArrayList{"D1"},           0, 0,      u"¿me das unas flores a mí?",          false},
        // and the shapes this window does not drill: a question to usted
        // without "usted", a subject before the question word, "¿Quiénes…?".
        {askYesNoAsUsted + QByteArrayList{"D1"},        0, 0,      u"¿Me da usted las flores?",           true},
        {askYesNoAsUsted + QByteArrayList{"D1"},        0, 0,      u"¿Me da las flores?",                 false},
        {{"Option3D2", "Option3D5"},                    0, 0,      u"¿Tú qué haces?",                     false},
        {askWordAsTu + QByteArrayList{"D3"},            0, aQuien, u"¿A quién le das las flores?",        true},
        {askWordAsTu + QByteArrayList{"D3"},            0, aQuien, u"¿A quiénes le das las flores?",      false},
        {askWordNoun + QByteArrayList{"D3"},            0, quien,  u"¿Quién le da las flores a la secretaria?", true},
        {askWordNoun + QByteArrayList{"D3"},            0, quien,  u"¿Quiénes le dan las flores a la secretaria?", false},
    };
    // clang-format on
    for (const Case& c : cases)
        addConstructionRow(c.options, c.set, c.wordDraw, QString::fromUtf16(c.typed), c.right);
}

// The construction window draws its set and, for a partial question, its
// question word: the first two numbers of the script.
void RightAnswersTest::answerConstructionItem()
{
    QFETCH(QByteArrayList, options);
    QFETCH(int, set);
    QFETCH(double, wordDraw);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(bool, byMouse);
    QWidget* shown = showWindow("zoa_prn3");
    QVERIFY(shown);
    qobject_cast<ConstructionWindow*>(shown)->openForExercise();
    for (const QByteArray& name : options)
        chooseOption(shown, name.constData());
    desktop->scriptRandom({(set + 0.5) / sentenceSetCount, wordDraw});
    QTest::mouseClick(control<QPushButton>(shown, "Command6"), Qt::LeftButton);
    QVERIFY2(desktop->messages.isEmpty(), "the options make an item");
    QWidget* picture = shown->findChild<QWidget*>(QStringLiteral("Image1"));
    QVERIFY(picture);
    const int picturedSet = picture->property("resource").toInt();
    desktop->events.clear();
    auto* box = control<QLineEdit>(shown, "Text2");
    typeText(box, typed);
    if (byMouse)
        QTest::mouseClick(control<QPushButton>(shown, "Command7"), Qt::LeftButton);
    else
        QTest::keyClick(box, Qt::Key_Return);
    // A right answer moves on to the next set; a wrong one shows the refusal
    // and keeps the set on screen.
    auto* refused = control<QLabel>(shown, "Label4");
    QCOMPARE(refused->isVisible(), !right);
    QCOMPARE(desktop->events, right ? QStringList() : QStringList{"beep"});
    QCOMPARE(box->text(), right ? QString() : typed);
    QCOMPARE(picture->property("resource").toInt() != picturedSet, right);
}

QTEST_MAIN(RightAnswersTest)
#include "tst_right_answers.moc"
