// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/also_right.h"

#include <QStringView>
#include <span>

// What an item does to the person picture when it comes on screen.
constexpr int keepPicture = 0;   // leaves the picture as it is
constexpr int clearPicture = -1; // empties it
// Any other value is the number of the person picture to show.

// One item of the transformation drills: the learner turns the base sentence
// into either of its answers, or one as right as they are, helped by the cue
// and the picture.
struct TransformationItem {
    QStringView baseSentence;
    QStringView answer;
    QStringView altAnswer;
    QStringView cue;
    int picture;
    AlsoRight alsoRight{};
};

// The 72 items in item order: 0-14 exercise 9/11, 15-25 5/8, 26-34 10/7,
// 35-39 10/8, 40-47 10/11, 48-56 10/10, 57-71 11/12.
extern const std::span<const TransformationItem> transformationBank;
