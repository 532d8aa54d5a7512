// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit5_window.h"

#include "drills/gap_items.h"
#include "drills/spoken_item.h"
#include "drills/unit5_bank.h"
#include "ui/answer_box.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Maps an item index to its entry in unit5Bank; the window's item count is unit5Bank.size(), given
// to DrillWindow below, so each index the parts pass in falls within the bank.
const GapItem& itemOf(int item)
{
    return unit5Bank[std::size_t(item)];
}

// The window's parts: gap items, Solución after two refusals of an item, and
// Ayuda from the start.
DrillParts unit5Parts()
{
    // Every callback here finds its item through itemOf, so showing, speaking, judging, transcript
    // lines and solutions all read the same bank entry for one index.
    return {
        .texts = {gapRunTitle, gapRefuseTitle, u"rosa", u"rózsaszín"},
        .presenter = {
            .shown = [](int item,
                        const ItemDisplay& before) { return gapItemShown(itemOf(item), before); },
            .cleared = [](const ItemDisplay& before,
                          ItemTakenBy) { return gapItemCleared(before); },
            .spoken =
                [](const ItemDisplay& shown, bool sentenceShown) {
                    // The base sentence is spoken only once it is on screen; before that an empty
                    // string goes in its place, and the lead, tail and person hint are spoken as
                    // shown.
                    return spokenItem({.baseSentence = sentenceShown ? shown.sentence : QString(),
                                       .gap = true,
                                       .lead = shown.lead,
                                       .tail = shown.tail,
                                       .personHint = shown.hint});
                },
            .transcriptLine =
                [](int item, const QString& accepted) {
                    return gapTranscriptLine(itemOf(item), accepted);
                },
            .solution = [](int item,
                           const ExerciseRow&) { return itemOf(item).answer.toString(); }},
        .judge =
            [](const QString& tidied, const JudgedItem& judged) {
                // The judge gets the answer already tidied, and the item is the one the judged
                // record names, not the one on screen.
                return judgeGapItem(tidied, itemOf(judged.item), judged);
            },
        .solution = SolutionOffered::AfterTwoRefusals,
        .help = HelpOffered::FromTheStart};
}

// Where Tab takes the keys, control by control (labels take none): the
// exercise buttons in the window's own order, not the screen's.
constexpr const char* tabOrder[] = {"Command1", "Text2",    "Text5",     "Command2", "Command12",
                                    "Command3", "Command4", "Command6",  "Command7", "Command11",
                                    "Command5", "Command8", "Command10", "Command9"};

} // namespace

// The base class gets the item count and the parts before any control exists; the controls are
// made by the calls below.
Unit5Window::Unit5Window(QWidget* parent)
    : DrillWindow(int(unit5Bank.size()), unit5Parts(), parent)
{
    // The registry key doubles as the object name, which is how the tests tell this window from
    // the Unit 10 one.
    setObjectName(registryName.toString());
    setWindowTitle(QStringLiteral(
        "        ZOArcicios gramaticales:   Pronombres personales   ---   Unidad  5"));

    // Rectangles here and below are in twips, as the width note near finishWindow shows.
    makeSharedControls(
        {.comenzar = {0, 0, 1455, 495},
         .ayuda = {1440, 0, 1095, 495},
         .salir = {2520, 0, 1095, 495},
         .heading = {3600, 120, 1575, 375},
         .code = {120, 600, 855, 375},
         .instruction = {1080, 600, 6975, 375},
         .instructionText = u"Complete con  el pronombre y la forma adecuada del verbo:",
         .siguiente = {4080, 5280, 1215, 495},
         .statusLine = {120, 5760, 9375, 735}});

    // The looks are read once and shared by the labels and the solution button below.
    const DrillLooks look = looks();
    const QFont times13 = layoutFont(QStringLiteral("Times New Roman"), 13.5);
    // clang-format off
    makeHintLabel(twips(1440, 4200, 495, 495),
                  {times13, Qt::AlignCenter, Palette::black, Palette::white, Border::Single, Lines::One, LongCaption::Shrunk});
    makeSentenceLabel(twips(2160, 4320, 5175, 375), look.onWhite);
    makeLeadLabel(twips(120, 4800, 3135, 375),      look.lead);
    makeTailLabel(twips(5520, 4800, 3855, 375),     look.tail);
    // clang-format on
    makeTranscriptBox(twips(240, 960, 9135, 3135));
    // The answer box takes two colours, given as literal RGB values rather than from the looks.
    makeAnswerBox(twips(3240, 4800, 2295, 405), QColor(255, 0, 0), QColor(255, 192, 255));
    makeSolutionButton({5400, 5280, 1215, 495}, look.command);
    // The learner goes on typing where the answer ends.
    connect(solutionButton(), &QPushButton::clicked, this, [this] {
        // Focus moves to the answer's end only when a solution was really shown.
        if (showSolution())
            answerBox()->focusAtEnd();
    });

    // "7/b" and "3+4+7" end at 9615 twips: the client area, laid out 9540
    // wide, is made wide enough to show them whole, all else in place.
    finishWindow(rowsOf(exercises), tabOrder, {9615, 6495});
    // Hover texts come last, once every control they name has been made.
    addHoverTexts();
}

void Unit5Window::addHoverTexts()
{
    HoverTexts* texts = hoverTexts();
    texts->add(helpButton(), QStringLiteral("Información sobre el uso del ejercicio."));
    texts->add(solutionButton(), QStringLiteral("La solución correcta"));
    texts->add(instructionLabel(), QStringLiteral("Información sobre el uso del ejercicio."));
    // The hint label shows a person number, so its hover text gives the code: one digit for the
    // singular, the same digit twice for the plural.
    texts->add(hintLabel(),
               QStringLiteral("La persona gramatical: 1 = (yo, me, mí), 11 = (nosotros/as, nos), "
                              "2 = (tú, te, ti), 22 = (vosotros/as, os), etc."));
    texts->add(sentenceLabel(), QStringLiteral("La oración base."));
    texts->add(answerBox(), QStringLiteral("Éste es el espacio donde debe entrar sus soluciones "
                                           "(el pronombre personal y el verbo)."));
}
