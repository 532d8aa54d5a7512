// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_window.h"
#include "drills/gap_item.h"

#include <vector>

// A drill window whose items are sentences with a gap: the learner types what
// stands between the lead and the tail, and the answer is judged letter for
// letter after the blanks are tidied and a sentence-opening letter is made a
// capital. A learner refused twice on one item is offered its solution.
class GapDrillWindow : public DrillWindow {
    Q_OBJECT
protected:
    explicit GapDrillWindow(std::vector<GapItem> bank, QWidget* parent = nullptr);

    // The item's controls, made by a window's layout in its own order, each
    // under its laid-out name.
    void makeSentenceLabel(QRect geometry, const LabelLook& look);   // Label9, the line above
    void makePersonHintLabel(QRect geometry, const LabelLook& look); // Label8
    void makeLeadLabel(QRect geometry, const LabelLook& look);       // Label6
    void makeTailLabel(QRect geometry, const LabelLook& look);       // Label7
    // "So&lución" (Command12), for a learner stuck on an item: there once the
    // item on screen has been refused twice in a run, and it shows the answer.
    void makeSolutionButton(QPoint topLeftTwips, const QFont& font);
    QLabel* sentenceLabel() const { return sentence; }
    QLabel* personHintLabel() const { return personHint; }
    QPushButton* solutionButton() const { return solution; }

    // The item drawn last, as its bank holds it.
    const GapItem& item() const { return bank[std::size_t(drillRun().item())]; }

    void showItem() override;
    void clearItem(ItemTakenBy takenBy) override;
    Verdict judge(const QString& tidied) const override;
    QString transcriptLine(const QString& accepted) const override;
    ShownItem shownItem() const override;
    QString runTitle() const override;
    QString refuseTitle() const override;
    void showState() override;

private:
    void showSolution();

    std::vector<GapItem> bank;
    QLabel* sentence = nullptr;
    QLabel* personHint = nullptr;
    QLabel* lead = nullptr;
    QLabel* tail = nullptr;
    QPushButton* solution = nullptr;
};
