// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

// One item of a gap drill: the learner reads the base sentence (and the
// person hint beside it) and types what stands between lead and tail.
struct GapItem {
    QStringView baseSentence;
    QStringView lead;
    QStringView answer;
    QStringView tail;
    QStringView personHint;
};

// One exercise of a drill window: its button, the code the button writes,
// the items it runs and the description the status line shows for it. A
// window whose buttons also rewrite the instruction line gives it here.
struct DrillExercise {
    const char* button;
    QStringView code;
    int first;
    int last;
    QStringView description;
    QStringView instruction = {};
};
