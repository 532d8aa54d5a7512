// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit10_window.h"

#include "drills/gap_items.h"
#include "drills/person_pictures.h"
#include "drills/spoken_item.h"
#include "drills/unit10_bank.h"
#include "ui/answer_box.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QPushButton>

namespace {

const Unit10Item& itemOf(int item)
{
    return unit10Bank[std::size_t(item)];
}

// The person picture of the item.
ShownPicture Ikon(int item)
{
    return personPicture(itemOf(item).person);
}

// The preposition's symbol of the item, which a 10/5 item leaves as it was.
ShownPicture Ikon2(int item, const ShownPicture& before)
{
    return symbolPicture(itemOf(item).symbol, before);
}

// What the controls show of an item: its gap sentence and its pictures.
ItemDisplay shown(int item, const ItemDisplay& before)
{
    ItemDisplay display = gapItemShown(itemOf(item).text, before);
    display.person = Ikon(item);
    display.symbol = Ikon2(item, before.symbol);
    return display;
}

// The pictures of the last item stay after its run; a new exercise takes its
// symbol away, and the person stays until the next item.
ItemDisplay cleared(const ItemDisplay& before, ItemTakenBy takenBy)
{
    ItemDisplay display = gapItemCleared(before);
    if (takenBy == ItemTakenBy::ExerciseChange)
        display.symbol = {};
    return display;
}

// The line above the sentence names the preposition to use.
QString spoken(const ItemDisplay& shown, bool sentenceShown)
{
    return spokenItem(
        {.gap = true,
         .lead = shown.lead,
         .tail = shown.tail,
         .personHint = shown.hint,
         .cueName = QStringLiteral("Preposición"),
         .cue = sentenceShown ? shown.sentence : QString(),
         .pictures = {shown.person.description,
                      spokenNamed(QStringLiteral("Símbolo"), shown.symbol.description)}});
}

// The window's parts: gap items with their pictures, Solución after two
// refusals of an item, and Ayuda from the first Comenzar. The help calls the
// light-orange answer box of this window yellow, as it always has; learners
// find the box by its place under the sentence.
DrillParts unit10Parts()
{
    return {.texts = {gapRunTitle, gapRefuseTitle, u"amarilla", u"sárga"},
            .presenter = {
                .shown = shown,
                .cleared = cleared,
                .spoken = spoken,
                .transcriptLine =
                    [](int item, const QString& accepted) {
                        return gapTranscriptLine(itemOf(item).text, accepted);
                    },
                .solution = [](int item,
                               const ExerciseRow&) { return itemOf(item).text.answer.toString(); }},
            .judge =
                [](const QString& tidied, const JudgedItem& judged) {
                    return judgeGapItem(tidied, itemOf(judged.item).text, judged);
                },
            .solution = SolutionOffered::AfterTwoRefusals,
            .help = HelpOffered::OnceARunHasBegun};
}

// Where Tab takes the keys, control by control (labels and pictures take
// none): the window's own buttons, the exercise buttons, the transcript.
constexpr const char* tabOrder[] = {"Command1", "Text2",    "Command2", "Command12", "Command3",
                                    "Command4", "Command5", "Command6", "Text5"};

} // namespace

Unit10Window::Unit10Window(QWidget* parent)
    : DrillWindow(int(unit10Bank.size()), unit10Parts(), parent)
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
    makeTranscriptBox(twips(240, 1080, 9135, 2775));
    makeSymbolPicture(twips(4320, 3960, 975, 615));
    makePersonPicture(twips(5295, 3960, 735, 615));
    makeSentenceLabel(twips(2160, 4200, 2055, 375), look.onWhite);
    makeHintLabel(twips(6120, 4200, 1455, 375),
                  {times14, Qt::AlignCenter, Palette::black, Palette::white, Border::Single, Lines::One, LongCaption::Shrunk});
    makeLeadLabel(twips(120, 4680, 3855, 375), look.lead);
    makeAnswerBox(twips(3960, 4680, 2415, 405), Palette::black, QColor(255, 224, 192));
    makeTailLabel(twips(6360, 4680, 3015, 375), look.tail);
    // clang-format on
    // Beside Siguiente, whose row is higher in this window than in the Unit 5 one.
    makeSolutionButton({5400, 5160, 1215, 495}, look.command);
    // The learner goes on typing where the answer ends.
    connect(solutionButton(), &QPushButton::clicked, this, [this] {
        if (showSolution())
            answerBox()->focusAtEnd();
    });

    finishWindow(rowsOf(exercises), tabOrder, {9540, 6495});
    addHoverTexts();
}

bool Unit10Window::prompts(ItemPrompt prompt) const
{
    const ExerciseRow* exercise = chosenRow();
    return exercise && exercise->exercise.prompt == prompt;
}

void Unit10Window::addHoverTexts()
{
    using Text = std::optional<QString>;
    HoverTexts* texts = hoverTexts();
    texts->add(helpButton(), QStringLiteral("Información sobre el uso del ejercicio"));
    texts->add(solutionButton(), QStringLiteral("La solución correcta"));
    texts->add(instructionLabel(), moviText());
    texts->add(hintLabel(), [this]() -> Text {
        if (prompts(ItemPrompt::Preposition))
            return QStringLiteral("(La persona del complemento)");
        return std::nullopt;
    });
    texts->add(sentenceLabel(), [this]() -> Text {
        return prompts(ItemPrompt::Preposition) ? QStringLiteral("La preposición") : QString();
    });
    texts->add(personPicture(), QStringLiteral("La persona del complemento"));
    texts->add(symbolPicture(), [this]() -> Text {
        return prompts(ItemPrompt::PrepositionSymbol)
                   ? QStringLiteral("El símbolo de la preposición")
                   : QString();
    });
    texts->add(answerBox(), QStringLiteral("Éste es el espacio donde debe entrar sus soluciones "
                                           "(la preposición y el pronombre personal)."));
}
