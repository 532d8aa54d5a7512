// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/preposition_symbols.h"

namespace {

struct SymbolPicture {
    Symbol symbol;
    // Base name of the SVG under :/prepositions/, written without accents (detras, not detrás).
    const char* file;
    // What a listener hears for the symbol, as UTF-8 text.
    const char* preposition;
};

// clang-format off
constexpr SymbolPicture symbolPictures[] = {
    {Symbol::InFront, "delante", "delante de"},
    {Symbol::Behind,  "detras",  "detrás de"},
    {Symbol::Beside,  "junto",   "junto a"},
    {Symbol::Between, "entre",   "entre"},
    {Symbol::Near,    "cerca",   "cerca de"},
    {Symbol::Far,     "lejos",   "lejos de"},
};
// clang-format on

} // namespace

ShownPicture symbolPicture(Symbol symbol, const ShownPicture& before)
{
    if (symbol == Symbol::Keep)
        return before;
    for (const SymbolPicture& row : symbolPictures)
        if (row.symbol == symbol)
            return {Picture::named(
                        QStringLiteral(":/prepositions/%1.svg").arg(QLatin1String(row.file))),
                    QString::fromUtf8(row.preposition)};
    // Symbol::None has no row, so it lands here and empties the box; any other symbol without a
    // row would land here too.
    return {};
}
