// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/item_display.h"

// The spatial prepositions drawn as a brown bar (the reference object) and a
// green ball (the thing located).
enum class Symbol {
    Keep, // the item leaves the symbol box as it is
    None, // the item empties it
    InFront,
    Behind,
    Beside,
    Between,
    Near,
    Far,
};

// The symbol as an item shows it where the box showed `before`: Symbol::None
// empties the box, Symbol::Keep leaves it as it was.
ShownPicture symbolPicture(Symbol symbol, const ShownPicture& before);
