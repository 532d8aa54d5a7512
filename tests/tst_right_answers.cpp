// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every answer that a teacher of Spanish marks right is accepted, and lands in
// the transcript as the learner typed it; beside each, a near miss (an accent
// missing, "le" where the exercise drills "lo", another person, another word
// order than the model's) is refused as before. Each row is answered once with
// Enter and once with a click on Siguiente.

#include "app/startup.h"
#include "window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString refusal = QStringLiteral("No es correcto. Vuelva a probarlo.");

struct Row {
    const char* window;
    const char* exercise; // its button
    int first;            // the exercise's first item
    int items;            // and how many it has
    int item;
    const char16_t* typed;
    const char16_t* transcript; // what the transcript gains; empty: the answer is refused
};

// clang-format off
const Row gapRows[] = {
    // Unit 5: the indirect object that the tail names doubled by "se".
    {"zoa_prn1", "Command6",  12,  7, 18, u"se la vendemos",  u"Sí, se la vendemos al médico. "},
    {"zoa_prn1", "Command11",  0, 60, 18, u"se la vendemos",  u"Sí, se la vendemos al médico. "},
    {"zoa_prn1", "Command6",  12,  7, 18, u"se la vendémos",  u""},
    {"zoa_prn1", "Command6",  12,  7, 18, u"le la vendemos",  u""},
    {"zoa_prn1", "Command8",  28, 14, 31, u"Se lo mando",     u" Se lo mando a Juana. "},
    {"zoa_prn1", "Command8",  28, 14, 31, u"Le lo mando",     u""},
    {"zoa_prn1", "Command8",  28, 14, 35, u"Se la explico",   u" Se la explico a los alumnos. "},
    {"zoa_prn1", "Command8",  28, 14, 35, u"Se las explico",  u""},
    // 5/3 drills lo/la: "le" for a man stays refused there.
    {"zoa_prn1", "Command5",   0, 12,  1, u"le buscas",       u""},
    {"zoa_prn1", "Command5",   0, 12,  4, u"le saludan",      u""},
    // Unit 10: él, ellos and usted for the subject as sí is; "mismo".
    {"zoa_prn4", "Command5",   0, 16,  9, u"para él",               u"Pedro compra un libro para él. "},
    {"zoa_prn4", "Command5",   0, 16,  9, u"para sí mismo",         u"Pedro compra un libro para sí mismo. "},
    {"zoa_prn4", "Command5",   0, 16,  9, u"para él mismo",         u"Pedro compra un libro para él mismo. "},
    {"zoa_prn4", "Command5",   0, 16,  9, u"para el",               u""},
    {"zoa_prn4", "Command5",   0, 16,  9, u"para ella",             u""},
    {"zoa_prn4", "Command5",   0, 16, 11, u"con usted",             u"Usted va a traer unos libros con usted. "},
    {"zoa_prn4", "Command5",   0, 16, 11, u"con ustedes",           u""},
    {"zoa_prn4", "Command5",   0, 16, 14, u"cerca de ellos",        u"Ellos siempre desean tener a sus hijos cerca de ellos. "},
    {"zoa_prn4", "Command5",   0, 16, 14, u"cerca de sí mismos",    u"Ellos siempre desean tener a sus hijos cerca de sí mismos. "},
    {"zoa_prn4", "Command5",   0, 16, 14, u"cerca de ellos mismos", u"Ellos siempre desean tener a sus hijos cerca de ellos mismos. "},
    {"zoa_prn4", "Command5",   0, 16, 14, u"cerca de si mismos",    u""},
    {"zoa_prn4", "Command5",   0, 16, 14, u"cerca de ellas",        u""},
    // Far from the parents, not from the children themselves.
    {"zoa_prn4", "Command5",   0, 16, 13, u"lejos de sí",           u""},
    // Unit 10, the symbols: another preposition that says the same.
    {"zoa_prn4", "Command6",  16, 13, 16, u"tras vosotros",         u"El perro corre tras vosotros. "},
    {"zoa_prn4", "Command6",  16, 13, 16, u"tras nosotros",         u""},
    {"zoa_prn4", "Command6",  16, 13, 18, u"enfrente de ti",        u"El libro está enfrente de ti. "},
    {"zoa_prn4", "Command6",  16, 13, 18, u"frente a ti",           u"El libro está frente a ti. "},
    {"zoa_prn4", "Command6",  16, 13, 18, u"ante ti",               u"El libro está ante ti. "},
    {"zoa_prn4", "Command6",  16, 13, 18, u"enfrente de tí",        u""},
    {"zoa_prn4", "Command6",  16, 13, 19, u"al lado de nosotros",   u"Las chicas toman el sol al lado de nosotros. "},
    {"zoa_prn4", "Command6",  16, 13, 19, u"al lado de vosotros",   u""},
    // Walking ahead of someone is not walking opposite them.
    {"zoa_prn4", "Command6",  16, 13, 23, u"enfrente de mí",        u""},
};

const Row transformationRows[] = {
    // 9/11: "le" for Pedro.
    {"zoa_prn2", "Command5",   0, 15, 13, u"Quiero presentártele.",                    u" Quiero presentártele."},
    {"zoa_prn2", "Command5",   0, 15, 13, u"Te le quiero presentar.",                  u" Te le quiero presentar."},
    {"zoa_prn2", "Command5",   0, 15, 13, u"Quiero presentartele.",                    u""},
    // 5/8: the comma after the fronted complement, for every item and answer.
    {"zoa_prn2", "Command6",  15, 11, 15, u"Al director, lo buscan los periodistas.",  u" Al director, lo buscan los periodistas."},
    {"zoa_prn2", "Command6",  15, 11, 15, u"Al director le buscan los periodistas.",   u" Al director le buscan los periodistas."},
    {"zoa_prn2", "Command6",  15, 11, 15, u"Al director, le buscan los periodistas.",  u" Al director, le buscan los periodistas."},
    {"zoa_prn2", "Command6",  15, 11, 15, u"Al director lo buscan, los periodistas.",  u""},
    {"zoa_prn2", "Command6",  15, 11, 15, u"Al director los periodistas lo buscan.",   u""},
    {"zoa_prn2", "Command6",  15, 11, 16, u"La carta, la escribe la secretaria.",      u" La carta, la escribe la secretaria."},
    {"zoa_prn2", "Command6",  15, 11, 19, u"A los extranjeros, les hablo de Buda.",    u" A los extranjeros, les hablo de Buda."},
    {"zoa_prn2", "Command6",  15, 11, 22, u"A Dolores, le doy las flores.",            u" A Dolores, le doy las flores."},
    {"zoa_prn2", "Command6",  15, 11, 22, u"A Dolores, la doy las flores.",            u""},
    {"zoa_prn2", "Command6",  15, 11, 23, u"La carta, se la entrego al director.",     u" La carta, se la entrego al director."},
    {"zoa_prn2", "Command6",  15, 11, 18, u"A Carmen le espero en el parque.",         u""},
    // 10/7: "ayudar" with a direct object; "le" for a boy.
    {"zoa_prn2", "Command7",  26,  9, 27, u"La ayudan a ella.",                        u" La ayudan a ella."},
    {"zoa_prn2", "Command7",  26,  9, 27, u"Les ayudan a ella.",                       u""},
    {"zoa_prn2", "Command7",  26,  9, 33, u"Le baña a él.",                            u" Le baña a él."},
    {"zoa_prn2", "Command7",  26,  9, 33, u"La baña a él.",                            u""},
    // 10/10: either sex; tú for "ustedes"; ella and él for the subject.
    {"zoa_prn2", "Command10", 48,  9, 48, u"¿Para él? No. Lo preparo para mí mismo.",  u" ¿Para él? No. Lo preparo para mí mismo."},
    {"zoa_prn2", "Command10", 48,  9, 48, u"¿Para él? No. Lo preparo para mi mismo.",  u""},
    {"zoa_prn2", "Command10", 48,  9, 50, u"¿De ti? No. Hablamos de nosotros mismos.", u" ¿De ti? No. Hablamos de nosotros mismos."},
    {"zoa_prn2", "Command10", 48,  9, 50, u"¿De ti? No. Hablamos de nosotras mismas.", u" ¿De ti? No. Hablamos de nosotras mismas."},
    {"zoa_prn2", "Command10", 48,  9, 50, u"¿De tí? No. Hablamos de nosotros mismos.", u""},
    {"zoa_prn2", "Command10", 48,  9, 53, u"¿A ellos? No. Se defiende a él mismo.",    u" ¿A ellos? No. Se defiende a él mismo."},
    {"zoa_prn2", "Command10", 48,  9, 53, u"¿A ellos? No. Se defiende a el mismo.",    u""},
    {"zoa_prn2", "Command10", 48,  9, 54, u"¿De ella? No. Desconfío de mí misma.",     u" ¿De ella? No. Desconfío de mí misma."},
    {"zoa_prn2", "Command10", 48,  9, 56, u"¿Contigo? No. Está enfadada con ella misma.",  u" ¿Contigo? No. Está enfadada con ella misma."},
    {"zoa_prn2", "Command10", 48,  9, 56, u"¿Con usted? No. Está enfadada con ella misma.", u" ¿Con usted? No. Está enfadada con ella misma."},
    {"zoa_prn2", "Command10", 48,  9, 56, u"¿Contigo? No. Está enfadada con él mismo.",    u""},
    // 11/12: "le" for the doctor and for Pedro.
    {"zoa_prn2", "Command11", 57, 15, 57, u"Llámale.",                                 u" Llámale."},
    {"zoa_prn2", "Command11", 57, 15, 57, u"No le llames.",                            u" No le llames."},
    {"zoa_prn2", "Command11", 57, 15, 57, u"Llámele.",                                 u""},
    {"zoa_prn2", "Command11", 57, 15, 58, u"Preséntamele.",                            u" Preséntamele."},
    {"zoa_prn2", "Command11", 57, 15, 58, u"No me le presentes.",                      u" No me le presentes."},
    {"zoa_prn2", "Command11", 57, 15, 58, u"Preséntame le.",                           u""},
};
// clang-format on

void addRows(const Row* begin, const Row* end)
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("exercise");
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<bool>("byMouse");
    for (const Row* row = begin; row != end; ++row)
        for (const bool byMouse : {false, true}) {
            const QString typed = QString::fromUtf16(row->typed);
            QTest::addRow("%s item %d \"%s\", %s", row->window, row->item, qPrintable(typed),
                          byMouse ? "Siguiente" : "Enter")
                << QByteArray(row->window)
                << QByteArray(row->exercise)
                // The draw that puts that item of the exercise on screen first.
                << (row->item - row->first + 0.5) / row->items << row->item << typed
                << QString::fromUtf16(row->transcript) << byMouse;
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
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("byMouse");
    struct Case {
        QByteArrayList options;
        const char16_t* typed;
        bool right;
    };
    // Set 0: dar, el jefe, la secretaria, las flores.
    // clang-format off
    const Case cases[] = {
        // Asked "¿Te da el jefe las flores?": the flowers of the question.
        {{"Option3D3", "Option3D4", "Option3D8", "D1"}, u"Sí, me da las flores.",              true},
        {{"Option3D3", "Option3D4", "Option3D8", "D1"}, u"Sí, te da las flores.",              false},
        {{"Option3D3", "Option3D4", "Option3D8", "D3"}, u"Sí, se las da a la secretaria.",     true},
        {{"Option3D3", "Option3D4", "Option3D8", "D3"}, u"Sí, le las da a la secretaria.",     false},
        // A sentence of yo's and one of tú's with the subject said.
        {{"Option3D1", "Option3D6", "D2"},              u"Yo te doy unas flores.",             true},
        {{"Option3D1", "Option3D6", "D2"},              u"Yo te doy las flores.",              true},
        {{"Option3D1", "Option3D6", "D2"},              u"Yo te doy unas flóres.",             false},
        {{"Option3D1", "Option3D7", "D1"},              u"Tú me das unas flores.",             true},
        {{"Option3D1", "Option3D7", "D1"},              u"Tu me das unas flores.",             false},
        // "¿Quién te da las flores?"
        {{"Option3D3", "Option3D10", "Option3D8", "D1"}, u"Me da las flores el jefe.",         true},
    };
    // clang-format on
    for (const Case& c : cases)
        for (const bool byMouse : {false, true})
            QTest::addRow("%s, %s", qPrintable(QString::fromUtf16(c.typed)),
                          byMouse ? "Siguiente" : "Enter")
                << c.options << QString::fromUtf16(c.typed) << c.right << byMouse;
}

// The construction window draws its set and, for "¿Quién?", its question
// word: the first numbers of the script give set 0 and "Quién".
void RightAnswersTest::sentenceConstruction()
{
    QFETCH(QByteArrayList, options);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(bool, byMouse);
    QWidget* shown = showWindow("zoa_prn3");
    QVERIFY(shown);
    control<QPushButton>(shown, "Command3")->setEnabled(false);
    control<QPushButton>(shown, "Command1")->setEnabled(true);
    for (const QByteArray& name : options)
        chooseOption(shown, name.constData());
    desktop->scriptRandom({0.0, 0.5});
    QTest::mouseClick(control<QPushButton>(shown, "Command6"), Qt::LeftButton);
    auto* questionLabel = control<QLabel>(shown, "Label7");
    const QString question = questionLabel->text();
    desktop->events.clear();
    auto* box = control<QLineEdit>(shown, "Text2");
    typeText(box, typed);
    if (byMouse)
        QTest::mouseClick(control<QPushButton>(shown, "Command7"), Qt::LeftButton);
    else
        QTest::keyClick(box, Qt::Key_Return);
    // A right answer moves on to the next set; a wrong one shows the refusal.
    auto* refused = control<QLabel>(shown, "Label4");
    QCOMPARE(refused->isVisible(), !right);
    QCOMPARE(desktop->events, right ? QStringList() : QStringList{"beep"});
    QCOMPARE(box->text(), right ? QString() : typed);
    if (options.contains("Option3D3") && right)
        QVERIFY(questionLabel->text() != question);
}

QTEST_MAIN(RightAnswersTest)
#include "tst_right_answers.moc"
