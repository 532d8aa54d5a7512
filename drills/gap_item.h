// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/also_right.h"

#include <QStringView>

// One item of a gap drill: the learner reads the base sentence (and the
// person hint beside it) and types what stands between lead and tail.
struct GapItem {
    QStringView baseSentence;
    QStringView lead;
    QStringView answer;
    QStringView tail;
    QStringView personHint;
    AlsoRight alsoRight{};
    // The answer with "le" where its object is a man, as Spanish allows:
    // right, but for an exercise that drills "lo" and "la" alone.
    QStringView leForMan{};
};
