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
    Image2 = new PictureBox("Image2", twips(4320, 3960, 975, 615), PictureBox::Fit::Centre, w);
    Image1 = new PictureBox("Image1", twips(5295, 3960, 735, 615), PictureBox::Fit::Centre, w);
    Image1->setAccessibleName(QStringLiteral("Persona"));
    Image2->setAccessibleName(QStringLiteral("Símbolo de la preposición"));
    Label9 = makeLabel(w, "Label9", twips(2160, 4200, 2055, 375), "",
                       look.onWhite);
    Label8 = makeLabel(w, "Label8", twips(6120, 4200, 1455, 375), "",
                       {times14, Qt::AlignCenter, Palette::black, Palette::white, Border::Single, Lines::One, LongCaption::Shrunk});
    Label6 = makeLabel(w, "Label6", twips(120, 4680, 3855, 375),  "",
                       look.lead);
    makeAnswerBox(twips(3960, 4680, 2415, 405), Palette::black, QColor(255, 224, 192));
    Label7 = makeLabel(w, "Label7", twips(6360, 4680, 3015, 375), "",
                       look.tail);
    // clang-format on
    // Beside Siguiente, whose row is higher in this window than in the Unit 5 one.
    makeSolutionButton({5400, 5160}, look.command);
    Command4->hide();

    finishWindow({unit10Exercises.begin(), unit10Exercises.end()},
                 {Command1, Text2, Command2, Command12, Command3, Command4}, {Text5}, {9540, 6495});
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
    hover->add(Command4, QStringLiteral("Información sobre el uso del ejercicio"));
    hover->add(Command12, QStringLiteral("La solución correcta"));
    hover->add(Label2, moviText());
    hover->add(Label8, [this]() -> Text {
        if (prompts(ItemPrompt::Preposition))
            return QStringLiteral("(La persona del complemento)");
        return std::nullopt;
    });
    hover->add(Label9, [this]() -> Text {
        return prompts(ItemPrompt::Preposition) ? QStringLiteral("La preposición") : QString();
    });
    hover->add(Image1, QStringLiteral("La persona del complemento"));
    hover->add(Image2, [this]() -> Text {
        return prompts(ItemPrompt::PrepositionSymbol)
                   ? QStringLiteral("El símbolo de la preposición")
                   : QString();
    });
    hover->add(Text2, QStringLiteral("Éste es el espacio donde debe entrar sus soluciones (la "
                                     "preposición y el pronombre personal)."));
}

void Unit10Window::resetExercise()
{
    GapDrillWindow::resetExercise();
    Label9->show();
    Image2->clearPicture();
}

void Unit10Window::beforeFirstDraw()
{
    // Where a symbol prompts the item, the base sentence is only the answered
    // mark: nothing to show.
    if (prompts(ItemPrompt::PrepositionSymbol))
        Label9->hide();
}

void Unit10Window::afterItemShown()
{
    Ikon();
    Ikon2();
}

ShownItem Unit10Window::shownItem() const
{
    // The line above the sentence names the preposition to use.
    ShownItem shown = GapDrillWindow::shownItem();
    shown.cueName = QStringLiteral("Preposición");
    shown.cue = std::exchange(shown.baseSentence, QString());
    shown.pictures = {Image1->accessibleDescription(),
                      spokenNamed(QStringLiteral("Símbolo"), Image2->accessibleDescription())};
    return shown;
}

void Unit10Window::Ikon()
{
    if (drillRun().hasItem())
        showPerson(Image1, unit10Bank[static_cast<std::size_t>(drillRun().item())].person);
}

void Unit10Window::Ikon2()
{
    if (drillRun().hasItem())
        showSymbol(Image2, unit10Bank[static_cast<std::size_t>(drillRun().item())].symbol);
}

QString Unit10Window::helpText() const
{
    // The help calls the light-orange answer box of this window yellow, as it
    // always has; learners find the box by its place under the sentence.
    return drillHelpText(QStringLiteral("amarilla"), QStringLiteral("sárga"));
}
