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

void addVerdictColumns()
{
    QTest::addColumn<QString>("tidied");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("capitalCorrected");
    QTest::addColumn<bool>("judged");
    QTest::addColumn<bool>("right");
}

void compareWithRow(const Verdict& verdict)
{
    QFETCH(QString, boxText);
    QFETCH(bool, capitalCorrected);
    QFETCH(bool, judged);
    QFETCH(bool, right);
    QCOMPARE(verdict.boxText, boxText);
    QCOMPARE(verdict.capitalCorrected, capitalCorrected);
    QCOMPARE(verdict.judged, judged);
    if (judged)
        QCOMPARE(verdict.right, right);
}

} // namespace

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

void JudgingTest::gapAnswers_data()
{
    QTest::addColumn<QString>("leadCaption");
    QTest::addColumn<QString>("tailCaption");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("tail");
    addVerdictColumns();
    struct Row {
        const char* name;
        const char16_t* leadCaption; // as the label shows the lead, its blank included
        const char16_t* lead;
        const char16_t* answer;
        const char16_t* tidied;
        const char16_t* boxText;
        bool capitalCorrected, judged, right;
    };
    // clang-format off
    const Row rows[] = {
        // An answer after the lead: taken as typed, the blanks around it forgiven.
        {"middle, right",             u"Juan ", u"Juan", u"lo ve",  u" lo ve ", u" lo ve ", false, true, true},
        {"middle, accent wrong",      u"Juan ", u"Juan", u"lo ve",  u"lo vé",   u"lo vé",   false, true, false},
        {"middle, capital not made",  u"Juan ", u"Juan", u"lo ve",  u"Lo ve",   u"Lo ve",   false, true, false},
        {"middle, empty is judged",   u"Juan ", u"Juan", u"lo ve",  u"",        u"",        false, true, false},
        // An answer that opens the sentence: trimmed, its first letter a capital.
        {"opening, corrected, right", u" ",     u"",     u"Lo veo", u" lo veo ", u"Lo veo", true,  true, true},
        {"opening, corrected, wrong", u" ",     u"",     u"Lo veo", u"la veo",  u"La veo",  true,  true, false},
        {"opening, capital typed",    u" ",     u"",     u"Lo veo", u"Lo veo",  u"Lo veo",  false, true, true},
        {"opening, accented capital", u" ",     u"",     u"Él ve",  u"él ve",   u"Él ve",   true,  true, true},
        {"after an opening mark",     u"¿ ",    u"¿",    u"Me ve",  u"me ve",   u"Me ve",   true,  true, true},
        {"opening, blanks not judged",u" ",     u"",     u"Lo veo", u" ",       u"",        false, false, false},
    };
    // clang-format on
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromUtf16(row.leadCaption)
                                << QStringLiteral(" a Pedro.") << QString::fromUtf16(row.lead)
                                << QString::fromUtf16(row.answer) << QStringLiteral("a Pedro.")
                                << QString::fromUtf16(row.tidied) << QString::fromUtf16(row.boxText)
                                << row.capitalCorrected << row.judged << row.right;
}

void JudgingTest::gapAnswers()
{
    QFETCH(QString, leadCaption);
    QFETCH(QString, tailCaption);
    QFETCH(QString, lead);
    QFETCH(QString, answer);
    QFETCH(QString, tail);
    QFETCH(QString, tidied);
    compareWithRow(judgeGapAnswer(tidied, {leadCaption, tailCaption, lead, answer, tail}));
}

void JudgingTest::transformationAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("altAnswer");
    addVerdictColumns();
    const QString answer = QStringLiteral("¿Me lo das?");
    const QString alt = QStringLiteral("¿Me das el libro?");
    QTest::newRow("right") << answer << alt << "¿Me lo das?"
                           << "¿Me lo das?" << false << true << true;
    QTest::newRow("the second answer") << answer << alt << " ¿Me das el libro? "
                                       << "¿Me das el libro?" << false << true << true;
    QTest::newRow("capital after the mark") << answer << alt << "¿me lo das?"
                                            << "¿Me lo das?" << true << true << true;
    QTest::newRow("no mark") << answer << alt << "me lo das?"
                             << "Me lo das?" << true << true << false;
    QTest::newRow("nothing typed") << answer << alt << " "
                                   << "" << false << false << false;
    QTest::newRow("a bare mark") << answer << alt << " ¿ "
                                 << "¿" << false << false << false;
    QTest::newRow("no second answer") << "Lo veo."
                                      << ""
                                      << "lo veo."
                                      << "Lo veo." << true << true << true;
}

void JudgingTest::transformationAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, altAnswer);
    QFETCH(QString, tidied);
    compareWithRow(judgeTransformationAnswer(tidied, answer, altAnswer));
}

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
        << "El jefe le da unas flores a la secretaria." << false << true << true;
    QTest::newRow("statement, second sentence")
        << false << statements << "El jefe da unas flores a la secretaria."
        << "El jefe da unas flores a la secretaria." << false << true << true;
    // A small capital is corrected first and judged with the next Enter.
    QTest::newRow("statement, small capital")
        << false << statements << "el jefe le da unas flores a la secretaria."
        << "El jefe le da unas flores a la secretaria." << true << false << false;
    QTest::newRow("statement, wrong") << false << statements << "El jefe le da flores."
                                      << "El jefe le da flores." << false << true << false;
    QTest::newRow("nothing typed is judged") << false << statements << " "
                                             << "" << false << true << false;
    QTest::newRow("question, third sentence")
        << true << questions << "¿Le da el jefe las flores a la secretaria?"
        << "¿Le da el jefe las flores a la secretaria?" << false << true << true;
    QTest::newRow("question, small letter taken as typed")
        << true << questions << "¿le da el jefe unas flores a la secretaria?"
        << "¿le da el jefe unas flores a la secretaria?" << false << true << false;
    QTest::newRow("question without its mark")
        << true << questions << "Le da el jefe unas flores a la secretaria?"
        << "Le da el jefe unas flores a la secretaria?" << false << true << false;
}

void JudgingTest::constructionAnswers()
{
    QFETCH(bool, question);
    QFETCH(QStringList, accepted);
    QFETCH(QString, tidied);
    compareWithRow(judgeConstructionAnswer(tidied, question, accepted));
}

QTEST_APPLESS_MAIN(JudgingTest)
#include "tst_judging.moc"
