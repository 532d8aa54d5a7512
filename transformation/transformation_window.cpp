// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transformation/transformation_window.h"

#include "drills/help_text.h"
#include "drills/person_pictures.h"
#include "transformation/accepted_answers.h"
#include "transformation/answer_and_alternative.h"
#include "transformation/transformation_bank.h"
#include "transformation/transformation_exercises.h"
#include "transformation/transformation_judging.h"
#include "ui/answer_box.h"
#include "ui/desktop.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

TransformationWindow::TransformationWindow(QWidget* parent)
    : DrillWindow(parent)
{
    setObjectName(registryName.toString());
    setWindowTitle(QStringLiteral(
        " Vadidurudo rerezererora:   Pronombres personales  ---   Unidades   5  -  11"));

    makeSharedControls({.comenzar = {0, 0, 1215, 495},
                        .ayuda = {1200, 0, 975, 495},
                        .salir = {2160, 0, 855, 495},
                        .heading = {3960, 120, 1500, 375},
                        .code = {120, 720, 855, 375},
                        .instruction = {1080, 720, 5295, 375},
                        .instructionText = u"Transforme la oración según el modelo:",
                        .siguiente = {4080, 5160, 1215, 495},
                        .statusLine = {120, 5760, 9375, 735}});

    const DrillLooks look = looks();
    // clang-format off
    QWidget* w = background;
    makeTranscriptBox(twips(240, 1080, 9135, 2775));
    Image1 = new PictureBox("Image1", twips(2235, 3960, 615, 615), PictureBox::Fit::Centre, w);
    Image1->setAccessibleName(QStringLiteral("Persona"));
    Label8 = makeLabel(w, "Label8", twips(360, 4200, 1815, 375),  "", look.onWhite);
    Label9 = makeLabel(w, "Label9", twips(2880, 4200, 6495, 375), "", look.onWhite);
    Label6 = makeLabel(w, "Label6", twips(120, 4680, 1455, 375),  "",
                       look.lead);
    makeAnswerBox(twips(1680, 4680, 6180, 405), Palette::black, QColor(255, 255, 192));
    Label7 = makeLabel(w, "Label7", twips(7965, 4680, 1410, 375), "",
                       look.tail);
    Command13 = makeButton(w, "Command13", twips(6600, 5160, 1095, 495), "&Modelo",    look.command);
    Command12 = makeButton(w, "Command12", twips(7800, 5160, 1095, 495), "So&lución",  look.command);
    // clang-format on
    Command4->hide();
    Command12->hide();
    Command13->hide();
    connect(Command12, &QPushButton::clicked, this, &TransformationWindow::showSolution);
    connect(Command13, &QPushButton::clicked, this, &TransformationWindow::showModel);

    std::vector<ExerciseRow> rows;
    for (const TransformationExercise& exercise : transformationExercises)
        rows.push_back(exercise.row);
    finishWindow(std::move(rows),
                 {Command1, Text2, Command2, Command13, Command12, Command3, Command4}, {Text5},
                 {9540, 6495});
    addHoverTexts();
}

void TransformationWindow::addHoverTexts()
{
    hover->add(Command4, QStringLiteral("Información sobre el uso del ejercicio"));
    hover->add(Command12, QStringLiteral("La solución correcta."));
    hover->add(Command13, QStringLiteral("El modelo que se debe seguir al hacer el ejercicio."));
    hover->add(Label2, moviText());
    hover->add(Label8, [this]() -> std::optional<QString> {
        if (const TransformationExercise* row = chosenTransformation())
            return row->cueHover.toString();
        return std::nullopt;
    });
    hover->add(Label9, QStringLiteral("La oración base."));
    hover->add(Image1, [this]() -> std::optional<QString> {
        const TransformationExercise* row = chosenTransformation();
        return row ? row->pictureHover.toString() : QString();
    });
    hover->add(Text2, QStringLiteral("Éste es el espacio donde debe entrar sus soluciones (el "
                                     "pronombre personal y el verbo)."));
}

const TransformationExercise* TransformationWindow::chosenTransformation() const
{
    const auto row = chosenRow();
    return row ? &transformationExercises[*row] : nullptr;
}

void TransformationWindow::resetExercise()
{
    DrillWindow::resetExercise();
    Command12->hide();
    Command13->hide();
    Image1->clearPicture();
}

void TransformationWindow::clearItemDisplay()
{
    Image1->clearPicture();
    DrillWindow::clearItemDisplay();
}

void TransformationWindow::onRunStarted()
{
    Command12->show();
    Command13->show();
    showModel();
}

void TransformationWindow::showItem()
{
    Label9->setText(item().baseSentence.toString());
    Text2->setFocus();
    Label8->setText(item().cue.toString());
}

void TransformationWindow::Ikon()
{
    if (!drillRun().hasItem())
        return;
    const int picture = item().picture;
    if (picture == clearPicture)
        Image1->clearPicture();
    else if (picture != keepPicture)
        showPerson(Image1, picture);
}

// The boxes of this window say "Unidades 5 - 10" although its exercises reach
// Unit 11: the learner sees the titles the window has always had.
QString TransformationWindow::runTitle() const
{
    return QStringLiteral("Pronombres   ---   Unidades 5 - 10");
}

QString TransformationWindow::refuseTitle() const
{
    return QStringLiteral("Pronombres    ---   Unidades 5 - 10");
}

Verdict TransformationWindow::judge(const QString& tidied) const
{
    const TransformationExercise* exercise = chosenTransformation();
    return judgeTransformationAnswer(
        tidied, acceptedAnswers(item(), exercise ? exercise->alsoRight : AlsoRightRule::None));
}

QString TransformationWindow::transcriptLine(const QString& accepted) const
{
    return QLatin1Char(' ') + accepted;
}

ShownItem TransformationWindow::shownItem() const
{
    return {.baseSentence = Label9->text(),
            .cueName = QStringLiteral("Pista"),
            .cue = Label8->text(),
            .pictures = {Image1->accessibleDescription()}};
}

void TransformationWindow::showSolution()
{
    const TransformationExercise* row = chosenTransformation();
    if (!row || !drillRun().hasItem())
        return;
    const QString solution =
        row->shownAnswers == ShownAnswers::Both
            ? answerAndAlternative(item().answer.toString(), item().altAnswer.toString())
            : item().answer.toString();
    desktop().message(this, QStringLiteral("Solución"), solution, Desktop::Icon::Exclamation);
    Text2->setFocus();
}

void TransformationWindow::showModel()
{
    const TransformationExercise* row = chosenTransformation();
    if (!row)
        return;
    // The model always reads as the bank has it, even once its item is answered.
    const TransformationItem& model =
        transformationBank[static_cast<std::size_t>(row->row.exercise.first)];
    QString text;
    if (row->modelLead == ModelLead::Cue)
        text = model.cue.toString();
    else if (row->modelLead == ModelLead::Words)
        text = row->modelWords.toString();
    text += QString(row->modelGap, u' ') + model.baseSentence.toString() + crlf + crlf;
    text += row->shownAnswers == ShownAnswers::Both
                ? answerAndAlternative(model.answer.toString(), model.altAnswer.toString())
                : model.answer.toString();
    desktop().message(this, QStringLiteral("Modelo"), text, Desktop::Icon::Information);
}

QString TransformationWindow::helpText() const
{
    return drillHelpText(QStringLiteral("amarilla"), QStringLiteral("sárga"));
}
