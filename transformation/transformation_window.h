// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_window.h"
#include "transformation/transformation_bank.h"
#include "transformation/transformation_exercises.h"

#include <QStringView>

class PictureBox;

// The transformation drill window: seven exercises of units 5 to 11 in which
// the learner turns a base sentence into another; an item may accept two
// answers, and the window shows a cue, a person picture, the model of the
// exercise and the solution of the item.
class TransformationWindow : public DrillWindow {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"zoa_prn2";
    // Its exercises: their buttons, and their icons on the main menu.
    static constexpr const std::span<const TransformationExercise>& exercises =
        transformationExercises;

    explicit TransformationWindow(QWidget* parent = nullptr);

protected:
    void showItem() override;
    void clearItem(ItemTakenBy takenBy) override;
    void showState() override;
    Verdict judge(const QString& tidied) const override;
    QString transcriptLine(const QString& accepted) const override;
    ShownItem shownItem() const override;
    QString runTitle() const override;
    QString refuseTitle() const override;
    QString helpText() const override;

private:
    void showSolution();
    void showModel();
    // Shows the person picture of the item on screen.
    void Ikon();
    // The item drawn last, as the bank holds it.
    const TransformationItem& item() const
    {
        return transformationBank[std::size_t(drillRun().item())];
    }
    // The chosen exercise's row of the window's table, found by its button.
    const TransformationExercise* chosenTransformation() const;
    void addHoverTexts();

    QLabel* sentenceLabel = nullptr;       // Label9, the base sentence
    QLabel* cueLabel = nullptr;            // Label8
    PictureBox* personPicture = nullptr;   // Image1
    QPushButton* modelButton = nullptr;    // Command13 "&Modelo"
    QPushButton* solutionButton = nullptr; // Command12 "So&lución"
};
