// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/item_draw.h"

#include <algorithm>
#include <vector>

int drawItem(const ExerciseItems& items, const std::function<bool(int)>& isAnswered, double r)
{
    std::vector<int> open;
    for (const ItemRange& run : items.runs())
        for (int item = run.first; item <= run.last; ++item)
            if (!isAnswered(item))
                open.push_back(item);
    if (open.empty())
        return -1;
    // r is clamped to [0, 1], and the min keeps r = 1 in range. With open items {3, 5, 9}, r = 0.5
    // gives 1.5, index 1, item 5; r = 1 gives 3, which is cut to index 2, item 9.
    const double scaled = static_cast<double>(open.size()) * std::clamp(r, 0.0, 1.0);
    const auto pick = std::min(static_cast<std::size_t>(scaled), open.size() - 1);
    return open[pick];
}

int drawFirstItem(const ExerciseItems& items, double r)
{
    // No item counts as answered, so the draw is over every item of the exercise.
    return drawItem(
        items, [](int) { return false; }, r);
}

int drawNextItem(const ExerciseItems& items, int shown, const std::function<bool(int)>& isAnswered,
                 const std::function<double()>& random)
{
    if (shown >= items.count())
        return -1;
    return drawItem(items, isAnswered, random());
}
