// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drill_parts.h"
#include "drills/gap_item.h"
#include "drills/item_display.h"
#include "drills/verdict.h"

#include <QString>

// What the gap windows (Unit 5 and Unit 10) share of their parts: items that
// are sentences with a gap, where the learner types what stands between the
// lead and the tail, judged letter for letter after the blanks are tidied and
// a sentence-opening letter is made a capital.

// The titles of the gap windows' boxes. Not a slip: the Unit 10 window's
// boxes carry these Unit 5 titles too; the two windows share their boxes, and
// learners know them by them. A refusal's has one more blank before the
// hyphens than the others.
inline constexpr QStringView gapRunTitle = u"Pronombres   ---   Unidad 5";
inline constexpr QStringView gapRefuseTitle = u"Pronombres    ---   Unidad 5";

// What the controls show of a gap item: its base sentence above the answer
// box, its person hint beside it, and its lead and tail either side of the
// box, each with its blank towards the gap; the pictures as they were.
ItemDisplay gapItemShown(const GapItem& item, ItemDisplay display);
// The item's texts taken off the screen; the pictures as they were.
ItemDisplay gapItemCleared(ItemDisplay display);

// The sentence as the learner made it: their answer, which may be another
// right one than the stored answer, between the lead and the tail.
QString gapTranscriptLine(const GapItem& item, const QString& accepted);

// Judges the tidied answer to a gap item. "le" for a man is right but in an
// exercise that drills "lo" and "la" alone. An exercise change takes the
// item's words off the screen: the answer is then judged as the whole sentence.
Verdict judgeGapItem(const QString& tidied, const GapItem& item, const JudgedItem& judged);
