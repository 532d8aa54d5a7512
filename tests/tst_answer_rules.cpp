// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/answer_rules.h"
#include "drills/item_draw.h"
#include "drills/transcript.h"

#include <QTest>
#include <set>

using namespace AnswerRules;

// Unit tests for the drill answer rules: collapsing and trimming blank runs in typed text,
// capitalising a first letter, judging a typed answer against an item's lead, answer and tail,
// building a transcript entry, and drawing an unanswered item from one or more item ranges. Most
// checks are Qt data-driven pairs: the _data slot adds named rows of typed columns, and its
// partner fetches each row with QFETCH and compares the rule's result with the expected value.
// Every draw is handed its random number directly, so each row is deterministic.
class AnswerRulesTest : public QObject {
    Q_OBJECT
private slots:
    void tidying_data();
    void tidying();
    void tidyingLargePasteIsLinear();
    void capitals_data();
    void capitals();
    void judging_data();
    void judging();
    void transcript_data();
    void transcript();
    void draws_data();
    void draws();
    void drawCoversEveryItemOnce();
    void drawsOverTheSectionsNamed();
};

void AnswerRulesTest::tidying_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("collapsed");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("plain") << "la veo"
                           << "la veo"
                           << "la veo";
    QTest::newRow("runs inside and at the ends") << "  la   veo  "
                                                 << " la veo "
                                                 << "la veo";
    // Five spaces collapse to one, and trimming that single space leaves the empty string.
    QTest::newRow("only blanks") << "     "
                                 << " "
                                 << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // Only the plain space counts as a blank here. Tab pairs and no-break space pairs survive both
    // steps unchanged.
    QTest::newRow("tabs and no-break spaces are letters") << "la\t\tveo\u00a0\u00a0"
                                                          << "la\t\tveo\u00a0\u00a0"
                                                          << "la\t\tveo\u00a0\u00a0";
}

void AnswerRulesTest::tidying()
{
    QFETCH(QString, typed);
    QFETCH(QString, collapsed);
    QFETCH(QString, trimmed);
    QCOMPARE(collapseBlankRuns(typed), collapsed);
    // Trimming is applied to the collapsed text, which is the order the expected column assumes.
    QCOMPARE(trimBlanks(collapseBlankRuns(typed)), trimmed);
}

void AnswerRulesTest::tidyingLargePasteIsLinear()
{
    // Four megabytes of alternating runs: a rescan per removed blank would
    // take hours; one pass keeps one blank per run.
    const QString run = QStringLiteral("x") + QString(7, u' ');
    // Each run is one letter and seven spaces, eight characters, so the paste holds 8 × 524288 =
    // 4194304 characters.
    const QString paste = run.repeated(512 * 1024);
    const QString tidy = collapseBlankRuns(paste);
    // Each run becomes "x " of two characters, 2 × 524288 = 1048576. The final run keeps its blank
    // because collapsing does not trim.
    QCOMPARE(tidy.size(), 2 * 512 * 1024);
    QVERIFY(!tidy.contains(QStringLiteral("  ")));
}

void AnswerRulesTest::capitals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<bool>("wasSmall");
    QTest::newRow("small letter") << "lo esperamos"
                                  << "Lo esperamos" << true;
    QTest::newRow("capital already") << "Lo esperamos"
                                     << "Lo esperamos" << false;
    QTest::newRow("accented e") << "él"
                                << "Él" << true;
    QTest::newRow("enye") << "ñu"
                          << "Ñu" << true;
    QTest::newRow("u diaeresis") << "ü"
                                 << "Ü" << true;
    // Only the character at the given position is looked at. A leading mark is not a letter, so
    // the first letter after it stays small and wasSmall is false.
    QTest::newRow("inverted question mark") << "¿qué?"
                                            << "¿qué?" << false;
    QTest::newRow("digit") << "3 libros"
                           << "3 libros" << false;
    // Upper-casing ß gives two letters, so the text is left alone and reported as not small.
    QTest::newRow("sharp s has no one-letter capital") << "ßa"
                                                       << "ßa" << false;
    // The letter is a surrogate pair, so capitalising must work on the whole code point at the
    // position and not on one UTF-16 unit.
    QTest::newRow("letter outside the basic plane") << "\U00010428x"
                                                    << "\U00010400x" << true;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void AnswerRulesTest::capitals()
{
    QFETCH(QString, typed);
    QFETCH(QString, corrected);
    QFETCH(bool, wasSmall);
    // Position 0 is the start of the typed text in every row.
    const CapitalCorrection result = capitaliseAt(typed, 0);
    QCOMPARE(result.text, corrected);
    QCOMPARE(result.wasSmall, wasSmall);
}

void AnswerRulesTest::judging_data()
{
    QTest::addColumn<QString>("leadCaption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // Item: lead "Yo también", answer "la veo", tail "."
    QTest::newRow("exact") << "Yo también "
                           << "la veo" << true;
    QTest::newRow("blanks around") << "Yo también "
                                   << "  la veo " << true;
    // The lead caption stands before the gap, so the answer must keep the small letter it is
    // stored with.
    QTest::newRow("capital where the lead comes first") << "Yo también "
                                                        << "La veo" << false;
    // Comparison is exact apart from blanks, so a wrong accent makes the answer wrong.
    QTest::newRow("missing accent counts") << "Yo también "
                                           << "la véo" << false;
    QTest::newRow("empty") << "Yo también "
                           << "" << false;
    // After an exercise change the lead and tail captions are empty: the box
    // must then hold lead, answer and tail joined as they are stored.
    QTest::newRow("no captions, stored parts joined") << ""
                                                      << "Yo tambiénla veo." << true;
    QTest::newRow("no captions, sentence as read") << ""
                                                   << "Yo también la veo." << false;
}

void AnswerRulesTest::judging()
{
    QFETCH(QString, leadCaption);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // The tail caption is tied to the lead caption, so both are set or both are empty, matching
    // the two groups of rows.
    const QString tailCaption = leadCaption.isEmpty() ? QString() : QStringLiteral(" .");
    QCOMPARE(isRightAnswer(leadCaption, typed, tailCaption, QStringLiteral("Yo también"),
                           QStringLiteral("la veo"), QStringLiteral(".")),
             right);
}

void AnswerRulesTest::transcript_data()
{
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("entry");
    // A tail that is only a full stop sticks to the answer, while a tail with words, as in the
    // next row, gets a space. Every entry ends in one blank.
    QTest::newRow("bare full stop") << "Yo también"
                                    << "la veo"
                                    << "."
                                    << "Yo también la veo. ";
    QTest::newRow("words after the gap") << "Sí,"
                                         << "les hablo"
                                         << "de la fábrica."
                                         << "Sí, les hablo de la fábrica. ";
    // An empty lead still yields the joining space, so the entry starts with a blank.
    QTest::newRow("empty lead") << ""
                                << "Lo esperamos"
                                << "en la calle."
                                << " Lo esperamos en la calle. ";
    QTest::newRow("opening mark") << "¿"
                                  << "Me lo das"
                                  << "hoy?"
                                  << "¿Me lo das hoy? ";
    QTest::newRow("exclamation tail") << "¡"
                                      << "Dámelo"
                                      << "!"
                                      << "¡ Dámelo! ";
}

void AnswerRulesTest::transcript()
{
    QFETCH(QString, lead);
    QFETCH(QString, answer);
    QFETCH(QString, tail);
    QFETCH(QString, entry);
    QCOMPARE(transcriptEntry(lead, answer, tail), entry);
}

void AnswerRulesTest::draws_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("answered");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("drawn");
    // Seven items from 12 to 18, with r = 0, pick index 0, which is item 12.
    QTest::newRow("lowest") << 12 << 18 << QList<int>{} << 0.0 << 12;
    // 0.9999999 × 7 falls just under 7, giving index 6, which is item 18. r must stay below 1.
    QTest::newRow("highest") << 12 << 18 << QList<int>{} << 0.9999999 << 18;
    // 0.5 × 60 items = 30, so item 30 is drawn.
    QTest::newRow("middle") << 0 << 59 << QList<int>{} << 0.5 << 30;
    QTest::newRow("one item") << 7 << 7 << QList<int>{} << 0.7 << 7;
    // Only the open items 2 and 3 are counted, and r = 0 picks the first of them.
    QTest::newRow("answered ones skipped") << 0 << 3 << QList<int>{0, 1} << 0.0 << 2;
    QTest::newRow("last open one") << 0 << 3 << QList<int>{0, 1, 3} << 0.99 << 2;
    QTest::newRow("nothing left") << 0 << 2 << QList<int>{0, 1, 2} << 0.3 << -1;
    // A first greater than last is an empty range, and an empty range gives -1 just like a fully
    // answered one.
    QTest::newRow("empty range") << 5 << 4 << QList<int>{} << 0.3 << -1;
}

void AnswerRulesTest::draws()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<int>, answered);
    QFETCH(double, r);
    QFETCH(int, drawn);
    QCOMPARE(drawItem(
                 {first, last}, [&](int i) { return answered.contains(i); }, r),
             drawn);
}

void AnswerRulesTest::drawCoversEveryItemOnce()
{
    // Whatever the random numbers, marking each drawn item answered walks the
    // whole range once and then stops.
    for (const double r : {0.0, 0.3, 0.999999}) {
        std::set<int> seen;
        // The range 28 to 41 holds 14 items, so 14 draws must each give a new item.
        for (int step = 0; step < 14; ++step) {
            const int item = drawItem(
                {28, 41}, [&](int i) { return seen.count(i) > 0; }, r);
            QVERIFY(item >= 28 && item <= 41);
            QVERIFY(seen.insert(item).second);
        }
        // Once all 14 are marked answered, the next draw reports -1.
        QCOMPARE(drawItem(
                     {28, 41}, [&](int i) { return seen.count(i) > 0; }, r),
                 -1);
    }
}

void AnswerRulesTest::drawsOverTheSectionsNamed()
{
    // Sections that meet make one run, in whatever order they are named.
    ExerciseItems whole;
    for (const ItemRange section : {ItemRange{12, 18}, ItemRange{0, 11}, ItemRange{19, 27}})
        whole.add(section);
    // Ranges 0–11, 12–18 and 19–27 touch end to end, so they merge into one run that equals the
    // single range 0 to 27.
    QCOMPARE(int(whole.runs().size()), 1);
    QVERIFY(whole == ExerciseItems(0, 27));

    // Two sections with another between them: the draw is uniform over the
    // items of both, taken in the bank's order, and never gives one between.
    ExerciseItems apart(0, 2);
    apart.add({6, 7});
    QCOMPARE(apart.count(), 5);
    const auto none = [](int) { return false; };
    QCOMPARE(drawItem(apart, none, 0.0), 0);
    // The open items in order are 0, 1, 2, 6 and 7. 0.5 × 5 = 2.5 picks index 2, which is item 2.
    QCOMPARE(drawItem(apart, none, 0.5), 2);
    // 0.7 × 5 = 3.5 picks index 3, which is the first item of the second section, 6.
    QCOMPARE(drawItem(apart, none, 0.7), 6);
    QCOMPARE(drawItem(apart, none, 0.9999), 7);
    // With 1 and 6 answered, the open items are 0, 2 and 7. 0.9 × 3 = 2.7 picks index 2, which is
    // item 7.
    QCOMPARE(drawItem(
                 apart, [](int i) { return i == 1 || i == 6; }, 0.9),
             7);
    // Here the random number comes from a callable rather than a value. With 5, an item lying
    // between the two sections, as the second argument, the result is -1 even though nothing is
    // answered.
    QCOMPARE(drawNextItem(apart, 5, none, [] { return 0.0; }), -1);
}

// No application object is created, as none of these tests needs one. The moc include follows
// because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(AnswerRulesTest)
#include "tst_answer_rules.moc"
