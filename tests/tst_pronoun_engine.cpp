// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/pronoun_engine.h"
#include "construction/sentence_patterns.h"
#include "construction/vocabulary.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using A = Activity;
using P = Person;

// In everyRule only Impossible is compared directly; a Built rule differs from a Nothing rule only
// in whether its model text is null.
enum Outcome { Built, Impossible, Nothing };

// One row of the included rule table, describing the inputs for one engine call and the three
// sentences it must produce.
struct RuleCase {
    int set;
    Activity activity;
    int pattern;
    Person indirectObject;
    // Turned into a QString by fromUtf16 in everyRule; the table may give an empty literal.
    const char16_t* questionWord;
    Outcome outcome;
    // model, alt and alt2 are compared with modelAnswer, altAnswer and altAnswer2; a null pointer
    // means the engine must give no sentence in that place.
    const char16_t* model;
    const char16_t* alt;
    const char16_t* alt2;
};

// Each element becomes one data row of everyRule, which refers to it by index.
const RuleCase ruleCases[] = {
#include "pronoun_rules.inc"
};

// A null pointer gives nullopt, but an empty literal gives an empty QString, so the two are
// compared as different expectations.
std::optional<QString> text(const char16_t* s)
{
    return s ? std::optional<QString>(QString::fromUtf16(s)) : std::nullopt;
}

// Every test takes its sentence sets through here, each time from Vocabulary::words().
SentenceSets loadedSets()
{
    return Vocabulary::words();
}

} // namespace

class PronounEngineTest : public QObject {
    Q_OBJECT
private slots:
    void vocabulary();
    void everyRule_data();
    void everyRule();
    void questionWordDraw_data();
    void questionWordDraw();
    void servirAgreesWithQuien();
    void subjectPronounsAndUnknownPatterns();
    void patternsFromChoices_data();
    void patternsFromChoices();
    void alsoRightSentences_data();
    void alsoRightSentences();
    void everyAlsoRightSentenceIsWhole();
    void everyWordOrder_data();
    void everyWordOrder();
};

// Checks a few words at fixed indices, then the spacing of the clitic forms in every set, then the
// stressed third-person pronouns.
void PronounEngineTest::vocabulary()
{
    const SentenceSets sets = loadedSets();
    QCOMPARE(sets.subjectNouns[7], QStringLiteral("los camareros"));
    QCOMPARE(sets.indirectObjects[3], QStringLiteral("al médico"));
    QCOMPARE(sets.indefiniteObjects[7], QStringLiteral("vino"));
    QCOMPARE(sets.verbThird[7], QStringLiteral("sirven"));
    QCOMPARE(sets.rowWords[5], QStringLiteral("explicar, maestra, niño, matemáticas"));
    for (int set = 0; set < sentenceSetCount; ++set) {
        // The le/te/me clitics end in one blank, lo/la does not.
        for (const SetTexts* clitics : {&sets.cliticLe, &sets.cliticTe, &sets.cliticMe}) {
            // Together with the next check, this pins exactly one trailing blank: "les " passes,
            // while "les" and "les  " both fail.
            QVERIFY((*clitics)[set].endsWith(u' '));
            QVERIFY(!(*clitics)[set].endsWith(QStringLiteral("  ")));
        }
        QVERIFY(!sets.cliticLo[set].endsWith(u' '));
    }
    QCOMPARE(sets.cliticLe[1], QStringLiteral("les "));
    QCOMPARE(sets.stressedSecond[2], QStringLiteral("a vosotras"));
    // The stressed pronoun of each set's indirect object agrees with it.
    QCOMPARE(sets.stressedThird, (SetTexts{u"a ella"_s, u"a ellos"_s, u"a ellas"_s, u"a él"_s,
                                           u"a ella"_s, u"a ellos"_s, u"a él"_s, u"a ellos"_s}));
}

// Only the index goes into the row; the trailing #index keeps names distinct when two rules share
// set, pattern, indirect object and word.
void PronounEngineTest::everyRule_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(ruleCases)); ++i) {
        const RuleCase& c = ruleCases[i];
        QTest::addRow("set %d pattern %d io %d %s #%d", c.set, c.pattern, int(c.indirectObject),
                      qPrintable(QString::fromUtf16(c.questionWord)), i)
            << i;
    }
}

// Runs one rule: the fields of the table row become an EngineInput, and the engine's flag and
// three sentences are compared with the row.
void PronounEngineTest::everyRule()
{
    QFETCH(int, index);
    const RuleCase& c = ruleCases[index];
    EngineInput input;
    input.pattern = Pattern(c.pattern); // numbered as the exercise's table numbers them
    input.set = c.set;
    input.indirectObject = c.indirectObject;
    input.activity = c.activity;
    // The question type is fixed at PartialII for every rule in the table.
    input.questionType = QuestionType::PartialII;
    input.questionWord = QString::fromUtf16(c.questionWord);
    // With firstCall false the engine keeps the table's question word instead of drawing one; see
    // questionWordDraw.
    input.firstCall = false;
    const EngineResult result = buildSentences(input, loadedSets());
    QCOMPARE(result.impossible, c.outcome == Impossible);
    QCOMPARE(result.modelAnswer, text(c.model));
    QCOMPARE(result.altAnswer, text(c.alt));
    QCOMPARE(result.altAnswer2, text(c.alt2));
}

// Each row gives the choices, a draw value and the word and colour expected. Qué pairs with yellow
// and Quién with green; A quién pairs with dark when asking and with light when answering.
void PronounEngineTest::questionWordDraw_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("indirectObject");
    QTest::addColumn<double>("random");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QColor>("colour");
    const QColor yellow(255, 255, 0), green(0, 255, 0), light(184, 136, 99), dark(128, 64, 0);
    // The rows fit a draw split evenly over the allowed words in the order Qué, Quién, A quién.
    // With two words, 0.2 falls in the first half and 0.7 in the second; with three, 0.1, 0.5 and
    // 0.9 fall in the first, second and last third.
    QTest::newRow("ask 2/22 low") << int(A::Ask) << int(P::Second) << int(P::First) << 0.2 << "Qué"
                                  << yellow;
    QTest::newRow("ask 2/22 high")
        << int(A::Ask) << int(P::Second) << int(P::First) << 0.7 << "A quién" << dark;
    QTest::newRow("answer first third")
        << int(A::Answer) << int(P::First) << int(P::Second) << 0.1 << "Qué" << yellow;
    QTest::newRow("answer second third")
        << int(A::Answer) << int(P::Third) << int(P::Third) << 0.5 << "Quién" << green;
    QTest::newRow("answer last third")
        << int(A::Answer) << int(P::Third) << int(P::Third) << 0.9 << "A quién" << light;
    // Asking about the set's noun or usted: only words with a question for the chosen person.
    QTest::newRow("ask 3/33, D3, all three")
        << int(A::Ask) << int(P::Third) << int(P::Third) << 0.9 << "A quién" << dark;
    // Here A quién is not allowed, so Quién is last and a draw of 0.99 lands on it.
    QTest::newRow("ask 3/33, D1, no A quién")
        << int(A::Ask) << int(P::Third) << int(P::First) << 0.99 << "Quién" << green;
    // Only Qué is left, so any draw gives it.
    QTest::newRow("ask usted, D1, only Qué")
        << int(A::Ask) << int(P::Usted) << int(P::First) << 0.99 << "Qué" << yellow;
    QTest::newRow("ask usted, D3")
        << int(A::Ask) << int(P::Usted) << int(P::Third) << 0.6 << "A quién" << dark;
    // A draw outside [0, 1) still picks a word of the list.
    QTest::newRow("draw of 1") << int(A::Answer) << int(P::Third) << int(P::Third) << 1.0
                               << "A quién" << light;
    QTest::newRow("negative draw")
        << int(A::Answer) << int(P::Third) << int(P::Third) << -0.5 << "Qué" << yellow;
    QTest::newRow("draw not a number")
        << int(A::Answer) << int(P::Third) << int(P::Third)
        << std::numeric_limits<double>::quiet_NaN() << "Qué" << yellow;
}

// Takes the patterns for the choices, builds a PartialII question with the given draw, and checks
// the drawn word, its colour and that a model sentence results; then checks the two cases in which
// nothing is drawn.
void PronounEngineTest::questionWordDraw()
{
    QFETCH(int, activity);
    QFETCH(int, subject);
    QFETCH(int, indirectObject);
    QFETCH(double, random);
    QFETCH(QString, word);
    QFETCH(QColor, colour);
    const auto patterns = patternsFor(Activity(activity), QuestionType::PartialII, Person(subject));
    QVERIFY(patterns);
    EngineInput input;
    // The question pattern is used when there is one; otherwise the item's own pattern is used.
    input.pattern = patterns->question.value_or(patterns->pattern);
    input.indirectObject = Person(indirectObject);
    input.activity = Activity(activity);
    input.subject = Person(subject);
    input.questionType = QuestionType::PartialII;
    input.random = random;
    const EngineResult result = buildSentences(input, loadedSets());
    QCOMPARE(result.questionWord, std::optional<QString>(word));
    QCOMPARE(result.questionColour, std::optional<QColor>(colour));
    // The word drawn makes a question with the chosen persons.
    QVERIFY(!result.impossible);
    QVERIFY(result.modelAnswer);

    // Only the first call of an item draws; later calls keep the word.
    input.firstCall = false;
    input.questionWord = word;
    // With firstCall false and a word already set, the result carries no word, which means nothing
    // new was drawn.
    QCOMPARE(buildSentences(input, loadedSets()).questionWord, std::nullopt);
    input.firstCall = true;
    // Even on a first call, a General question draws no word.
    input.questionType = QuestionType::General;
    QCOMPARE(buildSentences(input, loadedSets()).questionWord, std::nullopt);
}

// In set 7, answering a "Quién" question gives the verb in the singular, "sirve", and hands it
// back; the later answer step, given "sirve", returns the plural "sirven" together with its
// answer.
void PronounEngineTest::servirAgreesWithQuien()
{
    const SentenceSets sets = loadedSets();
    EngineInput question;
    question.pattern = Pattern::WordNoun;
    question.set = 7;
    question.activity = A::Answer;
    question.questionWord = QStringLiteral("Quién");
    question.firstCall = false;
    const EngineResult asked = buildSentences(question, sets);
    QCOMPARE(asked.waitersVerb, std::optional<QString>(QStringLiteral("sirve")));
    QCOMPARE(asked.modelAnswer,
             std::optional<QString>(QStringLiteral("Quién les sirve el vino a los clientes?")));

    // The window keeps the switched form; the answer step switches it back.
    EngineInput answer = question;
    // The switched form goes back into the engine's input, just as the window holds it between
    // steps.
    answer.waitersVerb = *asked.waitersVerb;
    answer.pattern = Pattern::WordAnswerNoun;
    answer.indirectObject = P::Third;
    const EngineResult answered = buildSentences(answer, sets);
    QCOMPARE(answered.waitersVerb, std::optional<QString>(QStringLiteral("sirven")));
    QCOMPARE(answered.modelAnswer,
             std::optional<QString>(QStringLiteral("Se lo sirven los camareros.")));

    // Asking with "Quién" switches it only for set 7.
    EngineInput ask = question;
    ask.activity = A::Ask;
    ask.set = 0;
    QCOMPARE(buildSentences(ask, sets).waitersVerb, std::nullopt);
}

// First checks that the subject pronouns of usted and yo follow the set's number, then that
// pattern numbers outside 1 to 19, and a set number past the last, give no model.
void PronounEngineTest::subjectPronounsAndUnknownPatterns()
{
    // The subject pronouns agree with the set: the waiters of set 7 are many.
    EngineInput input;
    input.pattern = Pattern::StatementUsted;
    input.subject = Person::Usted;
    input.indirectObject = Person::First;
    input.set = 7;
    // Set 7 turns usted into ustedes, and set 2 keeps the singular.
    QVERIFY(buildSentences(input, loadedSets()).modelAnswer->startsWith(u"ustedes "));
    input.set = 2;
    QVERIFY(buildSentences(input, loadedSets()).modelAnswer->startsWith(u"usted "));
    // Looks through alsoRight rather than the model answer, because the StatementYo checks below
    // look for a sentence starting with the subject pronoun.
    const auto startsOneWith = [](const QStringList& sentences, QStringView start) {
        return std::any_of(sentences.begin(), sentences.end(),
                           [start](const QString& sentence) { return sentence.startsWith(start); });
    };
    input.pattern = Pattern::StatementYo;
    input.subject = Person::First;
    input.indirectObject = Person::Second;
    input.set = 7;
    QVERIFY(startsOneWith(buildSentences(input, loadedSets()).alsoRight, u"nosotros "));
    input.set = 2;
    QVERIFY(startsOneWith(buildSentences(input, loadedSets()).alsoRight, u"yo "));

    // Pattern 20 lies past the 1 to 19 used elsewhere: the result is neither impossible nor a
    // model answer.
    input.pattern = Pattern(20);
    input.set = 7;
    EngineResult result = buildSentences(input, loadedSets());
    QVERIFY(!result.impossible && !result.modelAnswer);
    input.pattern = Pattern(0);
    input.set = 2;
    result = buildSentences(input, loadedSets());
    QVERIFY(!result.modelAnswer);
    // The stressedThird list in vocabulary has eight entries, so the sets run from 0 to 7.
    input.set = 8; // no such set: nothing at all
    input.pattern = Pattern::StatementNoun;
    QVERIFY(!buildSentences(input, loadedSets()).modelAnswer);
}

// In these rows yo cannot ask and tú cannot answer: both expect no patterns at all.
void PronounEngineTest::patternsFromChoices_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("question"); // 0: none
    QTest::addColumn<int>("pattern");  // 0: no pattern
    using Q = QuestionType;
    QTest::newRow("make 3/33") << int(A::MakeSentences) << int(Q::General) << int(P::Third) << 0
                               << 1;
    QTest::newRow("make 1/11") << int(A::MakeSentences) << int(Q::PartialII) << int(P::First) << 0
                               << 2;
    QTest::newRow("make 2/22") << int(A::MakeSentences) << int(Q::General) << int(P::Second) << 0
                               << 3;
    QTest::newRow("make usted") << int(A::MakeSentences) << int(Q::General) << int(P::Usted) << 0
                                << 19;
    QTest::newRow("ask general usted")
        << int(A::Ask) << int(Q::General) << int(P::Usted) << 0 << 12;
    QTest::newRow("ask partial I 2/22")
        << int(A::Ask) << int(Q::PartialI) << int(P::Second) << 0 << 5;
    QTest::newRow("ask partial II 3/33")
        << int(A::Ask) << int(Q::PartialII) << int(P::Third) << 0 << 14;
    QTest::newRow("ask with yo") << int(A::Ask) << int(Q::General) << int(P::First) << 0 << 0;
    QTest::newRow("answer general 1/11")
        << int(A::Answer) << int(Q::General) << int(P::First) << 9 << 11;
    QTest::newRow("answer partial I 3/33")
        << int(A::Answer) << int(Q::PartialI) << int(P::Third) << 4 << 6;
    QTest::newRow("answer partial II 1/11")
        << int(A::Answer) << int(Q::PartialII) << int(P::First) << 16 << 17;
    QTest::newRow("answer with tú")
        << int(A::Answer) << int(Q::General) << int(P::Second) << 0 << 0;
}

// Asks patternsFor for the pattern pair of one set of choices and compares both numbers with the
// row.
void PronounEngineTest::patternsFromChoices()
{
    QFETCH(int, activity);
    QFETCH(int, type);
    QFETCH(int, subject);
    QFETCH(int, question);
    QFETCH(int, pattern);
    const auto patterns = patternsFor(Activity(activity), QuestionType(type), Person(subject));
    // A row expecting no pattern stops here, before patterns is dereferenced.
    if (pattern == 0) {
        QVERIFY(!patterns);
        return;
    }
    QVERIFY(patterns);
    // value_or maps "no question pattern" to 0, which matches the column's convention.
    QCOMPARE(int(patterns->question.value_or(Pattern(0))), question);
    QCOMPARE(int(patterns->pattern), pattern);
}

namespace {

// Every sentence a rule accepts, shown or not.
QStringList accepted(const EngineResult& result)
{
    // Starts from alsoRight and adds each shown sentence that is present, so sentences the engine
    // shows count as accepted too.
    QStringList sentences = result.alsoRight;
    for (const auto& sentence : {result.modelAnswer, result.altAnswer, result.altAnswer2})
        if (sentence)
            sentences << *sentence;
    return sentences;
}

} // namespace

// Each row gives a sentence and whether the engine must accept it for the item. The rows marked
// false are near misses, placed beside accepted forms.
void PronounEngineTest::alsoRightSentences_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<Person>("indirectObject");
    QTest::addColumn<QString>("questionWord");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("isAccepted");
    struct Case {
        int set;
        Activity activity;
        int pattern;
        Person io;
        const char16_t* word;
        const char16_t* sentence;
        // false marks a near miss. For example, "el jefe da las flores a usted." differs from an
        // accepted row only by the missing le, and "tú te doy unas flores." pairs tú with a
        // first-person verb.
        bool accepted;
    };
    // Set 0: dar, el jefe, a la secretaria, las flores; set 7: servir, los
    // camareros, a los clientes, el vino. Sentences as the engine builds them.
    // clang-format off
    const Case cases[] = {
        // Making sentences: the definite object; the subject pronoun of yo
        // and tú, as of usted.
        {0, A::MakeSentences, 1,  P::First,  u"", u"el jefe me da las flores.",                     true},
        {0, A::MakeSentences, 1,  P::Third,  u"", u"el jefe da las flores a la secretaria.",        true},
        {0, A::MakeSentences, 1,  P::Usted,  u"", u"el jefe le da las flores a usted.",             true},
        {0, A::MakeSentences, 1,  P::Usted,  u"", u"el jefe da las flores a usted.",                false},
        {0, A::MakeSentences, 2,  P::Second, u"", u"yo te doy unas flores.",                        true},
        {0, A::MakeSentences, 2,  P::Third,  u"", u"yo doy las flores a la secretaria.",            true},
        {0, A::MakeSentences, 2,  P::Usted,  u"", u"yo le doy las flores a usted.",                 true},
        {0, A::MakeSentences, 2,  P::Second, u"", u"tú te doy unas flores.",                        false},
        {7, A::MakeSentences, 2,  P::Third,  u"", u"nosotros les servimos el vino a los clientes.", true},
        {0, A::MakeSentences, 3,  P::First,  u"", u"tú me das las flores.",                         true},
        {7, A::MakeSentences, 3,  P::Third,  u"", u"vosotros les servís vino a los clientes.",      true},
        // The person badges give no sex: either, for the subject as for the
        // indirect object.
        {7, A::MakeSentences, 3,  P::Third,  u"", u"vosotras les servís vino a los clientes.",      true},
        {7, A::MakeSentences, 2,  P::Third,  u"", u"nosotras les servimos vino a los clientes.",    true},
        {7, A::MakeSentences, 3,  P::Third,  u"", u"vosotras les servimos vino a los clientes.",    false},
        {0, A::MakeSentences, 19, P::Third,  u"", u"usted da las flores a la secretaria.",          true},
        // Asking: the definite object where the indefinite one is taken.
        {0, A::Ask,           8,  P::Third,  u"", u"da el jefe las flores a la secretaria?",        true},
        {0, A::Ask,           8,  P::Usted,  u"", u"le da el jefe las flores?",                     true},
        {0, A::Ask,           12, P::Third,  u"", u"da usted las flores a la secretaria?",          true},
        {0, A::Ask,           14, P::Third,  u"Quién",   u"Quién da las flores a la secretaria?",   true},
        {0, A::Ask,           14, P::Third,  u"A quién", u"A quién da el jefe las flores?",         true},
        {0, A::Ask,           18, P::Third,  u"A quién", u"A quién da usted las flores?",           true},
        // Answering "¿Te da el jefe las flores?" and its like: the flowers of
        // the question, and the indirect object said as well as "se".
        {0, A::Answer,        10, P::First,  u"", u"Sí, me da las flores.",                         true},
        {0, A::Answer,        10, P::First,  u"", u"Sí, me da flores.",                             false},
        {0, A::Answer,        10, P::Third,  u"", u"Sí, se las da a la secretaria.",                true},
        {0, A::Answer,        10, P::Third,  u"", u"Sí, le da las flores a la secretaria.",         true},
        {0, A::Answer,        10, P::Usted,  u"", u"Sí, se las da a usted.",                        true},
        {0, A::Answer,        10, P::Third,  u"", u"Sí, les da las flores a la secretaria.",        false},
        {0, A::Answer,        11, P::Second, u"", u"Sí, te doy las flores.",                        true},
        {7, A::Answer,        11, P::Third,  u"", u"Sí, se lo servimos a los clientes.",            true},
        {0, A::Answer,        6,  P::Third,  u"", u"da las flores a la secretaria.",                true},
        {0, A::Answer,        7,  P::Usted,  u"", u"le doy las flores a usted.",                    true},
        {0, A::Answer,        15, P::Third,  u"Qué",     u"le da unas flores a la secretaria.",     true},
        {0, A::Answer,        15, P::First,  u"Quién",   u"me da las flores el jefe.",              true},
        {0, A::Answer,        15, P::First,  u"Quién",   u"me da flores el jefe.",                  false},
        {0, A::Answer,        15, P::Usted,  u"A quién", u"le da las flores a usted.",              true},
        {0, A::Answer,        17, P::Second, u"Quién",   u"te doy las flores yo.",                  true},
        {0, A::Answer,        17, P::Third,  u"A quién", u"le doy las flores a la secretaria.",     true},
        // An answer may say its subject, as yo or as the set's noun, never
        // as usted.
        {0, A::Answer,        11, P::Second, u"", u"Sí, yo te las doy.",                            true},
        {0, A::Answer,        10, P::Third,  u"", u"Sí, el jefe se las da.",                        true},
        {0, A::Answer,        11, P::Second, u"", u"Sí, usted te las da.",                          false},
        // Other word orders, each beside a near miss that stays refused.
        {0, A::MakeSentences, 1,  P::Third,  u"", u"el jefe le da a la secretaria unas flores.",     true},
        {0, A::Ask,           9,  P::Third,  u"", u"le das a la secretaria unas flores?",           true},
        {0, A::Answer,        6,  P::Usted,  u"", u"le da a usted unas flores.",                    true},
        {7, A::MakeSentences, 2,  P::Third,  u"", u"les servimos a los clientes vino.",             true},
        {0, A::Answer,        15, P::First,  u"Quién",   u"el jefe me las da.",                     true},
        {0, A::Answer,        17, P::Second, u"Quién",   u"yo te las doy.",                         true},
        {7, A::Answer,        17, P::Third,  u"Quién",   u"nosotros se lo servimos.",               true},
        {7, A::Answer,        15, P::Third,  u"Quién",   u"los camareros se lo sirven.",            true},
        {7, A::Answer,        15, P::Third,  u"Quién",   u"los camareros se lo sirve.",             false},
        {0, A::Answer,        15, P::First,  u"A quién", u"a mí me las da.",                        true},
        {0, A::Answer,        15, P::First,  u"A quién", u"a mí las da.",                           false},
        {0, A::Answer,        17, P::Second, u"A quién", u"a ti te las doy.",                       true},
        {0, A::Answer,        15, P::Third,  u"A quién", u"a la secretaria se las da.",             true},
        {0, A::Answer,        15, P::Third,  u"A quién", u"a la secretaria te las da.",             false},
        {0, A::Answer,        15, P::Third,  u"A quién", u"a la secretaria da unas flores.",        false},
        {0, A::Answer,        15, P::Third,  u"A quién", u"le las da a la secretaria.",             false},
        {0, A::Answer,        6,  P::Third,  u"", u"a la secretaria da unas flores.",               false},
        {6, A::Answer,        15, P::Usted,  u"A quién", u"a usted se la escribe.",                 true},
        {0, A::Ask,           8,  P::Third,  u"", u"el jefe le da unas flores a la secretaria?",    true},
        {0, A::Ask,           8,  P::Third,  u"", u"le da unas flores a la secretaria el jefe?",    true},
        {0, A::Ask,           14, P::Third,  u"Qué",     u"Qué el jefe le da a la secretaria?",     false},
        {0, A::Ask,           14, P::Third,  u"A quién", u"A quién el jefe le da las flores?",      false},
        {0, A::Answer,        6,  P::First,  u"", u"el jefe me da unas flores.",                    true},
        {0, A::Answer,        7,  P::Third,  u"", u"yo le doy unas flores a la secretaria.",        true},
        {7, A::Answer,        7,  P::Third,  u"", u"nosotras les servimos vino a los clientes.",    true},
        {0, A::Answer,        7,  P::Usted,  u"", u"usted le doy unas flores.",                     false},
        {0, A::Answer,        7,  P::Usted,  u"", u"usted le da unas flores.",                      false},
    };
    // clang-format on
    for (const Case& c : cases)
        QTest::addRow("set %d pattern %d: %s", c.set, c.pattern,
                      qPrintable(QString::fromUtf16(c.sentence)))
            << c.set << c.activity << c.pattern << c.io << QString::fromUtf16(c.word)
            << QString::fromUtf16(c.sentence) << c.accepted;
}

// Builds the item as everyRule does, with PartialII and firstCall false, and checks whether the
// sentence is among the accepted ones.
void PronounEngineTest::alsoRightSentences()
{
    QFETCH(int, set);
    QFETCH(Activity, activity);
    QFETCH(int, pattern);
    QFETCH(Person, indirectObject);
    QFETCH(QString, questionWord);
    QFETCH(QString, sentence);
    QFETCH(bool, isAccepted);
    EngineInput input;
    input.pattern = Pattern(pattern);
    input.set = set;
    input.activity = activity;
    input.indirectObject = indirectObject;
    input.questionType = QuestionType::PartialII;
    input.questionWord = questionWord;
    input.firstCall = false;
    const QStringList sentences = accepted(buildSentences(input, loadedSets()));
    // On failure, the message lists every accepted sentence, one per line, so the near forms can
    // be compared.
    QVERIFY2(sentences.contains(sentence) == isAccepted, qPrintable(sentences.join(u'\n')));
}

// Every sentence of every combination that the engine accepts is a whole
// sentence made of words: none of the signs of the rule table is left in it,
// no double blank, and it ends as its model does.
void PronounEngineTest::everyAlsoRightSentenceIsWhole()
{
    // Counts every alsoRight sentence checked, so that the final check can tell whether any were
    // checked at all.
    int sentences = 0;
    // Goes through three activities, 19 patterns, four indirect objects and four words, which is
    // 912 inputs per set, whether or not each combination makes sense.
    for (int set = 0; set < sentenceSetCount; ++set)
        for (const Activity activity : {A::MakeSentences, A::Ask, A::Answer})
            for (int pattern = 1; pattern <= 19; ++pattern)
                for (const Person io : {P::First, P::Second, P::Third, P::Usted})
                    for (const char16_t* word : {u"", u"Qué", u"Quién", u"A quién"}) {
                        EngineInput input;
                        input.pattern = Pattern(pattern);
                        input.set = set;
                        input.activity = activity;
                        input.indirectObject = io;
                        input.questionType = QuestionType::PartialII;
                        input.questionWord = QString::fromUtf16(word);
                        input.firstCall = false;
                        const EngineResult result = buildSentences(input, loadedSets());
                        for (const QString& sentence : result.alsoRight) {
                            ++sentences;
                            // The pattern matches any of [ ] | / ' or two blanks in a row. As a
                            // function-local static, it is built once for all iterations.
                            static const QRegularExpression signs(QStringLiteral("[\\[\\]|/']|  "));
                            QVERIFY2(!sentence.contains(signs), qPrintable(sentence));
                            // Each sentence must have a model answer and must end with the same
                            // mark as the model, for example "?" after a question.
                            QVERIFY2(result.modelAnswer &&
                                         sentence.back() == result.modelAnswer->back(),
                                     qPrintable(sentence));
                        }
                    }
    // Guards against loops that build nothing, which would otherwise pass without checking
    // anything.
    QVERIFY(sentences > 500);
}

namespace {

// The words of one set that the word orders move, as a learner reads them.
struct SetWords {
    // The fields hold the words filled in by setWords, in the order it lists them.
    QString S, IO, DI, DD, AUD, AMI, ATI, YO, YO2, UD;
};

// Only pluralSet switches the subject words to nosotros, nosotras and ustedes. Elsewhere YO and
// YO2 are both "yo", so the yo orders offer the same sentence twice.
SetWords setWords(int set)
{
    const SentenceSets sets = loadedSets();
    const bool plural = set == pluralSet;
    return {sets.subjectNouns[set],
            sets.indirectObjects[set],
            sets.indefiniteObjects[set],
            sets.definiteObjects[set],
            sets.stressedUsted[set],
            sets.stressedFirst[set],
            sets.stressedSecond[set],
            plural ? QStringLiteral("nosotros") : QStringLiteral("yo"),
            plural ? QStringLiteral("nosotras") : QStringLiteral("yo"),
            plural ? QStringLiteral("ustedes") : QStringLiteral("usted")};
}

// Lowercases the first letter so that the sentence can follow a word moved in front of it; an
// empty string comes back unchanged.
QString smallFirst(QString sentence)
{
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return sentence;
}

// The sentence with `word` taken from its end (before the full stop) and put
// first; none where the sentence does not end with it.
QStringList endFirst(const QString& sentence, const QString& word)
{
    // The word must end the sentence just before its final mark. For "me da las flores el jefe."
    // and "el jefe", the tail " el jefe." matches and the result is "el jefe me da las flores.".
    const QString tail = u' ' + word + sentence.back();
    if (!sentence.endsWith(tail))
        return {};
    return {word + u' ' + smallFirst(sentence.chopped(tail.size())) + sentence.back()};
}

// The sentence with its indirect object (one of `indirects`) before the
// direct object it follows at its end. The definite object comes first, as
// it holds the other ("el vino", "vino").
QStringList indirectFirst(const QString& s, const SetWords& w, const QStringList& indirects)
{
    // Only a direct and an indirect object that stand together just before the final mark are
    // swapped. "el jefe da las flores a la secretaria." becomes "el jefe da a la secretaria las
    // flores.". The first match returns, so at most one sentence comes back.
    for (const QString& direct : {w.DD, w.DI})
        for (const QString& indirect : indirects)
            if (s.contains(u' ' + direct + u' ' + indirect + s.back()))
                return {QString(s).replace(direct + u' ' + indirect, indirect + u' ' + direct)};
    return {};
}

// One word order, written here by hand from the words of the set: which
// items it serves, and what it makes of each sentence that they show.
struct OrderCase {
    // The patterns and questionWords list the items that this order is tried on; reorder makes
    // zero or more sentences from one shown sentence.
    const char* name;
    Activity activity;
    std::vector<int> patterns;
    std::vector<const char16_t*> questionWords;
    std::function<QStringList(const QString& sentence, const SetWords& w)> reorder;
};

// clang-format off
const OrderCase orderCases[] = {
    {"the indirect object before the direct one", A::MakeSentences, {1, 2, 3, 19}, {u""},
     [](const QString& s, const SetWords& w) { return indirectFirst(s, w, {w.IO, w.AUD, w.AMI, w.ATI}); }},
    {"the indirect object before the direct one, asked", A::Ask, {8, 9, 12, 14}, {u"", u"Quién"},
     [](const QString& s, const SetWords& w) { return indirectFirst(s, w, {w.IO, w.AUD}); }},
    {"the indirect object before the direct one, answered", A::Answer, {6, 7, 10, 11}, {u""},
     [](const QString& s, const SetWords& w) { return indirectFirst(s, w, {w.IO, w.AUD}); }},
    {"the subject first, answering ¿Quién…?", A::Answer, {15, 17}, {u"Quién"},
     [](const QString& s, const SetWords& w) { return endFirst(s, w.S) + endFirst(s, w.YO); }},
    {"the stressed object first, answering ¿A quién…?", A::Answer, {15, 17}, {u"A quién"},
     [](const QString& s, const SetWords& w) {
         // Each endFirst gives at most one sentence, and only the one whose word ends the sentence
         // matches.
         return endFirst(s, w.IO) + endFirst(s, w.AUD) + endFirst(s, w.AMI) + endFirst(s, w.ATI);
     }},
    {"the subject before the verb, asking sí or no", A::Ask, {8, 12}, {u""},
     [](const QString& s, const SetWords& w) {
         // The subject must be found inside the sentence with a blank on each side. Removing it
         // together with its leading blank and putting it in front turns "da el jefe las flores a
         // la secretaria?" into "el jefe da las flores a la secretaria?".
         QStringList made;
         for (const QString& subject : {w.S, w.UD})
             if (const qsizetype at = s.indexOf(u' ' + subject + u' '); at > 0)
                 made << subject + u' ' + QString(s).remove(at, subject.size() + 1);
         return made;
     }},
    {"the subject at the end, asking sí or no", A::Ask, {8, 12}, {u""},
     [](const QString& s, const SetWords& w) {
         // Does the same removal as the order above, then drops the "?" and appends the subject
         // with a new "?": "da las flores a la secretaria el jefe?".
         QStringList made;
         for (const QString& subject : {w.S, w.UD})
             if (const qsizetype at = s.indexOf(u' ' + subject + u' '); at > 0)
                 made << QString(s).remove(at, subject.size() + 1).chopped(1) + u' ' + subject + u'?';
         return made;
     }},
    {"the subject named, answering ¿Qué hace…?", A::Answer, {6}, {u""},
     [](const QString& s, const SetWords& w) { return QStringList{w.S + u' ' + s}; }},
    {"yo named, answering ¿Qué haces?", A::Answer, {7}, {u""},
     [](const QString& s, const SetWords& w) { return QStringList{w.YO + u' ' + s, w.YO2 + u' ' + s}; }},
    {"the subject named, answering ¿Qué…?", A::Answer, {15}, {u"Qué"},
     [](const QString& s, const SetWords& w) { return QStringList{w.S + u' ' + s}; }},
    {"yo named, answering ¿Qué…?", A::Answer, {17}, {u"Qué"},
     [](const QString& s, const SetWords& w) { return QStringList{w.YO + u' ' + s, w.YO2 + u' ' + s}; }},
};
// clang-format on

} // namespace

// Adds one row per word order, named after it, with its index in orderCases.
void PronounEngineTest::everyWordOrder_data()
{
    QTest::addColumn<int>("order");
    for (int i = 0; i < int(std::size(orderCases)); ++i)
        QTest::newRow(orderCases[i].name) << i;
}

// Each word order is accepted in every set and with every indirect object
// where the engine builds the sentence it reorders: here the orders are made
// by hand from the sentences the engine shows.
void PronounEngineTest::everyWordOrder()
{
    // For every set, pattern, indirect object and question word of the order, each shown sentence
    // is reordered by hand, and every result must be among the accepted sentences.
    QFETCH(int, order);
    const OrderCase& c = orderCases[order];
    // Holds the sets in which at least one reordered sentence was made and checked; the final
    // comparison then fails for an order that never matches, instead of letting it pass with
    // nothing checked.
    QSet<int> setsReordered;
    for (int set = 0; set < sentenceSetCount; ++set)
        for (const int pattern : c.patterns)
            for (const Person io : {P::First, P::Second, P::Third, P::Usted})
                for (const char16_t* word : c.questionWords) {
                    EngineInput input;
                    input.pattern = Pattern(pattern);
                    input.set = set;
                    input.activity = c.activity;
                    input.indirectObject = io;
                    input.questionType = QuestionType::PartialII;
                    input.questionWord = QString::fromUtf16(word);
                    input.firstCall = false;
                    const EngineResult result = buildSentences(input, loadedSets());
                    // Collected once per item, then searched for each reordered sentence.
                    const QStringList sentences = accepted(result);
                    for (const auto& shown :
                         {result.modelAnswer, result.altAnswer, result.altAnswer2}) {
                        if (!shown)
                            continue;
                        // setWords reloads the sets for each shown sentence.
                        for (const QString& reordered : c.reorder(*shown, setWords(set))) {
                            QVERIFY2(
                                sentences.contains(reordered),
                                qPrintable(QStringLiteral("set %1, pattern %2: \"%3\" for \"%4\"")
                                               .arg(set)
                                               .arg(pattern)
                                               .arg(reordered, *shown)));
                            // The set is recorded only after its sentence has passed the check
                            // above.
                            setsReordered.insert(set);
                        }
                    }
                }
    // Every set, from 0 up to sentenceSetCount minus one, must have produced at least one
    // reordered sentence.
    QCOMPARE(setsReordered.size(), sentenceSetCount);
}

QTEST_APPLESS_MAIN(PronounEngineTest)
#include "tst_pronoun_engine.moc"
