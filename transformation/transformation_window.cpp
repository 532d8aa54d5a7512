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
#include <string_view>

namespace {

const QString crlf = QStringLiteral("\r\n");

// Where Tab takes the keys, control by control (labels and pictures take
// none): the window's own buttons, the exercise buttons row by row from the
// left, the transcript.
constexpr const char* tabOrder[] = {"Command1", "Text2",     "Command2", "Command13", "Command12",
                                    "Command3", "Command4",  "Command6", "Command5",  "Command7",
                                    "Command8", "Command10", "Command9", "Command11", "Text5"};

} // namespace

TransformationWindow::TransformationWindow(QWidget* parent)
    : DrillWindow(int(transformationBank.size()), parent)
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
    personPicture = new PictureBox("Image1", twips(2235, 3960, 615, 615), PictureBox::Fit::Centre, w);
    personPicture->setAccessibleName(QStringLiteral("Persona"));
    cueLabel      = makeLabel(w, "Label8", twips(360, 4200, 1815, 375),  "", look.onWhite);
    sentenceLabel = makeLabel(w, "Label9", twips(2880, 4200, 6495, 375), "", look.onWhite);
    // The labels either side of the answer box stay empty: the answer is a
    // whole sentence.
    makeLabel(w, "Label6", twips(120, 4680, 1455, 375),  "", look.lead);
    makeAnswerBox(twips(1680, 4680, 6180, 405), Palette::black, QColor(255, 255, 192));
    makeLabel(w, "Label7", twips(7965, 4680, 1410, 375), "", look.tail);
    modelButton    = makeButton(w, "Command13", twips(6600, 5160, 1095, 495), "&Modelo",    look.command);
    solutionButton = makeButton(w, "Command12", twips(7800, 5160, 1095, 495), "So&lución",  look.command);
    // clang-format on
    helpButton()->hide();
    connect(solutionButton, &QPushButton::clicked, this, &TransformationWindow::showSolution);
    connect(modelButton, &QPushButton::clicked, this, &TransformationWindow::showModel);
    // Every run opens with the exercise's model, before its first item.
    connect(this, &DrillWindow::runBegun, this, &TransformationWindow::showModel);

    std::vector<const ExerciseRow*> rows;
    for (const TransformationExercise& exercise : exercises)
        rows.push_back(&exercise.row);
    finishWindow(rows, tabOrder, {9540, 6495});
    addHoverTexts();
}

void TransformationWindow::addHoverTexts()
{
    HoverTexts* texts = hoverTexts();
    texts->add(helpButton(), QStringLiteral("Información sobre el uso del ejercicio"));
    texts->add(solutionButton, QStringLiteral("La solución correcta."));
    texts->add(modelButton, QStringLiteral("El modelo que se debe seguir al hacer el ejercicio."));
    texts->add(instructionLabel(), moviText());
    texts->add(cueLabel, [this]() -> std::optional<QString> {
        if (const TransformationExercise* row = chosenTransformation())
            return row->cueHover.toString();
        return std::nullopt;
    });
    texts->add(sentenceLabel, QStringLiteral("La oración base."));
    texts->add(personPicture, [this]() -> std::optional<QString> {
        const TransformationExercise* row = chosenTransformation();
        return row ? row->pictureHover.toString() : QString();
    });
    texts->add(answerBox(), QStringLiteral("Éste es el espacio donde debe entrar sus soluciones "
                                           "(el pronombre personal y el verbo)."));
}

const TransformationExercise* TransformationWindow::chosenTransformation() const
{
    const DrillExercise* exercise = chosenExercise();
    if (!exercise)
        return nullptr;
    for (const TransformationExercise& row : transformationExercises)
        if (std::string_view(row.row.exercise.button) == exercise->button)
            return &row;
    return nullptr;
}

void TransformationWindow::showState()
{
    DrillWindow::showState();
    // Modelo and Solución are there from the exercise's first Comenzar.
    modelButton->setVisible(drillRun().hasBegun());
    solutionButton->setVisible(drillRun().hasBegun());
}

void TransformationWindow::clearItem(ItemTakenBy)
{
    cueLabel->clear();
    sentenceLabel->clear();
    personPicture->clearPicture();
}

void TransformationWindow::showItem()
{
    sentenceLabel->setText(item().baseSentence.toString());
    answerBox()->setFocus();
    cueLabel->setText(item().cue.toString());
    Ikon();
}

void TransformationWindow::Ikon()
{
    if (!drillRun().hasItem())
        return;
    const int picture = item().picture;
    if (picture == clearPicture)
        personPicture->clearPicture();
    else if (picture != keepPicture)
        showPerson(personPicture, picture);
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
    return {.baseSentence = sentenceLabel->text(),
            .cueName = QStringLiteral("Pista"),
            .cue = cueLabel->text(),
            .pictures = {personPicture->accessibleDescription()}};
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
    answerBox()->setFocus();
}

void TransformationWindow::showModel()
{
    const TransformationExercise* row = chosenTransformation();
    if (!row)
        return;
    // The model always reads as the bank has it, even once its item is answered.
    const TransformationItem& model = *row->model;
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
