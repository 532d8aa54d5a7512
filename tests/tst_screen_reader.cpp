// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner who listens does whole runs by ear: the program runs on a desktop
// of the test's own with the Orca screen reader, both in a PID namespace of
// their own beside any other Orca (screen_reader_desktop.h), and the test
// walks it with real keys only, checking step by step what Orca sends to
// speech. It learns each item as a listener does, from what Orca says, and
// answers it from the program's banks.

#include "construction/construction_item.h"
#include "construction/vocabulary.h"
#include "drills/answer_rules.h"
#include "drills/transcript.h"
#include "drills/unit10_bank.h"
#include "drills/unit5_bank.h"
#include "patience.h"
#include "real_desktop.h"
#include "screen_reader_desktop.h"
#include "transformation/transformation_bank.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <span>
#include <utility>

namespace {

const QString comenzar = QStringLiteral("Comenzar push button.");
const QString answerBox = QStringLiteral("Respuesta text.");
const QString refusal = QStringLiteral("No es correcto. Vuelva a probarlo.");

// A key as X names it ("Return", "BackSpace"), pressed for real.
bool pressKey(const QString& key)
{
    return RealDesktop::run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

// The key of an English keyboard that types a letter or mark in an answer
// box, as X names it, and what Orca says as it echoes that key.
struct Key {
    QString name;
    QString echo;
};

Key keyFor(QChar letter)
{
    // The Spanish letters and marks come from the keys that give them.
    static const std::pair<QChar, QChar> accentKeys[] = {
        {u'á', u'\''}, {u'é', u';'}, {u'í', u'`'}, {u'ó', u'\\'},
        {u'ú', u'/'},  {u'ñ', u'['}, {u'¡', u'@'}, {u'¿', u'#'},
    };
    for (const auto& [spanish, english] : accentKeys)
        if (letter == spanish)
            letter = english;
    static const std::pair<QChar, Key> marks[] = {
        {u' ', {"space", "space"}},
        {u'\'', {"apostrophe", "apostrophe"}},
        {u';', {"semicolon", "semicolon"}},
        {u'`', {"grave", "grave"}},
        {u'\\', {"backslash", "backslash"}},
        {u'/', {"slash", "slash"}},
        {u'[', {"bracketleft", "left bracket"}},
        {u'@', {"at", "at"}},
        {u'#', {"numbersign", "number"}},
        {u'.', {"period", "dot"}},
        {u',', {"comma", "comma"}},
        {u'?', {"question", "question"}},
        {u'!', {"exclam", "exclaim"}},
    };
    for (const auto& [mark, key] : marks)
        if (letter == mark)
            return key;
    if (!letter.isLetterOrNumber() || letter.unicode() > 0x7e)
        qFatal("no key of an English keyboard types %s", qPrintable(QString(letter)));
    return {QString(letter), QString(letter)};
}

// The sentence a right answer completes, as the program confirms it.
QString confirmation(const QString& sentence)
{
    return QStringLiteral("notification Correcto. ") + AnswerRules::trimBlanks(sentence);
}

// A gap item as a listener hears it: the base sentence, the words before the
// gap, "hueco" for the gap, the words after it; the sentence ends with the
// gap where only its full stop follows.
QString heardGapSentence(const GapItem& item)
{
    QStringList words{item.lead.toString(), QStringLiteral("hueco")};
    if (item.tail != u".")
        words << item.tail.toString();
    words.removeAll(QString());
    QString sentence = words.join(u' ');
    sentence[0] = sentence[0].toUpper();
    return sentence.endsWith(u'.') ? sentence : sentence + u'.';
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void theProgramSaysItSpeaksSpanish();
    void wholeUnit5RunByEar();
    void aVerdictAfterABoxComesFirst();
    void unit10ItemWithItsPersonAndSymbol();
    void transformationItemsWithModelCueAndPicture();
    void constructionItemAndChoices();
    void helpBoxesAndTheAboutWindowByEar();

private:
    // Types the text key by key, each key once Orca has echoed the one before,
    // as a listener types. The toolkit hands every key to the screen reader
    // before it acts on it, and gives up waiting for its answer after a tenth
    // of a second: keys sent faster may then come out of order on a busy
    // machine.
    bool typeText(const QString& text);
    // Deletes that many letters before the caret, each once Orca has echoed
    // the key.
    bool deleteLetters(qsizetype count);
    // An access key: Alt held, the key pressed once Orca has echoed Alt, and
    // Alt let go once what the key does has been heard (`heard`), as a
    // listener does; were Alt let go before the toolkit had the key, Alt alone
    // would open the menu bar.
    bool altKey(const QString& key, const std::function<bool()>& heard);
    bool altKey(const QString& key, const QString& heard);
    // Opens an exercise from the main menu by its icon's access key: Comenzar
    // gets the keys and says the exercise; then starts its run and returns
    // the first item as Orca reads it.
    QString startFromMenu(const QString& accessKey, const QString& exercise);
    // Chooses a transformation exercise by its access key and starts it: the
    // model's box is read whole and closed; returns the first item as Orca
    // reads it then.
    QString startAfterTheModel(const QString& accessKey, const QString& exerciseSaid);
    // The item Orca reads with the answer box after Comenzar or after a box,
    // after the answer in the box where there is one.
    QString itemReadWithTheAnswerBox(const QString& answer = {});
    // Types the answer with Enter, and waits for the confirmation: returns
    // the next item it names.
    QString answerRight(const QString& answer, const QString& sentence);
    void backToTheMenu();

    ScreenReaderDesktop desktop;
    SpeechLog speech;
};

void ScreenReaderTest::initTestCase()
{
    const QString error = desktop.startWithTheProgram(speech);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ScreenReaderTest::cleanup()
{
    // Nothing Orca said held a mark that the speech server would say by its
    // name: no title, box, item, help text or menu item.
    const QStringList withMarks = speech.heardWithMarks();
    // A walk that failed half-way leaves its window open: the next starts
    // from the main menu again.
    if (QTest::currentTestFailed())
        altKey(QStringLiteral("s"), mainMenuFrame);
    QVERIFY2(withMarks.isEmpty(), qPrintable(withMarks.join(QStringLiteral(" | "))));
}

void ScreenReaderTest::cleanupTestCase()
{
    desktop.stop();
}

bool ScreenReaderTest::typeText(const QString& text)
{
    for (const QChar letter : text) {
        const Key key = keyFor(letter);
        if (!pressKey(key.name) || speech.waitForExactly(key.echo + u' ').isEmpty())
            return false;
    }
    return true;
}

bool ScreenReaderTest::deleteLetters(qsizetype count)
{
    for (qsizetype letter = 0; letter < count; ++letter)
        if (!pressKey(QStringLiteral("BackSpace")) ||
            speech.waitForExactly(QStringLiteral("backspace ")).isEmpty())
            return false;
    return true;
}

bool ScreenReaderTest::altKey(const QString& key, const std::function<bool()>& heard)
{
    const auto xdotool = [](const char* action, const QString& name) {
        return RealDesktop::run(QStringLiteral("xdotool"), {QLatin1String(action), name});
    };
    const bool done = xdotool("keydown", QStringLiteral("alt")) &&
                      !speech.waitForExactly(QStringLiteral("left alt ")).isEmpty() &&
                      xdotool("key", key) && heard();
    return xdotool("keyup", QStringLiteral("alt")) && done;
}

bool ScreenReaderTest::altKey(const QString& key, const QString& heard)
{
    return altKey(key, [&] { return !speech.waitForExactly(heard).isEmpty(); });
}

QString ScreenReaderTest::itemReadWithTheAnswerBox(const QString& answer)
{
    if (speech.waitForExactly(answerBox).isEmpty())
        return {};
    // Orca reads the box's text whole, if any, then its description: the item.
    if (!answer.isEmpty() && speech.waitForExactly(answer + u'.').isEmpty())
        return {};
    return speech.waitFor(
        [](const QString& said) {
            return said.endsWith(u'.') && said.contains(u' ') && !said.startsWith(u"notification");
        },
        QStringLiteral("the item"));
}

QString ScreenReaderTest::startFromMenu(const QString& accessKey, const QString& exercise)
{
    if (!altKey(accessKey, comenzar) || speech.waitForExactly(exercise).isEmpty() ||
        !pressKey(QStringLiteral("Return")))
        return {};
    return itemReadWithTheAnswerBox();
}

QString ScreenReaderTest::startAfterTheModel(const QString& accessKey, const QString& exerciseSaid)
{
    if (!altKey(accessKey, exerciseSaid) || !pressKey(QStringLiteral("Return")) ||
        speech.waitForExactly(QStringLiteral("alert Modelo.")).isEmpty() ||
        !pressKey(QStringLiteral("Return")))
        return {};
    return itemReadWithTheAnswerBox();
}

QString ScreenReaderTest::answerRight(const QString& answer, const QString& sentence)
{
    if (!typeText(answer) || !pressKey(QStringLiteral("Return")))
        return {};
    const QString confirmed = speech.waitForStart(confirmation(sentence) + u' ');
    return confirmed.mid(confirmation(sentence).size() + 1);
}

void ScreenReaderTest::backToTheMenu()
{
    QVERIFY2(altKey(QStringLiteral("s"), mainMenuFrame), qPrintable(speech.failure));
}

void ScreenReaderTest::theProgramSaysItSpeaksSpanish()
{
    // What a screen reader that switches voices asks the program.
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(ZOA_TESTS_DIR "/application_locale.py"), QStringLiteral("zoa")});
    QVERIFY(probe.waitForFinished(patienceMs));
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), QStringLiteral("es_ES"));
}

void ScreenReaderTest::wholeUnit5RunByEar()
{
    // 5/3: twelve items, each "base sentence. Words before hueco." with its answer.
    auto itemOf = [](const QString& spoken) -> const GapItem* {
        for (const GapItem& item : Unit5Bank::exercise3)
            if (spoken == item.baseSentence.toString() + u' ' + heardGapSentence(item))
                return &item;
        return nullptr;
    };
    QString spoken =
        startFromMenu(QStringLiteral("3"),
                      QStringLiteral("Unidad 5, ejercicio 3. Termine la oración según el modelo."));
    QVERIFY2(itemOf(spoken), qPrintable(speech.failure + spoken));

    // Refused twice: each box is read, then the answer whole and the item
    // again with the keys; the second time the Solución button's arrival is
    // said, once.
    for (const QString& wrong : {QStringLiteral("lo veo"), QStringLiteral("para mi")}) {
        QVERIFY2(typeText(wrong) && pressKey(QStringLiteral("Return")), qPrintable(speech.failure));
        // The box by its title in words, then its text; the window's title
        // in words as it gets the keys back.
        QVERIFY2(!speech.waitForExactly(QStringLiteral("alert Pronombres, Unidad 5.")).isEmpty() &&
                     !speech.waitForExactly(refusal).isEmpty(),
                 qPrintable(speech.failure));
        QVERIFY(pressKey(QStringLiteral("Return")));
        QVERIFY2(!speech
                      .waitForExactly(QStringLiteral(
                          "ZOArcicios gramaticales, Pronombres personales, Unidad 5 frame."))
                      .isEmpty(),
                 qPrintable(speech.failure));
        QCOMPARE(itemReadWithTheAnswerBox(wrong), spoken);
        if (wrong == u"para mi")
            QVERIFY2(!speech
                          .waitForExactly(QStringLiteral("notification Ya puede ver la solución "
                                                         "con el botón Solución, Alt más L."))
                          .isEmpty(),
                     qPrintable(speech.failure));
        QVERIFY2(deleteLetters(wrong.size()), qPrintable(speech.failure));
    }

    // Every right answer is confirmed, and the next item follows.
    for (int answered = 1; answered < 12; ++answered) {
        const GapItem* item = itemOf(spoken);
        QVERIFY2(item, qPrintable(spoken));
        const QString sentence =
            transcriptEntry(item->lead.toString(), item->answer.toString(), item->tail.toString());
        spoken = answerRight(item->answer.toString(), sentence);
        QVERIFY2(itemOf(spoken), qPrintable(speech.failure + spoken));
    }
    // The last answer ends the run: its box says so.
    QVERIFY(typeText(itemOf(spoken)->answer.toString()) && pressKey(QStringLiteral("Return")));
    QVERIFY2(!speech.waitForExactly(QStringLiteral("alert Pronombres, Unidad 5.")).isEmpty() &&
                 !speech
                      .waitForExactly(QStringLiteral("El ejercicio ha terminado. Si quiere "
                                                     "recomenzarlo, haga clic en Comenzar."))
                      .isEmpty(),
             qPrintable(speech.failure));
    QVERIFY(pressKey(QStringLiteral("Return")));
    QVERIFY2(!speech.waitForExactly(comenzar).isEmpty(), qPrintable(speech.failure));

    // Another exercise by its access key: the keys stay on Comenzar, and the
    // exercise is said, with the instruction the window shows.
    QVERIFY2(altKey(QStringLiteral("7"), QStringLiteral("notification Unidad 5, ejercicio 7 a. "
                                                        "Termine la oración según el modelo.")),
             qPrintable(speech.failure));
    backToTheMenu();
}

void ScreenReaderTest::aVerdictAfterABoxComesFirst()
{
    // 5/7/b: the answer opens the sentence. A small letter is put right with
    // a box; once it is closed, the answer box says the verdict, then the
    // next item.
    const QString spoken = startFromMenu(
        QStringLiteral("7"), QStringLiteral("Unidad 5, ejercicio 7 b. Conteste según el modelo."));
    const GapItem* item = nullptr;
    for (const GapItem& each : Unit5Bank::exercise7b)
        if (spoken.startsWith(each.baseSentence.toString() + u' ' + heardGapSentence(each)))
            item = &each;
    QVERIFY2(item, qPrintable(speech.failure + spoken));
    const QString answer = item->answer.toString();
    QVERIFY2(typeText(answer.left(1).toLower() + answer.mid(1)) &&
                 pressKey(QStringLiteral("Return")),
             qPrintable(speech.failure));
    QVERIFY2(!speech.waitForExactly(QStringLiteral("¡Atención a las mayúsculas!")).isEmpty(),
             qPrintable(speech.failure));
    QVERIFY(pressKey(QStringLiteral("Return")));
    QVERIFY2(!speech.waitForExactly(answerBox).isEmpty(), qPrintable(speech.failure));
    const QString sentence =
        transcriptEntry(item->lead.toString(), answer, item->tail.toString()).trimmed();
    const QString verdict = QStringLiteral("Correcto. ") + sentence + u' ';
    QVERIFY2(!speech.waitForStart(verdict).isEmpty(), qPrintable(speech.failure));
    backToTheMenu();
}

void ScreenReaderTest::unit10ItemWithItsPersonAndSymbol()
{
    // 10/6: "Words before hueco words after." and the person in words, and,
    // where the item has one, its preposition's symbol; no mark spelled out.
    const QString spoken = startFromMenu(
        QStringLiteral("6"),
        QStringLiteral("Unidad 10, ejercicio 6. Complete con la preposición y el pronombre "
                       "personal adecuado."));
    const Unit10Item* found = nullptr;
    for (const Unit10Item& each : Unit10Bank::exercise6)
        if (spoken.startsWith(heardGapSentence(each.text) + u' '))
            found = &each;
    QVERIFY2(found, qPrintable(speech.failure + spoken));
    QVERIFY2(spoken.contains(QStringLiteral(" persona")) && !spoken.contains(u'·'),
             qPrintable(spoken));
    const GapItem& item = found->text;
    QVERIFY2(!answerRight(item.answer.toString(),
                          transcriptEntry(item.lead.toString(), item.answer.toString(),
                                          item.tail.toString()))
                  .isEmpty(),
             qPrintable(speech.failure));
    backToTheMenu();
}

void ScreenReaderTest::transformationItemsWithModelCueAndPicture()
{
    auto itemOf = [](const QString& spoken,
                     std::span<const TransformationItem> items) -> const TransformationItem* {
        for (const TransformationItem& item : items)
            if (spoken.startsWith(item.baseSentence.toString() + u' '))
                return &item;
        return nullptr;
    };
    // 5/8: Comenzar shows the model in a box, read whole; then the item and
    // its cue, the word that goes first.
    QString spoken = startAfterTheModel(
        QStringLiteral("5"),
        QStringLiteral("Unidad 5, ejercicio 8. Transforme la oración según el modelo."));
    const TransformationItem* item = itemOf(spoken, TransformationBank::exercise5_8);
    QVERIFY2(item, qPrintable(speech.failure + spoken));
    QCOMPARE(spoken, item->baseSentence.toString() + QStringLiteral(" Pista, ") +
                         item->cue.toString().remove(QStringLiteral("!! ")) + u'.');
    QVERIFY2(!answerRight(item->answer.toString(), item->answer.toString()).isEmpty(),
             qPrintable(speech.failure));

    // 11/12, chosen in the window: the person picture says whom the learner speaks to.
    spoken = startAfterTheModel(
        QStringLiteral("2"), QStringLiteral("Unidad 11, ejercicio 12. Conteste según el modelo."));
    item = itemOf(spoken, TransformationBank::exercise11_12);
    QVERIFY2(item, qPrintable(speech.failure + spoken));
    QVERIFY2(spoken.contains(QStringLiteral(" persona")), qPrintable(spoken));
    QVERIFY2(!answerRight(item->answer.toString(), item->answer.toString()).isEmpty(),
             qPrintable(speech.failure));
    backToTheMenu();
}

void ScreenReaderTest::constructionItemAndChoices()
{
    // Comenzar says what to choose and do; the item is the sentence set's
    // picture, by its scene and its words.
    const QString spoken = startFromMenu(
        QStringLiteral("9"),
        QStringLiteral("Elija la actividad, el tipo de pregunta, la persona del sujeto y la del "
                       "complemento indirecto. Luego pulse Comenzar y escriba la oración, la "
                       "pregunta o la respuesta que pide la imagen."));
    int set = -1;
    for (int each = 0; each < sentenceSetCount; ++each)
        if (spoken.endsWith(QStringLiteral(" Palabras, ") +
                            Vocabulary::words().rowWords[std::size_t(each)] + u'.'))
            set = each;
    QVERIFY2(spoken.startsWith(QStringLiteral("Imagen. ")) && set >= 0,
             qPrintable(speech.failure + spoken));
    // The window opens on a statement with subject and indirect object in the
    // third person.
    ItemChoice choice;
    choice.set = set;
    const QString sentence =
        AnswerRules::capitaliseAt(
            buildItem(choice, Vocabulary::words(), [] { return 0.0; }).modelAnswer, 0)
            .text;
    QVERIFY2(answerRight(sentence, sentence).startsWith(QStringLiteral("Imagen. ")),
             qPrintable(speech.failure));

    // Modelo, then Comenzar with the keys still in the answer box: the new
    // item is said.
    QVERIFY2(
        altKey(QStringLiteral("m"),
               [&] {
                   return !speech.waitForStart(QStringLiteral("notification Modelo, ")).isEmpty();
               }),
        qPrintable(speech.failure));
    QVERIFY2(
        altKey(QStringLiteral("c"),
               [&] {
                   return !speech
                               .waitFor(
                                   [](const QString& said) { return said.contains(u"Imagen. "); },
                                   QStringLiteral("the new item"))
                               .isEmpty();
               }),
        qPrintable(speech.failure));

    // An option chosen by its access key is said as chosen, by what it
    // chooses: the last of the four "3/33" buttons is usted's.
    for (const auto& [key, option] :
         {std::pair(QStringLiteral("p"), QStringLiteral("Pregunte.")),
          std::pair(QStringLiteral("slash"), QStringLiteral("Sujeto, usted o ustedes."))}) {
        QVERIFY2(altKey(key, option), qPrintable(speech.failure));
        const QString state =
            speech.waitFor([](const QString& said) { return said.endsWith(u"radio button"); },
                           QStringLiteral("its state"));
        QCOMPARE(state, QStringLiteral("selected radio button"));
    }
    backToTheMenu();
}

void ScreenReaderTest::helpBoxesAndTheAboutWindowByEar()
{
    // The menu's Ayuda: each item is said without the dots of its caption;
    // the accent keys' box names every key a learner presses.
    // Alt+A moves the keys in turn to 5/7/a, whose key it shares, and to
    // Ayuda, which it opens at its first item. Where the press goes to the
    // icon that has the keys already, nothing is said: a listener presses
    // again.
    const auto openAyuda = [&] {
        for (int press = 0; press < 4; ++press) {
            QString heard;
            altKey(QStringLiteral("a"), [&] {
                heard = speech.waitFor(
                    [](const QString& said) {
                        return said.startsWith(u"Acerca de ZOA") ||
                               said.startsWith(u"Unidad 5, ejercicio 7 a");
                    },
                    QStringLiteral("Ayuda's first item or 5/7/a"), 10000);
                return true;
            });
            if (heard.startsWith(u"Acerca de ZOA"))
                return true;
        }
        return false;
    };
    QVERIFY2(openAyuda(), qPrintable(speech.failure));
    QVERIFY(pressKey(QStringLiteral("Down")));
    QVERIFY2(!speech.waitForStart(QStringLiteral("Cómo escribir las letras acentuadas")).isEmpty(),
             qPrintable(speech.failure));
    QVERIFY(pressKey(QStringLiteral("Return")));
    QVERIFY2(!speech.waitForExactly(QStringLiteral("alert Cómo escribir las letras acentuadas."))
                  .isEmpty(),
             qPrintable(speech.failure));
    const QString keys = speech.waitForStart(QStringLiteral("Las letras acentuadas"));
    for (const char* key : {"á, la tecla del apóstrofo.", "ñ", "eñe, la tecla del corchete",
                            "el signo de exclamación de apertura, la tecla de la arroba.",
                            "el signo de interrogación de apertura, la tecla de la almohadilla."})
        QVERIFY2(keys.contains(QString::fromUtf8(key)), qPrintable(speech.failure + keys));
    QVERIFY(pressKey(QStringLiteral("Return")));
    QVERIFY2(!speech.waitForExactly(mainMenuFrame).isEmpty(), qPrintable(speech.failure));

    // The About window: its title, authors, year and invitation as it opens;
    // Tab reaches the picture that opens "Mi ez?", as a button, and Enter
    // opens its box.
    QVERIFY2(openAyuda(), qPrintable(speech.failure));
    QVERIFY(pressKey(QStringLiteral("Return")));
    QVERIFY2(!speech
                     .waitForExactly(QStringLiteral(
                         "Acerca de ZOA dialog Vadidurudo rerezererora de español Autor, A ZOA "
                         "szerzõi, ZOA mûhely, Budapest, 1999 Si quiere más información, pulse "
                         "aquí."))
                     .isEmpty() &&
                 !speech.waitForExactly(QStringLiteral("Vale push button.")).isEmpty(),
             qPrintable(speech.failure));
    QVERIFY(pressKey(QStringLiteral("Tab")));
    QVERIFY2(!speech.waitForStart(QStringLiteral("Más información push button")).isEmpty(),
             qPrintable(speech.failure));
    QVERIFY(pressKey(QStringLiteral("Return")));
    QVERIFY2(!speech.waitForExactly(QStringLiteral("alert Mi ez?")).isEmpty() &&
                 !speech.waitForStart(QStringLiteral("A program jelen formájában")).isEmpty(),
             qPrintable(speech.failure));
    QVERIFY(pressKey(QStringLiteral("Return")));
    QVERIFY2(!speech.waitForStart(QStringLiteral("Más información push button")).isEmpty(),
             qPrintable(speech.failure));
    QVERIFY(pressKey(QStringLiteral("Tab")) &&
            !speech.waitForExactly(QStringLiteral("Vale push button.")).isEmpty() &&
            pressKey(QStringLiteral("Return")));
    QVERIFY2(!speech.waitForExactly(mainMenuFrame).isEmpty(), qPrintable(speech.failure));

    // A drill window's Ayuda, which a run offers, Spanish and Hungarian, in
    // words.
    QVERIFY2(altKey(QStringLiteral("6"), comenzar) && pressKey(QStringLiteral("Return")) &&
                 !itemReadWithTheAnswerBox().isEmpty() &&
                 altKey(QStringLiteral("a"), QStringLiteral("alert Ayuda.")),
             qPrintable(speech.failure));
    QVERIFY2(!speech
                  .waitForStart(QStringLiteral("Para comenzar el ejercicio, pulse sobre el "
                                               "botón Comenzar. Ponga su solución"))
                  .isEmpty(),
             qPrintable(speech.failure));
    QVERIFY(pressKey(QStringLiteral("Return")));
    backToTheMenu();
}

int main(int argc, char* argv[])
{
    // The test drives the desktop from outside: it shows no window, and is no
    // program that the screen reader reads.
    QCoreApplication application(argc, argv);
    // --desktop-only: the desktop alone, started and ended as the walk's is,
    // with Orca reading the main menu and no key pressed; what
    // tst_screen_reader_beside_orca runs beside another Orca.
    if (argc == 2 && qstrcmp(argv[1], "--desktop-only") == 0) {
        ScreenReaderDesktop desktop;
        SpeechLog speech;
        const QString error = desktop.startWithTheProgram(speech);
        desktop.stop();
        std::fprintf(stderr, "%s\n",
                     error.isEmpty() ? "the desktop came up, and Orca read the main menu"
                                     : qPrintable(error));
        return error.isEmpty() ? 0 : 1;
    }
    ScreenReaderTest suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_screen_reader.moc"
