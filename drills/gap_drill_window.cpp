// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/gap_drill_window.h"

#include "drills/answer_rules.h"
#include "drills/gap_judging.h"
#include "drills/transcript.h"
#include "ui/answer_box.h"
#include "ui/desktop.h"
#include "ui/layout.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A learner refused this often on one item is shown the way out.
constexpr int refusalsBeforeSolution = 2;

} // namespace

GapDrillWindow::GapDrillWindow(std::vector<GapItem> bank, QWidget* parent)
    : DrillWindow(int(bank.size()), parent)
    , bank(std::move(bank))
{
}

void GapDrillWindow::makeSentenceLabel(QRect geometry, const LabelLook& look)
{
    sentence = makeLabel(background, "Label9", geometry, "", look);
}

void GapDrillWindow::makePersonHintLabel(QRect geometry, const LabelLook& look)
{
    personHint = makeLabel(background, "Label8", geometry, "", look);
}

void GapDrillWindow::makeLeadLabel(QRect geometry, const LabelLook& look)
{
    lead = makeLabel(background, "Label6", geometry, "", look);
}

void GapDrillWindow::makeTailLabel(QRect geometry, const LabelLook& look)
{
    tail = makeLabel(background, "Label7", geometry, "", look);
}

void GapDrillWindow::makeSolutionButton(QPoint topLeftTwips, const QFont& font)
{
    solution = makeButton(background, QStringLiteral("Command12"),
                          twips(topLeftTwips.x(), topLeftTwips.y(), 1215, 495),
                          QStringLiteral("So&lución"), font);
    solution->hide();
    connect(solution, &QPushButton::clicked, this, &GapDrillWindow::showSolution);
}

void GapDrillWindow::showItem()
{
    sentence->setText(item().baseSentence.toString());
    answerBox()->setFocus();
    lead->setText(item().lead.toString() + QLatin1Char(' '));
    tail->setText(QLatin1Char(' ') + item().tail.toString());
    personHint->setText(item().personHint.toString());
}

void GapDrillWindow::clearItem(ItemTakenBy)
{
    lead->clear();
    tail->clear();
    personHint->clear();
    sentence->clear();
}

void GapDrillWindow::showState()
{
    DrillWindow::showState();
    // Refusals count while the item is on screen in a run, not after an
    // exercise change has taken it away; a new item starts them again.
    const bool offered = drillRun().refusals() >= refusalsBeforeSolution;
    if (offered && solution->isHidden())
        tellTheListener(
            QStringLiteral("Ya puede ver la solución con el botón Solución, Alt más L."));
    solution->setVisible(offered);
}

QString GapDrillWindow::runTitle() const
{
    // Not a slip: the Unit 10 window's boxes carry these Unit 5 titles too.
    // The two gap windows share their boxes, and learners know them by them.
    return QStringLiteral("Pronombres   ---   Unidad 5");
}

QString GapDrillWindow::refuseTitle() const
{
    // One more blank before the hyphens than in the window's other titles.
    return QStringLiteral("Pronombres    ---   Unidad 5");
}

Verdict GapDrillWindow::judge(const QString& tidied) const
{
    QStringList alsoRight = alsoRightAnswers(item().alsoRight);
    const DrillExercise* exercise = chosenExercise();
    if (!item().leForMan.isEmpty() && exercise && exercise->objectForms != ObjectForms::LoLaOnly)
        alsoRight << item().leForMan.toString();
    // An exercise change takes the item's words off the screen: the answer
    // is then judged as the whole sentence.
    const bool shown = drillRun().itemOnScreen();
    return judgeGapAnswer(tidied, {shown ? item().lead.toString() + QLatin1Char(' ') : QString(),
                                   shown ? QLatin1Char(' ') + item().tail.toString() : QString(),
                                   item().lead.toString(), item().answer.toString(),
                                   item().tail.toString(), alsoRight});
}

void GapDrillWindow::showSolution()
{
    if (!drillRun().hasItem())
        return;
    desktop().message(this, QStringLiteral("Solución"), item().answer.toString(),
                      Desktop::Icon::Exclamation);
    answerBox()->focusAtEnd();
}

QString GapDrillWindow::transcriptLine(const QString& accepted) const
{
    // The sentence as the learner made it: their answer, which may be another
    // right one than the stored answer.
    return transcriptEntry(item().lead.toString(), AnswerRules::trimBlanks(accepted),
                           item().tail.toString());
}

ShownItem GapDrillWindow::shownItem() const
{
    return {.baseSentence = sentence->isHidden() ? QString() : sentence->text(),
            .gap = true,
            .lead = lead->text(),
            .tail = tail->text(),
            .personHint = personHint->text()};
}
