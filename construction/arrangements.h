// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "construction/pronoun_engine.h"
#include "construction/sentence_notation.h"

#include <optional>
#include <vector>

// What a rule of the engine serves: its pattern, its activity and its
// question word.
struct RuleScope {
    Pattern pattern;
    On on;
    Asked word;
};

// The other sentences that the parts of a rule's accepted sentences make, in
// every arrangement a teacher of Spanish accepts for a sentence of the rule's
// kind: the subject said or unsaid and where it stands, the clitic of the
// indirect object doubled by its stressed form, a doubled indirect object
// first ("a la secretaria el jefe le da unas flores."). `indirectObject` is
// the person the rule's "le" and "se" stand for, where the rule serves one.
// None of `accepted` is among them; each is given once.
std::vector<Pieces> otherArrangements(const std::vector<Pieces>& accepted, RuleScope scope,
                                      std::optional<Person> indirectObject);
