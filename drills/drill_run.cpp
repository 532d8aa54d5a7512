// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/drill_run.h"

#include "drills/item_draw.h"

// A negative count gives an empty bank, in which hasItem is never true.
DrillRun::DrillRun(int itemCount)
    : answered(std::size_t(std::max(itemCount, 0)), false)
{
}

void DrillRun::setItems(const ExerciseItems& items)
{
    // abandon keeps current, so the item drawn last is still judged after the change.
    abandon();
    chosen = items;
    begun = false;
}

bool DrillRun::isAnswered(int item) const
{
    // An item outside the bank is never drawn.
    return item < 0 || item >= int(answered.size()) || answered[std::size_t(item)];
}

void DrillRun::begin(const Random& random)
{
    refused = 0;
    begun = true;
    complete = false;
    if (goesOn())
        return;
    answered.assign(answered.size(), false);
    current = drawFirstItem(chosen, random());
    // shown counts the items drawn in this run, and a value above zero is what makes goesOn true.
    shown = 1;
    onScreen = true;
}

void DrillRun::accept()
{
    // Before any draw there is nothing to mark.
    if (hasItem())
        answered[std::size_t(current)] = true;
}

bool DrillRun::drawNext(const Random& random)
{
    const int next = drawNextItem(
        chosen, shown, [this](int item) { return isAnswered(item); }, random);
    if (next < 0)
        return false;
    current = next;
    ++shown;
    // Refusals are counted per item, so each new item starts them again.
    refused = 0;
    onScreen = true;
    return true;
}

int DrillRun::refuse()
{
    if (goesOn())
        ++refused;
    return refused;
}

void DrillRun::clearMarks()
{
    answered.assign(answered.size(), false);
    shown = 0;
    refused = 0;
    onScreen = false;
}

void DrillRun::end()
{
    clearMarks();
    // complete keeps awaitsAnswer false until the next begin clears it. abandon leaves it
    // untouched.
    complete = true;
}

void DrillRun::abandon()
{
    clearMarks();
}
