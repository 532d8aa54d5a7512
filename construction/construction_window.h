// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "construction/construction_item.h"
#include "ui/program_window.h"

#include <QStringView>
#include <array>

class AnswerBox;
class HoverTexts;
class PictureBox;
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

    void resetWindow();
    void chooseActivity(QRadioButton* option);
    void chooseSubject(QRadioButton* option);
    void chooseIndirectObject(QRadioButton* option);
    // False when the item could not be built.
    bool startItem();
    void pickFirstSet();
    void pickNextSet();
    void endRun();
    void checkAnswer();
    void acceptAnswer();
    void refuseAnswer();
    void showSolution();
    void showModel();
    void showWords();
    void showHelp();

    void showQuestionWordColour(const QColor& colour);
    void showQuestion();
    void showAnswerBox();
    void markEverySetUnasked();
    void showSet(int set);
    void prepareSolutionLines();
    QString asShown(const QString& sentence, bool openQuestion) const;
    // The item on screen as a screen reader says it.
    QString spokenItemOnScreen() const;

    Activity activity() const;
    QuestionType questionType() const;
    Person subject() const;
    Person indirectObject() const;
    bool exerciseChosen() const;

    // Window variables.
    int currentRow = 0;
    int shownCount = 0;
    // The item on screen, as the engine built it.
    ConstructionItem item;
    // The sets asked in this run.
    std::array<bool, sentenceSetCount> askedSets{};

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
