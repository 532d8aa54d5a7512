// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "construction/pronoun_engine.h"
#include "construction/sentence_notation.h"

#include <vector>

// What a rule of the engine serves: its pattern, its activity and its
// question word.
struct RuleScope {
    Pattern pattern;
    On on;
    Asked word;
};

// The sentences that a rule's accepted sentences make in the other word
// orders a teacher of Spanish accepts ("el jefe le da a la secretaria unas
// flores." beside "el jefe le da unas flores a la secretaria."), each order
// applied to every sentence the rule accepts and to what the orders before
// it made. None of `accepted` is among them; each is given once.
std::vector<Pieces> otherWordOrders(const std::vector<Pieces>& accepted, RuleScope scope);

// The sentence without the subject that opens it ("el jefe me da unas
// flores." is "me da unas flores."); as it is where no subject opens it.
Pieces withoutItsSubject(const Pieces& sentence);
