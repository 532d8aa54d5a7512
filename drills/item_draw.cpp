// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/item_draw.h"

#include <algorithm>
#include <vector>

int drawItem(int first, int last, const std::function<bool(int)>& isAnswered, double r)
{
    std::vector<int> open;
    for (int item = first; item <= last; ++item)
        if (!isAnswered(item))
            open.push_back(item);
    if (open.empty())
        return -1;
    const double scaled = static_cast<double>(open.size()) * std::clamp(r, 0.0, 1.0);
    const auto pick = std::min(static_cast<std::size_t>(scaled), open.size() - 1);
    return open[pick];
}

int drawFirstItem(int first, int last, double r)
{
    return drawItem(
        first, last, [](int) { return false; }, r);
}

int drawNextItem(int first, int last, int shown, const std::function<bool(int)>& isAnswered,
                 const std::function<double()>& random)
{
    if (shown >= last - first + 1)
        return -1;
    return drawItem(first, last, isAnswered, random());
}
