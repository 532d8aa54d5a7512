// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transformation/transformation_window.h"

#include "drills/person_pictures.h"
#include "drills/spoken_item.h"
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
#include <QPushButton>

namespace {

const QString crlf = QStringLiteral("\r\n");

const TransformationItem& itemOf(int item)
{
    return transformationBank[std::size_t(item)];
}

// The row of the window's table whose exercise the row is, none for none.
const TransformationExercise* transformationOf(const ExerciseRow* row)
{
    for (const TransformationExercise& exercise : transformationExercises)
        if (&exercise.row == row)
            return &exercise;
    return nullptr;
}

// The first answer, or both where the exercise shows both.
QString shownAnswers(const TransformationItem& item, const TransformationExercise& exercise)
{
    return exercise.shownAnswers == ShownAnswers::Both
               ? answerAndAlternative(item.answer.toString(), item.altAnswer.toString())
               : item.answer.toString();
}

// The person picture of the item: its own, none, or the one on screen.
ShownPicture Ikon(int item, const ShownPicture& before)
{
    const int picture = itemOf(item).picture;
    if (picture == clearPicture)
        return {};
    if (picture == keepPicture)
        return before;
    return personPicture(picture);
}

// What the controls show of an item: the cue beside its base sentence and its
// picture; the labels either side of the answer box stay empty, the answer is
// a whole sentence.
ItemDisplay shown(int item, const ItemDisplay& before)
{
    return {.sentence = itemOf(item).baseSentence.toString(),
            .hint = itemOf(item).cue.toString(),
            .person = Ikon(item, before.person)};
}

QString spoken(const ItemDisplay& shown, bool)
{
    return spokenItem({.baseSentence = shown.sentence,
                       .cueName = QStringLiteral("Pista"),
                       .cue = shown.hint,
                       .pictures = {shown.person.description}});
}

Verdict judge(const QString& tidied, const JudgedItem& judged)
{
    const TransformationExercise* exercise = transformationOf(judged.exercise);
    return judgeTransformationAnswer(
        tidied,
        acceptedAnswers(itemOf(judged.item), exercise ? exercise->alsoRight : AlsoRightRule::None));
}

// The window's parts: Solución from the exercise's first Comenzar, and Ayuda
// from the first Comenzar. The boxes of this window say "Unidades 5 - 10"
// although its exercises reach Unit 11: the learner sees the titles the
// window has always had; a refusal's has one more blank before the hyphens.
DrillParts transformationParts()
{
    return {.texts = {u"Pronombres   ---   Unidades 5 - 10", u"Pronombres    ---   Unidades 5 - 10",
                      u"amarilla", u"sárga"},
            .presenter = {
                .shown = shown,
                .cleared = [](const ItemDisplay&, ItemTakenBy) { return ItemDisplay{}; },
                .spoken = spoken,
                .transcriptLine = [](int, const QString& accepted) { return u' ' + accepted; },
                .solution =
                    [](int item, const ExerciseRow& row) {
                        const TransformationExercise* exercise = transformationOf(&row);
                        return exercise ? shownAnswers(itemOf(item), *exercise) : QString();
                    }},
            .judge = judge,
            .solution = SolutionOffered::OnceARunHasBegun,
            .help = HelpOffered::OnceARunHasBegun};
}

// Where Tab takes the keys, control by control (labels and pictures take
// none): the window's own buttons, the exercise buttons row by row from the
// left, the transcript.
constexpr const char* tabOrder[] = {"Command1", "Text2",     "Command2", "Command13", "Command12",
                                    "Command3", "Command4",  "Command6", "Command5",  "Command7",
                                    "Command8", "Command10", "Command9", "Command11", "Text5"};

} // namespace

TransformationWindow::TransformationWindow(QWidget* parent)
    : DrillWindow(int(transformationBank.size()), transformationParts(), parent)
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
    makeTranscriptBox(twips(240, 1080, 9135, 2775));
    makePersonPicture(twips(2235, 3960, 615, 615));
    makeHintLabel(twips(360, 4200, 1815, 375),      look.onWhite);
    makeSentenceLabel(twips(2880, 4200, 6495, 375), look.onWhite);
    makeLeadLabel(twips(120, 4680, 1455, 375),      look.lead);
    makeAnswerBox(twips(1680, 4680, 6180, 405), Palette::black, QColor(255, 255, 192));
    makeTailLabel(twips(7965, 4680, 1410, 375),     look.tail);
    makeModelButton({6600, 5160, 1095, 495},        look.command);
    makeSolutionButton({7800, 5160, 1095, 495},     look.command);
    // clang-format on
    connect(solutionButton(), &QPushButton::clicked, this, [this] {
        if (showSolution())
            answerBox()->setFocus();
    });
    connect(modelButton(), &QPushButton::clicked, this, &TransformationWindow::showModel);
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
    texts->add(solutionButton(), QStringLiteral("La solución correcta."));
    texts->add(modelButton(),
               QStringLiteral("El modelo que se debe seguir al hacer el ejercicio."));
    texts->add(instructionLabel(), moviText());
    texts->add(hintLabel(), [this]() -> std::optional<QString> {
        if (const TransformationExercise* row = transformationOf(chosenRow()))
            return row->cueHover.toString();
        return std::nullopt;
    });
    texts->add(sentenceLabel(), QStringLiteral("La oración base."));
    texts->add(personPicture(), [this]() -> std::optional<QString> {
        const TransformationExercise* row = transformationOf(chosenRow());
        return row ? row->pictureHover.toString() : QString();
    });
    texts->add(answerBox(), QStringLiteral("Éste es el espacio donde debe entrar sus soluciones "
                                           "(el pronombre personal y el verbo)."));
}

void TransformationWindow::showModel()
{
    const TransformationExercise* row = transformationOf(chosenRow());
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
