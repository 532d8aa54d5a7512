// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit10_bank.h"

std::vector<GapItem> unit10GapItems()
{
    std::vector<GapItem> items;
    for (const Unit10Item& row : unit10Bank)
        items.push_back(row.text);
    return items;
}
