// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "construction/pronoun_engine.h"

#include <optional>

// The sentence pattern of an item, from the learner's choices. Answering asks
// a question first: its pattern is `question`, and `pattern` is the answer's.
struct ItemPatterns {
    std::optional<Pattern> question;
    Pattern pattern;
};

// No pattern for a combination the options cannot select (asking with a
// first-person subject, answering with a second-person or usted subject).
std::optional<ItemPatterns> patternsFor(Activity activity, QuestionType type, Person subject);

// The patterns whose sentences are questions: those asked, and the questions
// that answering starts with. Their first letter is not corrected.
bool isQuestionPattern(Pattern pattern);
