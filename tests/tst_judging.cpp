// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/construction_judging.h"
#include "drills/gap_judging.h"
#include "transformation/transformation_judging.h"

#include <QTest>

// The judging of each kind of drill, as tables: what the box shows afterwards,
// whether a capital was corrected, whether the answer was judged, and whether
// it was right. The answers come in tidied, as the drill window hands them over.

namespace {

// Adds the four columns that every verdict table shares: the tidied answer handed to the judge,
// then the box text, capital flag and outcome that the verdict must show. It is called after a
// table's own columns, so each row streams its values in that order, with these four values last.
void addVerdictColumns()
{
    QTest::addColumn<QString>("tidied");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("capitalCorrected");
    QTest::addColumn<Verdict::Outcome>("outcome");
}

// Fetches the expected values of the current row and compares each with the verdict. QFETCH only
// works while a data-driven test function is running, so this must be called from one. A failed
// QCOMPARE returns from this helper, not from the caller; each caller calls it last, so nothing
// runs after a failure.
void compareWithRow(const Verdict& verdict)
{
    QFETCH(QString, boxText);
    QFETCH(bool, capitalCorrected);
    QFETCH(Verdict::Outcome, outcome);
    QCOMPARE(verdict.boxText, boxText);
    QCOMPARE(verdict.capitalCorrected, capitalCorrected);
    QCOMPARE(verdict.outcome, outcome);
}

// Short names, so that each row of the tables below fits on one line.
constexpr auto notJudged = Verdict::Outcome::NotJudged;
constexpr auto right = Verdict::Outcome::Right;
constexpr auto wrong = Verdict::Outcome::Wrong;

} // namespace

// Each test slot runs once per row of the table that its _data slot builds.
class JudgingTest : public QObject {
    Q_OBJECT
private slots:
    void gapAnswers_data();
    void gapAnswers();
    void transformationAnswers_data();
    void transformationAnswers();
    void constructionAnswers_data();
    void constructionAnswers();
};

// The tail caption " a Pedro." and the tail "a Pedro." are the same for every row; only the lead,
// the answer and the typed text change. An empty lead makes the answer open the sentence. For
// example, in "opening, corrected, right" the tidied " lo veo " becomes "Lo veo", with
// capitalCorrected true and the outcome right.
void JudgingTest::gapAnswers_data()
{
    QTest::addColumn<QString>("leadCaption");
    QTest::addColumn<QString>("tailCaption");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("tail");
    addVerdictColumns();
    // The Row fields are char16_t literals, so letters such as "é", "Él" and "¿" keep their exact
    // code units. The loop below turns them into QStrings with fromUtf16.
    struct Row {
        const char* name;
        const char16_t* leadCaption; // as the label shows the lead, its blank included
        const char16_t* lead;
        const char16_t* answer;
        const char16_t* tidied;
        const char16_t* boxText;
        bool capitalCorrected;
        Verdict::Outcome outcome;
    };
    // clang-format off
    const Row rows[] = {
        // An answer after the lead: taken as typed, the blanks around it forgiven.
        {"middle, right",             u"Juan ", u"Juan", u"lo ve",  u" lo ve ", u" lo ve ", false, right},
        {"middle, accent wrong",      u"Juan ", u"Juan", u"lo ve",  u"lo vé",   u"lo vé",   false, wrong},
        {"middle, capital not made",  u"Juan ", u"Juan", u"lo ve",  u"Lo ve",   u"Lo ve",   false, wrong},
        {"middle, empty is judged",   u"Juan ", u"Juan", u"lo ve",  u"",        u"",        false, wrong},
        // An answer that opens the sentence: trimmed, its first letter a capital.
        {"opening, corrected, right", u" ",     u"",     u"Lo veo", u" lo veo ", u"Lo veo", true,  right},
        {"opening, corrected, wrong", u" ",     u"",     u"Lo veo", u"la veo",  u"La veo",  true,  wrong},
        {"opening, capital typed",    u" ",     u"",     u"Lo veo", u"Lo veo",  u"Lo veo",  false, right},
        {"opening, accented capital", u" ",     u"",     u"Él ve",  u"él ve",   u"Él ve",   true,  right},
        {"after an opening mark",     u"¿ ",    u"¿",    u"Me ve",  u"me ve",   u"Me ve",   true,  right},
        {"opening, blanks not judged",u" ",     u"",     u"Lo veo", u" ",       u"",        false, notJudged},
        // Another answer as right as the stored one, and a near miss of it.
        {"middle, as right",          u"Juan ", u"Juan", u"lo ve",  u" le ve ", u" le ve ", false, right},
        {"middle, near miss of it",   u"Juan ", u"Juan", u"lo ve",  u"le vé",   u"le vé",   false, wrong},
        {"opening, as right",         u" ",     u"",     u"Lo veo", u"le veo",  u"Le veo",  true,  right},
    };
    // clang-format on
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromUtf16(row.leadCaption)
                                << QStringLiteral(" a Pedro.") << QString::fromUtf16(row.lead)
                                << QString::fromUtf16(row.answer) << QStringLiteral("a Pedro.")
                                << QString::fromUtf16(row.tidied) << QString::fromUtf16(row.boxText)
                                << row.capitalCorrected << row.outcome;
}

// Builds one further accepted answer from the stored answer and passes it as a one-element list
// alongside the item's other fields.
void JudgingTest::gapAnswers()
{
    QFETCH(QString, leadCaption);
    QFETCH(QString, tailCaption);
    QFETCH(QString, lead);
    QFETCH(QString, answer);
    QFETCH(QString, tail);
    QFETCH(QString, tidied);
    // Each item here is as right with "le" as with "lo".
    QString asRight = answer;
    // The replacements are case-sensitive and are made in this order, so "lo ve" becomes "le ve"
    // and "Lo veo" becomes "Le veo". These are the answers that the "as right" rows expect to be
    // judged right.
    asRight.replace(QStringLiteral("lo"), QStringLiteral("le"))
        .replace(QStringLiteral("Lo"), QStringLiteral("Le"));
    compareWithRow(
        judgeGapAnswer(tidied, {leadCaption, tailCaption, lead, answer, tail, {asRight}}));
}

// Each row streams the stored answer, the second answer, the tidied text, the box text, the
// capital flag and the outcome. "no mark" gets its capital but is still wrong, because every
// accepted answer begins with "¿". Blanks alone, or a bare "¿", are not judged at all.
void JudgingTest::transformationAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("altAnswer");
    addVerdictColumns();
    const QString answer = QStringLiteral("¿Me lo das?");
    const QString alt = QStringLiteral("¿Me das el libro?");
    QTest::newRow("right") << answer << alt << "¿Me lo das?"
                           << "¿Me lo das?" << false << right;
    QTest::newRow("the second answer") << answer << alt << " ¿Me das el libro? "
                                       << "¿Me das el libro?" << false << right;
    QTest::newRow("capital after the mark") << answer << alt << "¿me lo das?"
                                            << "¿Me lo das?" << true << right;
    QTest::newRow("no mark") << answer << alt << "me lo das?"
                             << "Me lo das?" << true << wrong;
    QTest::newRow("nothing typed") << answer << alt << " "
                                   << "" << false << notJudged;
    QTest::newRow("a bare mark") << answer << alt << " ¿ "
                                 << "¿" << false << notJudged;
    // An empty second answer stands for an item with only one accepted answer;
    // transformationAnswers then leaves it out of the list.
    QTest::newRow("no second answer") << "Lo veo."
                                      << ""
                                      << "lo veo."
                                      << "Lo veo." << true << right;
}

void JudgingTest::transformationAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, altAnswer);
    QFETCH(QString, tidied);
    // The stored answer always comes first in the list, and the second answer is added only when
    // there is one.
    QStringList accepted{answer};
    if (!altAnswer.isEmpty())
        accepted << altAnswer;
    compareWithRow(judgeTransformationAnswer(tidied, accepted));
}

// The question flag chooses between two behaviours. For statements, a small first letter is
// capitalised and the verdict is NotJudged, so judging waits for the next Enter. For questions,
// the text is taken as typed: a small letter, or a missing "¿", makes the answer wrong. An answer
// of blanks only is judged wrong here, unlike in the other two drills.
void JudgingTest::constructionAnswers_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QStringList>("accepted");
    addVerdictColumns();
    const QStringList statements{"El jefe le da unas flores a la secretaria.",
                                 "El jefe da unas flores a la secretaria."};
    const QStringList questions{"¿Le da el jefe unas flores a la secretaria?",
                                "¿Da el jefe unas flores a la secretaria?",
                                "¿Le da el jefe las flores a la secretaria?"};
    QTest::newRow("statement, right")
        << false << statements << " El jefe le da unas flores a la secretaria. "
        << "El jefe le da unas flores a la secretaria." << false << right;
    QTest::newRow("statement, second sentence")
        << false << statements << "El jefe da unas flores a la secretaria."
        << "El jefe da unas flores a la secretaria." << false << right;
    // A small capital is corrected first and judged with the next Enter.
    QTest::newRow("statement, small capital")
        << false << statements << "el jefe le da unas flores a la secretaria."
        << "El jefe le da unas flores a la secretaria." << true << notJudged;
    QTest::newRow("statement, wrong") << false << statements << "El jefe le da flores."
                                      << "El jefe le da flores." << false << wrong;
    QTest::newRow("nothing typed is judged") << false << statements << " "
                                             << "" << false << wrong;
    QTest::newRow("question, third sentence")
        << true << questions << "¿Le da el jefe las flores a la secretaria?"
        << "¿Le da el jefe las flores a la secretaria?" << false << right;
    QTest::newRow("question, small letter taken as typed")
        << true << questions << "¿le da el jefe unas flores a la secretaria?"
        << "¿le da el jefe unas flores a la secretaria?" << false << wrong;
    QTest::newRow("question without its mark")
        << true << questions << "Le da el jefe unas flores a la secretaria?"
        << "Le da el jefe unas flores a la secretaria?" << false << wrong;
}

// Passes the tidied text, the question flag and the list of accepted sentences straight to the
// judge; compareWithRow does the checking.
void JudgingTest::constructionAnswers()
{
    QFETCH(bool, question);
    QFETCH(QStringList, accepted);
    QFETCH(QString, tidied);
    compareWithRow(judgeConstructionAnswer(tidied, question, accepted));
}

// QTEST_APPLESS_MAIN runs the tests without creating a QApplication, as judging needs no widgets.
// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(JudgingTest)
#include "tst_judging.moc"
