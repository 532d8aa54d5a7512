// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/drill_run.h"

#include "drills/item_draw.h"

DrillRun::DrillRun(int itemCount)
    : answered(std::size_t(std::max(itemCount, 0)), false)
{
}

bool DrillRun::isAnswered(int item) const
{
    // An item outside the bank is never drawn.
    return item < 0 || item >= int(answered.size()) || answered[std::size_t(item)];
}

void DrillRun::begin(int first, int last, const Random& random)
{
    written.clear();
    refused = 0;
    if (goesOn())
        return;
    answered.assign(answered.size(), false);
    current = drawFirstItem(first, last, random());
    shown = 1;
}

void DrillRun::accept(const QString& transcriptLine)
{
    if (hasItem())
        answered[std::size_t(current)] = true;
    written += transcriptLine;
}

bool DrillRun::drawNext(int first, int last, const Random& random)
{
    const int next = drawNextItem(
        first, last, shown, [this](int item) { return isAnswered(item); }, random);
    if (next < 0)
        return false;
    current = next;
    ++shown;
    refused = 0;
    return true;
}

int DrillRun::refuse()
{
    if (goesOn())
        ++refused;
    return refused;
}

void DrillRun::end()
{
    answered.assign(answered.size(), false);
    shown = 0;
    refused = 0;
}

void DrillRun::abandon()
{
    end();
    written.clear();
}
