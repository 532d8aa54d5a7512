// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_model.h"
#include "drills/drill_parts.h"
#include "drills/exercise_row.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/program_window.h"

#include <span>
#include <vector>

class AnswerBox;
class PictureBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The faces and looks the drill windows' layouts share. The labels that show
// the texts of an item draw a text too long for them smaller rather than cut it.
struct DrillLooks {
    QFont command;         // Comenzar, Ayuda, Salir, Siguiente
    LabelLook heading;     // "Ejercicios:"
    LabelLook code;        // the exercise code
    LabelLook instruction; // the instruction line
    LabelLook lead;        // the words before the gap
    LabelLook tail;        // the words after the gap
    LabelLook onWhite;     // the base sentence, the cue
    LabelLook status;      // the status line
};

// Where a drill window's layout puts the controls that every drill window
// has, in twips.
struct SharedControlPlaces {
    QRect comenzar;
    QRect ayuda;
    QRect salir;
    QRect heading; // "Ejercicios:"
    QRect code;
    QRect instruction;
    QStringView instructionText;
    QRect siguiente;
    QRect statusLine;
};

// A drill window: choose an exercise, Comenzar, judge each answer, draw the
// next unanswered item at random, end the run. It is made of parts that each
// window gives in its constructor (drills/drill_parts.h): the texts of its
// boxes, the presenter of its items, its judge, and when it offers Solución
// and Ayuda; and of its layout: the controls every drill window has, the
// item's controls the window has, its exercise table and its tab order.
//
// The window is a view of one value, its DrillModel: the exercise chosen, the
// run and what the item's controls show. Each of the learner's steps changes
// the model, and the model's change has the window show it (render), which
// sets every control's state and text, and where the step sends them, the
// keys. No step reads back what a control shows.
class DrillWindow : public ProgramWindow {
    Q_OBJECT
public:
    // The main menu opens the window for an exercise of its table, the row of
    // the icon clicked: the exercise chosen, and the code and instruction of
    // its icon written in; the window's own exercise change does not run.
    void openForExercise(const ExerciseRow& exercise);

signals:
    // Comenzar has drawn the first item of a run, which is shown next.
    void runBegun();

protected:
    // A window over a bank of that many items, made of those parts.
    DrillWindow(int bankSize, DrillParts parts, QWidget* parent = nullptr);

    // A window's constructor makes the shared controls first, then its own in
    // the order its layout stacks them, and ends with finishWindow: the
    // exercise buttons of its table, the options menu, the tab order (the
    // controls by their laid-out names, in the order Tab visits them), and
    // the load step, which wires the controls to the window's steps.
    void makeSharedControls(const SharedControlPlaces& places);
    void makeTranscriptBox(QRect geometry);
    void makeAnswerBox(QRect geometry, const QColor& text, const QColor& back);
    // The item's controls, each under its laid-out name; geometries in pixels.
    void makeSentenceLabel(QRect geometry, const LabelLook& look); // Label9
    void makeHintLabel(QRect geometry, const LabelLook& look);     // Label8
    void makeLeadLabel(QRect geometry, const LabelLook& look);     // Label6
    void makeTailLabel(QRect geometry, const LabelLook& look);     // Label7
    void makePersonPicture(QRect geometry);                        // Image1
    void makeSymbolPicture(QRect geometry);                        // Image2
    // "So&lución" (Command12) and "&Modelo" (Command13), in twips; the window
    // wires their clicks.
    void makeSolutionButton(QRect geometryTwips, const QFont& font);
    void makeModelButton(QRect geometryTwips, const QFont& font);
    void finishWindow(const std::vector<const ExerciseRow*>& rows,
                      std::span<const char* const> tabOrder, QSize clientAreaTwips);
    DrillLooks looks() const;

    // The controls, by what they do; each carries its laid-out name as its
    // object name.
    QPushButton* startButton() const { return shared.start; }
    QPushButton* nextButton() const { return shared.next; }
    QPushButton* exitButton() const { return shared.exit; }
    QPushButton* helpButton() const { return shared.help; }
    QLabel* instructionLabel() const { return shared.instruction; }
    AnswerBox* answerBox() const { return shared.answer; }
    QPlainTextEdit* transcriptBox() const { return shared.transcript; }
    QLabel* sentenceLabel() const { return item.sentence; }
    QLabel* hintLabel() const { return item.hint; }
    PictureBox* personPicture() const { return item.person; }
    PictureBox* symbolPicture() const { return item.symbol; }
    QPushButton* solutionButton() const { return item.solution; }
    QPushButton* modelButton() const { return item.model; }
    HoverTexts* hoverTexts() const { return shared.hover; }
    // A hover text that writes the chosen exercise's description into the
    // status line, for the labels that name the exercise (movi).
    HoverTexts::Text moviText();

    const DrillModel& drill() const { return model; }
    // The chosen exercise's row, none until one is chosen.
    const ExerciseRow* chosenRow() const { return model.chosen(); }

    // Solución: what the presenter shows of the item drawn last, in the
    // exercise chosen; false when there is none. The window puts the keys
    // back in the answer box after it.
    bool showSolution();

    AnswerBox* keysAnswerBox() const override;
    QPushButton* keysStartButton() const override;
    bool runGoesOn() const override;

private:
    struct ExerciseButton {
        QPushButton* button;
        const ExerciseRow* row;
    };

    void loadWindow(QSize clientArea);
    // One button per row of the window's exercise table, in the table's order.
    void makeExerciseButtons(const std::vector<const ExerciseRow*>& rows);

    // The learner's steps, each a change of the model.
    void chooseExercise(const ExerciseRow& exercise);
    void startRun();
    // Siguiente, or Enter in the answer box: the answer is tidied (composed,
    // runs of blanks collapsed), judged by the window's judge, and the
    // verdict applied through applyVerdict, always in this order.
    void checkAnswer();
    void warnAboutCapitals();
    void acceptAnswer(const QString& accepted);
    void refuseAnswer();
    void endRun();
    void showHelp();
    // Writes the description of the chosen exercise into the status line.
    void movi();
    // Writes at the end of the transcript, wherever a click has put its caret.
    void writeToTranscript(const QString& text);

    // The view: every control's state and text from the model, and the keys
    // where the step sends them. Called by the model's change alone (and once
    // by the load step, to show the window as it opens).
    void render(DrillStep step);
    void showItemControls(const ItemDisplay& shown);
    // Whether the line above the answer box shows: not in an exercise whose
    // items a symbol prompts, once its run has begun.
    bool sentenceShown() const;
    // The chosen exercise and the instruction line, as Comenzar describes
    // them to a screen reader.
    QString exerciseDescribed() const;

    const DrillParts parts;
    DrillModel model;

    // The controls every drill window has, each under its laid-out name.
    struct SharedControls {
        QPushButton* start = nullptr;         // Command1 "&Comenzar"
        QPushButton* help = nullptr;          // Command4 "&Ayuda"
        QPushButton* exit = nullptr;          // Command3 "&Salir"
        QLabel* heading = nullptr;            // Label4 "Ejercicios:"
        QLabel* code = nullptr;               // Label1, the exercise code
        QLabel* instruction = nullptr;        // Label2, the instruction line
        QPushButton* next = nullptr;          // Command2 "Si&guiente"
        QLabel* statusLine = nullptr;         // Label3, the hover texts
        AnswerBox* answer = nullptr;          // Text2
        QPlainTextEdit* transcript = nullptr; // Text5
        QMenu* options = nullptr;             // mnuOptions "&Opciones"
        HoverTexts* hover = nullptr;
    } shared;

    // The item's controls a window has, none where it has not.
    struct ItemControls {
        QLabel* sentence = nullptr;      // Label9
        QLabel* hint = nullptr;          // Label8
        QLabel* lead = nullptr;          // Label6
        QLabel* tail = nullptr;          // Label7
        PictureBox* person = nullptr;    // Image1
        PictureBox* symbol = nullptr;    // Image2
        QPushButton* solution = nullptr; // Command12 "So&lución"
        QPushButton* model = nullptr;    // Command13 "&Modelo"
    } item;

    std::vector<ExerciseButton> exercises;
    // The instruction line as laid out, the model's until an exercise writes another.
    QString laidOutInstruction;
    // What the item's controls and Comenzar's description were last shown
    // as, so that the view draws a picture or tells a description again only
    // when it changes.
    ItemDisplay itemShown;
    QString exerciseShown;
};
