// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/sentence_notation.h"

#include <utility>

// Reads the rules' notation into pieces, fills those pieces with one set's words, and expands an
// also-right column into the plain sentences it stands for. piecesOf reads a rule once through
// readSentence, so that sentence can then write it for any set. plainSentences splits the column
// on " / " and keeps rules on a work stack, replacing one bracket or bar at a time by its
// variants, until a rule has neither.
Pieces piecesOf(std::u16string_view rule)
{
    Pieces pieces;
    readSentence(
        rule, [&](std::u16string_view text) { pieces.push_back({std::u16string(text)}); },
        [&](Word word) {
            // A word piece keeps empty text, and sentence tells the two kinds apart by the member
            // pointer alone.
            pieces.push_back({{}, word});
        });
    return pieces;
}

QString sentence(const Pieces& pieces, const Words& words)
{
    QString text;
    text.reserve(80);
    for (const Piece& piece : pieces)
        text += piece.word ? QStringView(words.*piece.word) : QStringView(piece.text);
    return text;
}

std::vector<std::u16string> plainSentences(std::u16string_view column)
{
    constexpr std::u16string_view between = u" / ";
    constexpr std::u16string_view wordEnds = u" +'";
    std::vector<std::u16string> open;
    // An empty column gives no sentence, and one that ends in " / " gives a last empty sentence.
    for (std::size_t from = 0; from <= column.size() && !column.empty();) {
        const std::size_t at = std::min(column.find(between, from), column.size());
        open.emplace_back(column.substr(from, at - from));
        from = at + between.size();
    }
    std::vector<std::u16string> plain;
    while (!open.empty()) {
        std::u16string rule = std::move(open.back());
        open.pop_back();
        // Both variants go back on the stack, so "a [b ]c" gives "a c" and "a b c"; a rule with
        // two brackets doubles twice.
        if (const std::size_t start = rule.find(u'['); start != rule.npos) {
            const std::size_t end = rule.find(u']', start);
            const std::u16string before = rule.substr(0, start), after = rule.substr(end + 1);
            open.push_back(before + after);
            open.push_back(before + rule.substr(start + 1, end - start - 1) + after);
        } else if (const std::size_t bar = rule.find(u'|'); bar != rule.npos) {
            // The alternatives fill the element around the bar, up to a blank, '+' or quote: in
            // "LE+V3|V2 DI" they are V3 and V2.
            const std::size_t wordStart = rule.find_last_of(wordEnds, bar);
            const std::size_t first = wordStart == rule.npos ? 0 : wordStart + 1;
            const std::size_t last = std::min(rule.find_first_of(wordEnds, bar), rule.size());
            std::u16string_view words(rule.data() + first, last - first);
            for (std::size_t from = 0; from <= words.size();) {
                const std::size_t at = std::min(words.find(u'|', from), words.size());
                open.push_back(rule.substr(0, first) +
                               std::u16string(words.substr(from, at - from)) + rule.substr(last));
                from = at + 1;
            }
        } else {
            plain.push_back(std::move(rule));
        }
    }
    return plain;
}
