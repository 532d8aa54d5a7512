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
#include "real_desktop.h"
#include "screen_reader_desktop.h"
#include "transformation/transformation_bank.h"

#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <utility>

namespace {

const QString comenzar = QStringLiteral("Comenzar push button.");
const QString answerBox = QStringLiteral("Respuesta text.");
const QString gap = QStringLiteral(" … ");

// Keys as X names them ("alt+3", "Return"), pressed for real.
bool pressKeys(const QString& keys)
{
    return RealDesktop::run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

// Types the text as a learner at an English keyboard does: the Spanish
// letters and marks with the keys that give them in an answer box.
bool typeText(const QString& text)
{
    static const std::pair<QChar, QChar> accentKeys[] = {
        {u'á', u'\''}, {u'é', u';'}, {u'í', u'`'}, {u'ó', u'\\'},
        {u'ú', u'/'},  {u'ñ', u'['}, {u'¡', u'@'}, {u'¿', u'#'},
    };
    QString keys;
    for (const QChar letter : text) {
        QChar key = letter;
        for (const auto& [spanish, english] : accentKeys)
            if (letter == spanish)
                key = english;
        if (key.unicode() > 0x7e)
            qFatal("no key of an English keyboard types %s", qPrintable(QString(letter)));
        keys += key;
    }
    return RealDesktop::run(
        QStringLiteral("xdotool"),
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), keys});
}

// The sentence a right answer completes, as the program confirms it.
QString confirmation(const QString& sentence)
{
    return QStringLiteral("notification Correcto: ") + AnswerRules::trimBlanks(sentence);
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeUnit5RunByEar();
    void unit10ItemWithItsPersonAndSymbol();
    void transformationItemsWithModelCueAndPicture();
    void constructionItem();

private:
    // Opens an exercise from the main menu by its icon's access key and
    // starts its run: returns the first item as Orca reads it.
    QString startFromMenu(const QString& accessKey);
    // Chooses a transformation exercise by its access key and starts it: the
    // model's box is read whole and closed; returns the first item as Orca
    // reads it then.
    QString startAfterTheModel(const QString& accessKey);
    // The item Orca reads with the answer box after Comenzar or after a box.
    QString itemReadWithTheAnswerBox();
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

void ScreenReaderTest::cleanupTestCase()
{
    desktop.stop();
}

QString ScreenReaderTest::itemReadWithTheAnswerBox()
{
    if (speech.waitForExactly(answerBox).isEmpty())
        return {};
    // Orca reads the box's text, if any, then its description: the item.
    return speech.waitFor(
        [](const QString& said) {
            return said.endsWith(u'.') && said.contains(u' ') && !said.startsWith(u"notification");
        },
        QStringLiteral("the item"));
}

QString ScreenReaderTest::startFromMenu(const QString& accessKey)
{
    if (!pressKeys(accessKey) || speech.waitForExactly(comenzar).isEmpty() ||
        !pressKeys(QStringLiteral("Return")))
        return {};
    return itemReadWithTheAnswerBox();
}

QString ScreenReaderTest::startAfterTheModel(const QString& accessKey)
{
    if (!pressKeys(accessKey) || speech.waitForExactly(comenzar).isEmpty() ||
        !pressKeys(QStringLiteral("Return")) ||
        speech.waitForExactly(QStringLiteral("alert Modelo.")).isEmpty() ||
        !pressKeys(QStringLiteral("Return")))
        return {};
    return itemReadWithTheAnswerBox();
}

QString ScreenReaderTest::answerRight(const QString& answer, const QString& sentence)
{
    if (!typeText(answer) || !pressKeys(QStringLiteral("Return")))
        return {};
    const QString confirmed = speech.waitForStart(confirmation(sentence) + u' ');
    return confirmed.mid(confirmation(sentence).size() + 1);
}

void ScreenReaderTest::backToTheMenu()
{
    QVERIFY(pressKeys(QStringLiteral("alt+s")));
    QVERIFY2(!speech.waitForExactly(mainMenuFrame).isEmpty(), qPrintable(speech.failure));
}

void ScreenReaderTest::wholeUnit5RunByEar()
{
    // 5/3: twelve items, each "base sentence. Words before … ." with its answer.
    auto itemOf = [](const QString& spoken) -> const GapItem* {
        for (std::size_t i = 0; i <= 11; ++i) {
            const GapItem& item = unit5Bank[i];
            if (spoken == item.baseSentence.toString() + u' ' + item.lead.toString() + gap +
                              item.tail.toString())
                return &item;
        }
        return nullptr;
    };
    QString spoken = startFromMenu(QStringLiteral("alt+3"));
    QVERIFY2(itemOf(spoken), qPrintable(speech.failure + spoken));

    // Refused twice: each box is read, then the item again with the keys; the
    // second time the Solución button's arrival is said, once.
    const QString refusal = QStringLiteral("No es correcto. Vuelva a probarlo.");
    for (int refusals = 1; refusals <= 2; ++refusals) {
        QVERIFY(typeText(QStringLiteral("xx")) && pressKeys(QStringLiteral("Return")));
        QVERIFY2(!speech.waitForExactly(refusal).isEmpty(), qPrintable(speech.failure));
        QVERIFY(pressKeys(QStringLiteral("Return")));
        QCOMPARE(itemReadWithTheAnswerBox(), spoken);
        QVERIFY(pressKeys(QStringLiteral("ctrl+a")));
    }
    QVERIFY2(!speech
                  .waitForExactly(QStringLiteral(
                      "notification Ya puede ver la solución: botón Solución, Alt+L."))
                  .isEmpty(),
             qPrintable(speech.failure));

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
    QVERIFY(typeText(itemOf(spoken)->answer.toString()) && pressKeys(QStringLiteral("Return")));
    QVERIFY2(!speech
                  .waitForExactly(QStringLiteral("El ejercicio ha terminado. Si quiere "
                                                 "recomenzarlo, haga clic en \"Comenzar\"."))
                  .isEmpty(),
             qPrintable(speech.failure));
    QVERIFY(pressKeys(QStringLiteral("Return")));
    QVERIFY2(!speech.waitForExactly(comenzar).isEmpty(), qPrintable(speech.failure));
    backToTheMenu();
}

void ScreenReaderTest::unit10ItemWithItsPersonAndSymbol()
{
    // 10/6: "Words before … words after. Persona: …" and, where the item has
    // one, its preposition's symbol.
    const QString spoken = startFromMenu(QStringLiteral("alt+6"));
    const Unit10Item* found = nullptr;
    for (std::size_t i = 16; i <= 28; ++i) {
        const GapItem& text = unit10Bank[i].text;
        if (spoken.startsWith(
                AnswerRules::trimBlanks(text.lead.toString() + gap + text.tail.toString()) +
                QStringLiteral(" Persona: ")))
            found = &unit10Bank[i];
    }
    QVERIFY2(found, qPrintable(speech.failure + spoken));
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
    auto itemOf = [](const QString& spoken, std::size_t first,
                     std::size_t last) -> const TransformationItem* {
        for (std::size_t i = first; i <= last; ++i)
            if (spoken.startsWith(transformationBank[i].baseSentence.toString() + u' '))
                return &transformationBank[i];
        return nullptr;
    };
    // 5/8: Comenzar shows the model in a box, read whole; then the item and its cue.
    QString spoken = startAfterTheModel(QStringLiteral("alt+5"));
    const TransformationItem* item = itemOf(spoken, 15, 25);
    QVERIFY2(item, qPrintable(speech.failure + spoken));
    QCOMPARE(spoken, item->baseSentence.toString() + QStringLiteral(" Pista: ") +
                         item->cue.toString() + u'.');
    QVERIFY2(!answerRight(item->answer.toString(), item->answer.toString()).isEmpty(),
             qPrintable(speech.failure));

    // 11/12, chosen in the window: the person picture says whom the learner speaks to.
    spoken = startAfterTheModel(QStringLiteral("alt+2"));
    item = itemOf(spoken, 57, 71);
    QVERIFY2(item, qPrintable(speech.failure + spoken));
    QVERIFY2(spoken.contains(QStringLiteral(" Persona: ")), qPrintable(spoken));
    QVERIFY2(!answerRight(item->answer.toString(), item->answer.toString()).isEmpty(),
             qPrintable(speech.failure));
    backToTheMenu();
}

void ScreenReaderTest::constructionItem()
{
    // The sentence set's picture, by its scene and its words.
    const QString spoken = startFromMenu(QStringLiteral("alt+9"));
    int set = -1;
    for (int each = 0; each < sentenceSetCount; ++each)
        if (spoken.endsWith(QStringLiteral(" Palabras: ") +
                            Vocabulary::words().rowWords[std::size_t(each)] + u'.'))
            set = each;
    QVERIFY2(spoken.startsWith(QStringLiteral("Imagen: ")) && set >= 0,
             qPrintable(speech.failure + spoken));
    // The window opens on a statement with subject and indirect object in the
    // third person.
    ItemChoice choice;
    choice.set = set;
    const QString sentence =
        AnswerRules::capitaliseAt(
            buildItem(choice, Vocabulary::words(), [] { return 0.0; }).modelAnswer, 0)
            .text;
    QVERIFY2(answerRight(sentence, sentence).startsWith(QStringLiteral("Imagen: ")),
             qPrintable(speech.failure));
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
