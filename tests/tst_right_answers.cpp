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
    void sentenceConstruction();

private:
    void answerOneItem();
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

void RightAnswersTest::sentenceConstruction_data()
{
    QTest::addColumn<QByteArrayList>("options");
    QTest::addColumn<int>("set");
    QTest::addColumn<double>("wordDraw");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("byMouse");
    struct Case {
        QByteArrayList options;
        int set;
        double wordDraw; // the draw of the question word, where one is drawn
        const char16_t* typed;
        bool right;
    };
    // The options chosen, then the set on screen. Answering draws "Qué",
    // "Quién" or "A quién"; asking as tú, "Qué" or "A quién".
    const QByteArrayList answerAQuien{"Option3D3", "Option3D10", "Option3D8"};
    const QByteArrayList answerAQuienAsYo{"Option3D3", "Option3D10", "Option3D6"};
    constexpr double quien = 0.5, aQuien = 0.9;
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
    };
    // clang-format on
    for (const Case& c : cases)
        for (const bool byMouse : {false, true})
            QTest::addRow("set %d: %s, %s", c.set, qPrintable(QString::fromUtf16(c.typed)),
                          byMouse ? "Siguiente" : "Enter")
                << c.options << c.set << c.wordDraw << QString::fromUtf16(c.typed) << c.right
                << byMouse;
}

// The construction window draws its set and, for a partial question, its
// question word: the first two numbers of the script.
void RightAnswersTest::sentenceConstruction()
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
