// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "construction/construction_item.h"
#include "drills/drill_run.h"
#include "ui/program_window.h"

#include <QStringView>
#include <array>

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
class ConstructionWindow : public ProgramWindow {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"zoa_prn3";

    explicit ConstructionWindow(QWidget* parent = nullptr);

    // The main menu opens the window for its exercise: the exercise button
    // disabled (the exercise chosen) and Solución enabled, without the
    // window's own exercise change.
    void openForExercise();

protected:
    AnswerBox* keysAnswerBox() const override;
    QPushButton* keysStartButton() const override;
    bool runGoesOn() const override;

private:
    // Says that the chosen persons make no sense together and goes idle.
    void logica();
    void layOutControls();
    void wireControls();
    void addHoverTexts();

    // Empties the item's display and ends any run; the item itself is kept
    // until the next one is built.
    void resetWindow();
    void chooseActivity(Activity chosen);
    void chooseSubject(Person person);
    void chooseIndirectObject(Person person);
    // Comenzar: the first set of a run drawn, where none goes on and the
    // exercise is chosen; then the item of the set on screen.
    void startItem();
    // Builds the item of the set with the options chosen and shows it; false
    // when the persons chosen make no sense together, which is said.
    bool showItemFor(int set);
    void pickNextSet();
    void endRun();
    void checkAnswer();
    void acceptAnswer(const QString& accepted);
    void refuseAnswer();
    void showSolution();
    void showModel();
    void showWords();
    void showHelp();

    void showQuestionWordColour(const QColor& colour);
    void showQuestion();
    void showAnswerBox();
    void showSet(int set);
    void prepareSolutionLines();
    QString asShown(const QString& sentence, bool openQuestion) const;

    Activity activity() const;
    QuestionType questionType() const;
    Person subject() const;
    Person indirectObject() const;
    bool exerciseChosen() const;

    // The run over the sentence sets: the sets asked, the one drawn last.
    DrillRun sets{sentenceSetCount};
    // The set whose item the window builds: the one drawn last, or the
    // model's, set 0.
    int setOnScreen = 0;
    // The item last built, as the engine built it.
    ConstructionItem item;

    // The four option groups, each button's id the value it chooses.
    QButtonGroup* activities = nullptr;
    QButtonGroup* questionTypes = nullptr;
    QButtonGroup* subjects = nullptr;
    QButtonGroup* indirectObjects = nullptr;

    QGroupBox* Frame3D1 = nullptr;
    QRadioButton* Option3D1 = nullptr;
    QRadioButton* Option3D2 = nullptr;
    QRadioButton* Option3D3 = nullptr;
    QGroupBox* Frame3D2 = nullptr;
    QRadioButton* Option3D4 = nullptr;
    QRadioButton* Option3D5 = nullptr;
    QRadioButton* Option3D10 = nullptr;
    QGroupBox* Frame3D3 = nullptr;
    QRadioButton* Option3D6 = nullptr;
    QRadioButton* Option3D7 = nullptr;
    QRadioButton* Option3D8 = nullptr;
    QRadioButton* Option3D9 = nullptr;
    QLabel* Label9 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QRadioButton* D1 = nullptr;
    QRadioButton* D2 = nullptr;
    QRadioButton* D3 = nullptr;
    QRadioButton* D4 = nullptr;
    QLabel* Label13 = nullptr;
    QFrame* Picture1 = nullptr;
    PictureBox* Image1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label11 = nullptr;
    QGroupBox* Frame3D5 = nullptr;
    QLabel* Label7 = nullptr;
    QGroupBox* Frame3D4 = nullptr;
    AnswerBox* Text2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command16 = nullptr;
    QPushButton* Command15 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label8 = nullptr;
    QMenu* mnuOpciones = nullptr;
    HoverTexts* hover = nullptr;
};
