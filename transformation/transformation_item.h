// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/also_right.h"

#include <QStringView>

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
