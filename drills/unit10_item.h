// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/gap_item.h"
#include "drills/preposition_symbols.h"

// One item of the Unit 10 preposition drills. In 10/5 the base sentence is
// the preposition to use; in 10/6 it is "." for every item, only the mark
// that the item is still to be answered, and the symbol shows the relation.
struct Unit10Item {
    GapItem text;
    int person; // person picture, 0 for none
    Symbol symbol;
};
