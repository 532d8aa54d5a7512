// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_window.h"
#include "transformation/transformation_bank.h"

#include <QStringView>

class PictureBox;
struct TransformationExercise;

// The transformation drill window: seven exercises of units 5 to 11 in which
// the learner turns a base sentence into another; an item may accept two
// answers, and the window shows a cue, a person picture, the model of the
// exercise and the solution of the item.
class TransformationWindow : public DrillWindow {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"zoa_prn2";

    explicit TransformationWindow(QWidget* parent = nullptr);

protected:
    std::size_t itemCount() const override { return transformationBank.size(); }
    void showItem() override;
    Verdict judge(const QString& tidied) const override;
    QString transcriptLine(const QString& accepted) const override;
    ShownItem shownItem() const override;
    QString runTitle() const override;
    QString refuseTitle() const override;
    QString helpText() const override;
    void resetExercise() override;
    void clearItemDisplay() override;
    void onRunStarted() override;
    void afterItemShown() override { Ikon(); }

    void showSolution();
    void showModel();

private:
    // Shows the person picture of the item on screen.
    void Ikon();
    // The item on screen, as the bank holds it.
    const TransformationItem& item() const
    {
        return transformationBank[std::size_t(drillRun().item())];
    }
    const TransformationExercise* chosenTransformation() const;
    void addHoverTexts();

    QPushButton* Command12 = nullptr;
    QPushButton* Command13 = nullptr;
    PictureBox* Image1 = nullptr;
};
