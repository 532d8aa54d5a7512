// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit10_window.h"

#include "drills/exercise_descriptions.h"
#include "drills/help_text.h"
#include "drills/person_pictures.h"
#include "drills/unit10_bank.h"
#include "drills/unit10_exercises.h"
#include "ui/answer_box.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace {

// Where Tab takes the keys, control by control (labels and pictures take
// none): the window's own buttons, the exercise buttons, the transcript.
constexpr const char* tabOrder[] = {"Command1", "Text2",    "Command2", "Command12", "Command3",
                                    "Command4", "Command5", "Command6", "Text5"};

} // namespace

Unit10Window::Unit10Window(QWidget* parent)
    : GapDrillWindow(unit10GapItems(), parent)
{
    setObjectName(registryName.toString());
    setWindowTitle(QStringLiteral(
        "        Vadidurudo rerezererora:   Pronombres personales  ---   Unidad 10"));

    makeSharedControls({.comenzar = {0, 0, 1215, 495},
                        .ayuda = {1200, 0, 975, 495},
                        .salir = {2160, 0, 855, 495},
                        .heading = {4920, 120, 1575, 375},
                        .code = {120, 720, 735, 375},
                        .instruction = {960, 720, 5655, 375},
                        .instructionText = u"Complete con  la preposición y el pronombre:",
                        .siguiente = {4080, 5160, 1215, 495},
                        .statusLine = {120, 5760, 9375, 735}});

    const DrillLooks look = looks();
    const QFont times14 = layoutFont(QStringLiteral("Times New Roman"), 14.25);
    // clang-format off
    QWidget* w = background;
    makeTranscriptBox(twips(240, 1080, 9135, 2775));
    symbolPicture = new PictureBox("Image2", twips(4320, 3960, 975, 615), PictureBox::Fit::Centre, w);
    personPicture = new PictureBox("Image1", twips(5295, 3960, 735, 615), PictureBox::Fit::Centre, w);
    personPicture->setAccessibleName(QStringLiteral("Persona"));
    symbolPicture->setAccessibleName(QStringLiteral("Símbolo de la preposición"));
    makeSentenceLabel(twips(2160, 4200, 2055, 375), look.onWhite);
    makePersonHintLabel(twips(6120, 4200, 1455, 375),
                        {times14, Qt::AlignCenter, Palette::black, Palette::white, Border::Single, Lines::One, LongCaption::Shrunk});
    makeLeadLabel(twips(120, 4680, 3855, 375), look.lead);
    makeAnswerBox(twips(3960, 4680, 2415, 405), Palette::black, QColor(255, 224, 192));
    makeTailLabel(twips(6360, 4680, 3015, 375), look.tail);
    // clang-format on
    // Beside Siguiente, whose row is higher in this window than in the Unit 5 one.
    makeSolutionButton({5400, 5160}, look.command);
    helpButton()->hide();

    finishWindow(rowsOf(exercises), tabOrder, {9540, 6495});
    addHoverTexts();
}

bool Unit10Window::prompts(ItemPrompt prompt) const
{
    const DrillExercise* exercise = chosenExercise();
    return exercise && exercise->prompt == prompt;
}

void Unit10Window::addHoverTexts()
{
    using Text = std::optional<QString>;
    HoverTexts* texts = hoverTexts();
    texts->add(helpButton(), QStringLiteral("Información sobre el uso del ejercicio"));
    texts->add(solutionButton(), QStringLiteral("La solución correcta"));
    texts->add(instructionLabel(), moviText());
    texts->add(personHintLabel(), [this]() -> Text {
        if (prompts(ItemPrompt::Preposition))
            return QStringLiteral("(La persona del complemento)");
        return std::nullopt;
    });
    texts->add(sentenceLabel(), [this]() -> Text {
        return prompts(ItemPrompt::Preposition) ? QStringLiteral("La preposición") : QString();
    });
    texts->add(personPicture, QStringLiteral("La persona del complemento"));
    texts->add(symbolPicture, [this]() -> Text {
        return prompts(ItemPrompt::PrepositionSymbol)
                   ? QStringLiteral("El símbolo de la preposición")
                   : QString();
    });
    texts->add(answerBox(), QStringLiteral("Éste es el espacio donde debe entrar sus soluciones "
                                           "(la preposición y el pronombre personal)."));
}

void Unit10Window::showItem()
{
    GapDrillWindow::showItem();
    Ikon();
    Ikon2();
}

void Unit10Window::clearItem(ItemTakenBy takenBy)
{
    GapDrillWindow::clearItem(takenBy);
    // The pictures of the last item stay after its run; a new exercise takes
    // its symbol away, and the person stays until the next item.
    if (takenBy == ItemTakenBy::ExerciseChange)
        symbolPicture->clearPicture();
}

void Unit10Window::showState()
{
    GapDrillWindow::showState();
    // Where a symbol prompts the item, the line above the sentence is only
    // the answered mark: nothing to show once the exercise's run has begun.
    sentenceLabel()->setVisible(!(prompts(ItemPrompt::PrepositionSymbol) && drillRun().hasBegun()));
}

ShownItem Unit10Window::shownItem() const
{
    // The line above the sentence names the preposition to use.
    ShownItem shown = GapDrillWindow::shownItem();
    shown.cueName = QStringLiteral("Preposición");
    shown.cue = std::exchange(shown.baseSentence, QString());
    shown.pictures = {
        personPicture->accessibleDescription(),
        spokenNamed(QStringLiteral("Símbolo"), symbolPicture->accessibleDescription())};
    return shown;
}

void Unit10Window::Ikon()
{
    if (drillRun().hasItem())
        showPerson(personPicture, unit10Bank[static_cast<std::size_t>(drillRun().item())].person);
}

void Unit10Window::Ikon2()
{
    if (drillRun().hasItem())
        showSymbol(symbolPicture, unit10Bank[static_cast<std::size_t>(drillRun().item())].symbol);
}

QString Unit10Window::helpText() const
{
    // The help calls the light-orange answer box of this window yellow, as it
    // always has; learners find the box by its place under the sentence.
    return drillHelpText(QStringLiteral("amarilla"), QStringLiteral("sárga"));
}
