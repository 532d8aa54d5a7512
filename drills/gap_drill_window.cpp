// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/gap_drill_window.h"

#include "drills/answer_rules.h"
#include "drills/table_column.h"
#include "drills/transcript.h"
#include "ui/answer_box.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace AnswerRules;

GapDrillWindow::GapDrillWindow(std::vector<GapItem> bank, QWidget* parent)
    : DrillWindow(parent)
    , bank(std::move(bank))
{
}

void GapDrillWindow::fillTables()
{
    fillLeadTexts();
    fillTailTexts();
    fillBaseSentences();
    fillAnswers();
    fillPersonHints();
}

void GapDrillWindow::fillLeadTexts()
{
    leadText = tableColumn(bank, &GapItem::lead);
}
void GapDrillWindow::fillTailTexts()
{
    tailText = tableColumn(bank, &GapItem::tail);
}
void GapDrillWindow::fillBaseSentences()
{
    baseSentence = tableColumn(bank, &GapItem::baseSentence);
}
void GapDrillWindow::fillAnswers()
{
    answerText = tableColumn(bank, &GapItem::answer);
}
void GapDrillWindow::fillPersonHints()
{
    personHint = tableColumn(bank, &GapItem::personHint);
}

void GapDrillWindow::showItem()
{
    Label9->setText(baseSentence[currentItem]);
    Text2->setFocus();
    Label6->setText(leadText[currentItem] + QLatin1Char(' '));
    Label7->setText(QLatin1Char(' ') + tailText[currentItem]);
    Label8->setText(personHint[currentItem]);
}

QString GapDrillWindow::runTitle() const
{
    return QStringLiteral("Pronombres   ---   Unidad 5");
}

QString GapDrillWindow::refuseTitle() const
{
    // One more blank before the hyphens than in the window's other titles.
    return QStringLiteral("Pronombres    ---   Unidad 5");
}

void GapDrillWindow::checkAnswer()
{
    if (!hasItem())
        return;
    QString typed = tidiedAnswer();
    bool smallCapital = false;
    if (answerOpensSentence(Label6->text())) {
        typed = trimBlanks(typed);
        // Nothing typed: nothing to correct and nothing to judge.
        if (typed.isEmpty()) {
            setAnswerBoxText(typed);
            returnToAnswerBox();
            return;
        }
        const CapitalCorrection corrected = capitaliseAt(typed, 0);
        typed = corrected.text;
        smallCapital = corrected.wasSmall;
    }
    setAnswerBoxText(typed);
    if (smallCapital)
        warnAboutCapitals();
    if (isRightAnswer(Label6->text(), Text2->text(), Label7->text(), leadText[currentItem],
                      answerText[currentItem], tailText[currentItem])) {
        acceptAnswer();
    } else {
        refuseAnswer();
    }
}

void GapDrillWindow::appendTranscript()
{
    Text5->moveCursor(QTextCursor::End);
    Text5->insertPlainText(
        transcriptEntry(leadText[currentItem], answerText[currentItem], tailText[currentItem]));
}
