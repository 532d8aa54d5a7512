// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "construction/construction_model.h"
#include "drills/exercise_row.h"
#include "ui/program_window.h"

#include <QStringView>
#include <optional>
#include <span>

class AnswerBox;
class HoverTexts;
class PictureBox;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

// The sentence-construction window: the learner chooses an activity (make a
// sentence, ask, answer), a question type and the persons of subject and
// indirect object; each item is the picture of one of the eight sentence
// sets, and the grammar engine builds the sentences it accepts.
//
// The window is a view of one value, its ConstructionModel: the choices (the
// mode the window shows), the exercise chosen, the run over the sets and the
// item. Each of the learner's steps changes the model, and the model's change
// has the window show it (render), which sets every control's state and
// text, and where the step sends them, the keys. No step reads back what a
// control shows or which option is chosen.
class ConstructionWindow : public ProgramWindow {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"zoa_prn3";
    // Its one exercise: its button, and its icon on the main menu.
    static const ExerciseRow exercise;
    static inline const std::span<const ExerciseRow> exercises{&exercise, 1};

    explicit ConstructionWindow(QWidget* parent = nullptr);

    // The main menu opens the window for its exercise: the exercise button
    // disabled (the exercise chosen), without the window's own exercise
    // change.
    void openForExercise();

protected:
    AnswerBox* keysAnswerBox() const override;
    QPushButton* keysStartButton() const override;
    bool runGoesOn() const override;

private:
    void layOutControls();
    void wireControls();
    void addHoverTexts();

    // The learner's steps.
    // Comenzar: the item of the set on screen, the first set of a run drawn
    // where none goes on and the exercise is chosen.
    void startItem();
    // Says each impossibility the engine found in the item built; otherwise
    // offers the item's answer box. False when the item is impossible.
    bool offerTheItem();
    // Says that the chosen persons make no sense together and goes idle.
    void logica();
    void pickNextSet();
    void endRun();
    void checkAnswer();
    void acceptAnswer(const QString& accepted);
    void refuseAnswer();
    void showSolution();
    void showModel();
    void showWords();
    void showHelp();

    // The view: every control's state and text from the model, and the keys
    // where the step sends them. Called by the model's change alone.
    void render(ConstructionStep step);
    void showOptions();
    void showQuestionWordColour(const QColor& colour);
    // The item as the answer box describes it to a screen reader.
    QString spokenItem() const;

    ConstructionModel model;
    // The set's picture and the colour of the question word's field as last
    // shown, so that each is drawn again only when it changes.
    std::optional<int> pictureShown;
    std::optional<QColor> questionColourShown;

    // The four option groups, each button's id the value it chooses.
    QButtonGroup* activities = nullptr;
    QButtonGroup* questionTypes = nullptr;
    QButtonGroup* subjects = nullptr;
    QButtonGroup* indirectObjects = nullptr;

    // The controls, by what they do; each carries its laid-out name as its
    // object name, given where it is made (construction_window_layout.cpp).
    QGroupBox* activityFrame = nullptr;            // Frame3D1 "Actividad"
    QRadioButton* makeSentencesOption = nullptr;   // Option3D1
    QRadioButton* askOption = nullptr;             // Option3D2
    QRadioButton* answerOption = nullptr;          // Option3D3
    QGroupBox* questionTypeFrame = nullptr;        // Frame3D2 "Pregunta"
    QRadioButton* generalQuestionOption = nullptr; // Option3D4
    QRadioButton* hacerQuestionOption = nullptr;   // Option3D5
    QRadioButton* wordQuestionOption = nullptr;    // Option3D10
    QGroupBox* subjectFrame = nullptr;             // Frame3D3 "Sujeto"
    QRadioButton* subjectFirstOption = nullptr;    // Option3D6
    QRadioButton* subjectSecondOption = nullptr;   // Option3D7
    QRadioButton* subjectThirdOption = nullptr;    // Option3D8
    QRadioButton* subjectUstedOption = nullptr;    // Option3D9
    QLabel* subjectUstedLabel = nullptr;           // Label9 "Ud./Uds."
    QGroupBox* indirectObjectFrame = nullptr;      // SSFrame1 "Complemento indirecto"
    QRadioButton* indirectFirstOption = nullptr;   // D1
    QRadioButton* indirectSecondOption = nullptr;  // D2
    QRadioButton* indirectThirdOption = nullptr;   // D3
    QRadioButton* indirectUstedOption = nullptr;   // D4
    QLabel* indirectUstedLabel = nullptr;          // Label13 "Ud./Uds."
    QFrame* pictureFrame = nullptr;                // Picture1
    PictureBox* setPicture = nullptr;              // Image1, the set's picture
    QLabel* subjectBadgeField = nullptr;           // Label6
    QLabel* subjectBadge = nullptr;                // Label1
    QLabel* indirectBadgeField = nullptr;          // Label14
    QLabel* indirectBadge = nullptr;               // Label15
    QLabel* questionWordField = nullptr;           // Label12
    QLabel* questionWordLabel = nullptr;           // Label11
    QGroupBox* askedQuestionFrame = nullptr;       // Frame3D5
    QLabel* askedQuestionLabel = nullptr;          // Label7, the question answered
    QGroupBox* answerFrame = nullptr;              // Frame3D4
    AnswerBox* answerBox = nullptr;                // Text2
    QLabel* endMarksLabel = nullptr;               // Label2 ". / ?"
    QLabel* solutionLabel = nullptr;               // Label3, the model answer
    QLabel* secondSolutionLabel = nullptr;         // Label10, another one
    QLabel* refusalLabel = nullptr;                // Label4
    QPushButton* startButton = nullptr;            // Command6 "&Comenzar"
    QPushButton* nextButton = nullptr;             // Command7 "Siguient&e"
    QPushButton* solutionButton = nullptr;         // Command1 "Solució&n"
    QPushButton* modelButton = nullptr;            // Command16 "&Modelo"
    QPushButton* helpButton = nullptr;             // Command15 "&Ayuda"
    QPushButton* exitButton = nullptr;             // Command9 "&Salir"
    QPushButton* exerciseButton = nullptr;         // Command3, the exercise's own
    QLabel* statusLine = nullptr;                  // Label8
    QMenu* optionsMenu = nullptr;                  // mnuOpciones "&Opciones"
    HoverTexts* hoverTexts = nullptr;
};
