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
    : DrillWindow(parent)
    , bank(std::move(bank))
{
}

void GapDrillWindow::showItem()
{
    hideSolution();
    Label9->setText(item().baseSentence.toString());
    Text2->setFocus();
    Label6->setText(item().lead.toString() + QLatin1Char(' '));
    Label7->setText(QLatin1Char(' ') + item().tail.toString());
    Label8->setText(item().personHint.toString());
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
    return judgeGapAnswer(tidied, {Label6->text(), Label7->text(), item().lead.toString(),
                                   item().answer.toString(), item().tail.toString(), alsoRight});
}

void GapDrillWindow::afterRefusal(int refusals)
{
    // Refusals count while the item is on screen in a run, not after an
    // exercise change has taken it away.
    if (refusals >= refusalsBeforeSolution && Command12->isHidden()) {
        Command12->show();
        tellTheListener(
            QStringLiteral("Ya puede ver la solución con el botón Solución, Alt más L."));
    }
}

void GapDrillWindow::makeSolutionButton(QPoint topLeftTwips, const QFont& font)
{
    Command12 = makeButton(background, QStringLiteral("Command12"),
                           twips(topLeftTwips.x(), topLeftTwips.y(), 1215, 495),
                           QStringLiteral("So&lución"), font);
    Command12->hide();
    connect(Command12, &QPushButton::clicked, this, &GapDrillWindow::showSolution);
}

void GapDrillWindow::showSolution()
{
    if (!drillRun().hasItem())
        return;
    desktop().message(this, QStringLiteral("Solución"), item().answer.toString(),
                      Desktop::Icon::Exclamation);
    Text2->focusAtEnd();
}

void GapDrillWindow::hideSolution()
{
    Command12->hide();
}

void GapDrillWindow::resetExercise()
{
    DrillWindow::resetExercise();
    hideSolution();
}

void GapDrillWindow::clearItemDisplay()
{
    DrillWindow::clearItemDisplay();
    hideSolution();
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
    return {.baseSentence = Label9->isHidden() ? QString() : Label9->text(),
            .gap = true,
            .lead = Label6->text(),
            .tail = Label7->text(),
            .personHint = Label8->text()};
}
