// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_window.h"
#include "drills/gap_item.h"

#include <vector>

// A drill window whose items are sentences with a gap: the learner types what
// stands between the lead and the tail, and the answer is judged letter for
// letter after the blanks are tidied and a sentence-opening letter is made a
// capital.
class GapDrillWindow : public DrillWindow {
    Q_OBJECT
protected:
    explicit GapDrillWindow(std::vector<GapItem> bank, QWidget* parent = nullptr);

    std::size_t itemCount() const override { return bank.size(); }
    void showItem() override;
    Verdict judge(const QString& tidied) const override;
    void afterRefusal(int refusals) override;
    QString transcriptLine(const QString& accepted) const override;
    ShownItem shownItem() const override;
    QString runTitle() const override;
    QString refuseTitle() const override;
    void resetExercise() override;
    void clearItemDisplay() override;

    // "So&lución", for a learner stuck on an item: hidden until the item on
    // screen has been refused twice in a run, then it shows the answer.
    void makeSolutionButton(QPoint topLeftTwips, const QFont& font);
    void showSolution();

    QPushButton* Command12 = nullptr;

private:
    void hideSolution();
    // The item on screen, as its bank holds it.
    const GapItem& item() const { return bank[std::size_t(drillRun().item())]; }

    std::vector<GapItem> bank;
};
