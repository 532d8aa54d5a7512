// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class PictureBox;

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

// Shows the symbol in the box; Symbol::None empties it, Symbol::Keep leaves it.
void showSymbol(PictureBox* box, Symbol symbol);
