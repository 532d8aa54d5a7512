// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/sentence_parts.h"

// Maps each Part onto its member of SentenceParts, splits a sentence's pieces into those parts,
// and takes the subject out of a sentence. partsOf classifies each piece with partOf and sends it
// to its part's list through operator[]. It refuses a sentence with an unknown piece, or with a
// part that comes back after another part. withoutItsSubject keeps the written order and removes
// the first subject word with one blank beside it.
Pieces& SentenceParts::operator[](Part part)
{
    switch (part) {
    case Part::Opening:
        return opening;
    case Part::QuestionWord:
        return questionWord;
    case Part::Subject:
        return subject;
    case Part::DirectObject:
        return directObject;
    case Part::IndirectObject:
        return indirectObject;
    case Part::End:
        return end;
    case Part::VerbGroup:
    case Part::Blank:
    case Part::None:
        break;
    }
    // VerbGroup comes here together with Blank and None, but partsOf returns or continues before
    // it could index with either of those two.
    return verbGroup;
}

const Pieces& SentenceParts::operator[](Part part) const
{
    return const_cast<SentenceParts&>(*this)[part];
}

namespace {

Part partOfPiece(const Piece& piece)
{
    return piece.word ? partOf(piece.word) : partOf(std::u16string_view(piece.text));
}

} // namespace

std::optional<SentenceParts> partsOf(const Pieces& sentence)
{
    SentenceParts parts;
    Part last = Part::None;
    // A blank between two parts is dropped, because their order is decided anew; only a blank
    // inside one part, as in a verb group, is kept.
    bool blankPending = false;
    for (const Piece& piece : sentence) {
        const Part part = partOfPiece(piece);
        if (part == Part::None)
            return std::nullopt;
        if (part == Part::Blank) {
            blankPending = true;
            continue;
        }
        Pieces& into = parts[part];
        if (part != last) {
            if (!into.empty())
                return std::nullopt; // a part said twice
            last = part;
        } else if (blankPending) {
            into.push_back({u" "}); // "me las" and "da" in "me las da"
        }
        blankPending = false;
        into.push_back(piece);
        if (!piece.word && piece.text == u"Se ")
            into.back().text = u"se ";
    }
    return parts;
}

Pieces withoutItsSubject(const Pieces& sentence)
{
    Pieces without = sentence;
    const auto isBlank = [](const Piece& piece) { return !piece.word && piece.text == u" "; };
    for (std::size_t i = 0; i < without.size(); ++i) {
        if (!without[i].word || !among(subjectWords, without[i].word))
            continue;
        // The blank that joined the subject to the next part goes with it,
        // or, where it ends the words, the blank before it.
        std::size_t from = i, to = i + 1;
        // The blank after the subject is preferred; in "lo da S+'?'" nothing blank follows S, so
        // the blank before it goes instead.
        if (to < without.size() && isBlank(without[to]))
            ++to;
        else if (from > 0 && isBlank(without[from - 1]))
            --from;
        without.erase(without.begin() + std::ptrdiff_t(from), without.begin() + std::ptrdiff_t(to));
        break;
    }
    return without;
}
