// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/pronoun_engine.h"

#include <QStringList>
#include <vector>

namespace {

const QString que = QStringLiteral("Qué");
const QString quien = QStringLiteral("Quién");
const QString aQuien = QStringLiteral("A quién");

const QColor yellow(255, 255, 0);
const QColor green(0, 255, 0);
const QColor lightBrown(184, 136, 99);
const QColor darkBrown(128, 64, 0);

struct QuestionWord {
    const QString& word;
    QColor colour;
};

// The words of one set, named as the sentence rules name them.
struct Words {
    QString S, IO, DD, DI, V1, V2, V3, LO, LE, TE, ME, AMI, ATI, AUD, UD, YO, QW;
};

// What one rule writes: nothing (no rule), impossible, or up to three sentences.
struct Rule {
    enum Kind { NoRule, Impossible, Built } kind = NoRule;
    QString model;
    std::optional<QString> alt;
    std::optional<QString> alt2;
};

Rule impossible()
{
    return {Rule::Impossible, {}, {}, {}};
}

Rule built(const QString& model, std::optional<QString> alt = std::nullopt,
           std::optional<QString> alt2 = std::nullopt)
{
    return {Rule::Built, model, std::move(alt), std::move(alt2)};
}

// Elements separated by one blank.
QString sp(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(u' ');
}

const QString dot = QStringLiteral(".");
const QString mark = QStringLiteral("?");
const QString si = QStringLiteral("Sí, ");
const QString se = QStringLiteral("se ");
const QString Se = QStringLiteral("Se ");
const QString le = QStringLiteral("le ");

using P = Person;

Rule makeSentences(int pattern, P io, const Words& w)
{
    switch (pattern) {
    case 1:
        switch (io) {
        case P::First:
            return built(sp({w.S, w.ME + w.V3, w.DI + dot}));
        case P::Second:
            return built(sp({w.S, w.TE + w.V3, w.DI + dot}));
        case P::Third:
            return built(sp({w.S, w.LE + w.V3, w.DI, w.IO + dot}),
                         sp({w.S, w.V3, w.DI, w.IO + dot}));
        case P::Usted:
            return built(sp({w.S, w.LE + w.V3, w.DI, w.AUD + dot}),
                         sp({w.S, w.LE + w.V3, w.DI + dot}));
        }
        break;
    case 2:
        switch (io) {
        case P::First:
            return impossible();
        case P::Second:
            return built(sp({w.TE + w.V1, w.DI + dot}));
        case P::Third:
            return built(sp({w.LE + w.V1, w.DI, w.IO + dot}), sp({w.V1, w.DI, w.IO + dot}));
        case P::Usted:
            return built(sp({w.LE + w.V1, w.DI, w.AUD + dot}), sp({w.LE + w.V1, w.DI + dot}));
        }
        break;
    case 3:
        switch (io) {
        case P::First:
            return built(sp({w.ME + w.V2, w.DI + dot}));
        case P::Second:
        case P::Usted:
            return impossible();
        case P::Third:
            return built(sp({w.LE + w.V2, w.DI, w.IO + dot}), sp({w.V2, w.DI, w.IO + dot}));
        }
        break;
    case 19:
        switch (io) {
        case P::First:
            return built(sp({w.UD, w.ME + w.V3, w.DI + dot}));
        case P::Second:
        case P::Usted:
            return impossible();
        case P::Third:
            return built(sp({w.UD, w.LE + w.V3, w.DI, w.IO + dot}),
                         sp({w.UD, w.V3, w.DI, w.IO + dot}));
        }
        break;
    }
    return {};
}

Rule askGeneral(int pattern, P io, const Words& w)
{
    switch (pattern) {
    case 8:
        switch (io) {
        case P::First:
            return built(sp({w.ME + w.V3, w.S, w.DI + mark}), sp({w.ME + w.V3, w.S, w.DD + mark}));
        case P::Second:
            return built(sp({w.TE + w.V3, w.S, w.DI + mark}), sp({w.TE + w.V3, w.S, w.DD + mark}));
        case P::Third:
            return built(sp({w.LE + w.V3, w.S, w.DI, w.IO + mark}),
                         sp({w.V3, w.S, w.DI, w.IO + mark}),
                         sp({w.LE + w.V3, w.S, w.DD, w.IO + mark}));
        case P::Usted:
            return built(sp({w.LE + w.V3, w.S, w.DI, w.AUD + mark}),
                         sp({w.LE + w.V3, w.S, w.DI + mark}),
                         sp({w.LE + w.V3, w.S, w.DD, w.AUD + mark}));
        }
        break;
    case 9:
        switch (io) {
        case P::First:
            return built(sp({w.ME + w.V2, w.DI + mark}), sp({w.ME + w.V2, w.DD + mark}));
        case P::Second:
        case P::Usted:
            return impossible();
        case P::Third:
            return built(sp({w.LE + w.V2, w.DI, w.IO + mark}), sp({w.V2, w.DI, w.IO + mark}),
                         sp({w.LE + w.V2, w.DD, w.IO + mark}));
        }
        break;
    case 12:
        switch (io) {
        case P::First:
            return built(sp({w.ME + w.V3, w.UD, w.DD + mark}),
                         sp({w.ME + w.V3, w.UD, w.DI + mark}));
        case P::Second:
        case P::Usted:
            return impossible();
        case P::Third:
            return built(sp({w.LE + w.V3, w.UD, w.DD, w.IO + mark}),
                         sp({w.V3, w.UD, w.DI, w.IO + mark}),
                         sp({w.LE + w.V3, w.UD, w.DI, w.IO + mark}));
        }
        break;
    }
    return {};
}

Rule answerGeneral(int pattern, P io, const Words& w)
{
    switch (pattern) {
    case 8: // question step
        switch (io) {
        case P::First:
            return built(sp({w.TE + w.V3, w.S, w.DD + mark}));
        case P::Second:
        case P::Usted:
            return built(sp({w.ME + w.V3, w.S, w.DD + mark}));
        case P::Third:
            return built(sp({w.LE + w.V3, w.S, w.DD, w.IO + mark}));
        }
        break;
    case 10: // answer step
        switch (io) {
        case P::First:
            return built(sp({si + w.ME + w.LO, w.V3 + dot}), sp({si + w.ME + w.V3, w.DI + dot}));
        case P::Second:
            return built(sp({si + w.TE + w.LO, w.V3 + dot}), sp({si + w.TE + w.V3, w.DI + dot}));
        case P::Third:
            return built(sp({si + se + w.LO, w.V3 + dot}), sp({si + w.LE + w.V3, w.DI + dot}),
                         sp({si + w.LE + w.V3, w.DI, w.IO + dot}));
        case P::Usted:
            return built(sp({si + se + w.LO, w.V3 + dot}), sp({si + w.LE + w.V3, w.DI + dot}),
                         sp({si + w.LE + w.V3, w.DI, w.AUD + dot}));
        }
        break;
    case 9: // question step
        switch (io) {
        case P::First:
            return impossible();
        case P::Second:
            return built(sp({w.ME + w.V2, w.DD + mark}));
        case P::Third:
            return built(sp({w.LE + w.V2, w.DD, w.IO + mark}));
        case P::Usted:
            return built(sp({w.ME + w.V3, w.UD, w.DD + mark}));
        }
        break;
    case 11: // answer step
        switch (io) {
        case P::First:
            return {};
        case P::Second:
            return built(sp({si + w.TE + w.LO, w.V1 + dot}), sp({si + w.TE + w.V1, w.DI + dot}));
        case P::Third:
            return built(sp({si + se + w.LO, w.V1 + dot}), sp({si + w.LE + w.V1, w.DI + dot}),
                         sp({si + w.LE + w.V1, w.DI, w.IO + dot}));
        case P::Usted:
            return built(sp({si + se + w.LO, w.V1 + dot}), sp({si + w.LE + w.V1, w.DI + dot}),
                         sp({si + w.LE + w.V1, w.DI, w.AUD + dot}));
        }
        break;
    }
    return {};
}

Rule partialOne(int pattern, P io, Activity activity, int set, const Words& w)
{
    const bool plural = set == 7;
    const QString whatDoesUsted =
        (plural ? QStringLiteral("Qué hacen ") : QStringLiteral("Qué hace ")) + w.UD + mark;
    const QString whatDoYou = plural ? QStringLiteral("Qué hacéis?") : QStringLiteral("Qué haces?");
    switch (pattern) {
    case 4:
        return built((plural ? QStringLiteral("Qué hacen ") : QStringLiteral("Qué hace ")) + w.S +
                     mark);
    case 5:
        if (activity != Activity::Answer)
            return built(whatDoYou);
        switch (io) {
        case P::First:
            return impossible();
        case P::Second:
        case P::Third:
            return built(whatDoYou);
        case P::Usted:
            return built(whatDoesUsted);
        }
        break;
    case 13:
        return built(whatDoesUsted);
    case 6:
        switch (io) {
        case P::First:
            return built(sp({w.ME + w.V3, w.DI + dot}));
        case P::Second:
            return built(sp({w.TE + w.V3, w.DI + dot}));
        case P::Third:
            return built(sp({w.LE + w.V3, w.DI, w.IO + dot}), sp({w.V3, w.DI, w.IO + dot}));
        case P::Usted:
            return built(sp({w.LE + w.V3, w.DI, w.AUD + dot}), sp({w.LE + w.V3, w.DI + dot}));
        }
        break;
    case 7:
        switch (io) {
        case P::First:
            return impossible();
        case P::Second:
            return built(sp({w.TE + w.V1, w.DI + dot}));
        case P::Third:
            return built(sp({w.LE + w.V1, w.DI, w.IO + dot}), sp({w.V1, w.DI, w.IO + dot}));
        case P::Usted:
            return built(sp({w.LE + w.V1, w.DI, w.AUD + dot}), sp({w.LE + w.V1, w.DI + dot}));
        }
        break;
    }
    return {};
}

Rule askPartialTwo(int pattern, P io, const Words& w)
{
    const QString& QW = w.QW;
    switch (pattern) {
    case 14:
        if (QW == que) {
            switch (io) {
            case P::First:
                return built(sp({QW, w.ME + w.V3, w.S + mark}));
            case P::Second:
                return built(sp({QW, w.TE + w.V3, w.S + mark}));
            case P::Third:
                return built(sp({QW, w.LE + w.V3, w.S, w.IO + mark}),
                             sp({QW, w.V3, w.S, w.IO + mark}));
            case P::Usted:
                return built(sp({QW, w.LE + w.V3, w.S, w.AUD + mark}),
                             sp({QW, w.LE + w.V3, w.S + mark}));
            }
        } else if (QW == quien) {
            switch (io) {
            case P::First:
                return built(sp({QW, w.ME + w.V3, w.DD + mark}),
                             sp({QW, w.ME + w.V3, w.DI + mark}));
            case P::Second:
                return built(sp({QW, w.TE + w.V3, w.DD + mark}),
                             sp({QW, w.TE + w.V3, w.DI + mark}));
            case P::Third:
                return built(sp({QW, w.LE + w.V3, w.DD, w.IO + mark}),
                             sp({QW, w.V3, w.DI, w.IO + mark}),
                             sp({QW, w.LE + w.V3, w.DI, w.IO + mark}));
            case P::Usted:
                return built(sp({QW, w.LE + w.V3, w.DD, w.AUD + mark}),
                             sp({QW, w.LE + w.V3, w.DI, w.AUD + mark}),
                             sp({QW, w.LE + w.V3, w.DI + mark}));
            }
        } else if (QW == aQuien) {
            if (io != P::Third)
                return impossible();
            return built(sp({QW, le + w.V3, w.S, w.DD + mark}),
                         sp({QW, le + w.V3, w.S, w.DI + mark}), sp({QW, w.V3, w.S, w.DI + mark}));
        }
        break;
    case 16:
        if (QW == que) {
            switch (io) {
            case P::First:
                return built(sp({QW, w.ME + w.V2 + mark}));
            case P::Third:
                return built(sp({QW, w.LE + w.V2, w.IO + mark}), sp({QW, w.V2, w.IO + mark}));
            case P::Second:
            case P::Usted:
                return impossible();
            }
        } else if (QW == aQuien) {
            if (io == P::Second || io == P::Usted)
                return impossible();
            return built(sp({QW, le + w.V2, w.DD + mark}), sp({QW, le + w.V2, w.DI + mark}),
                         sp({QW, w.V2, w.DI + mark}));
        }
        break;
    case 18:
        if (QW == que) {
            switch (io) {
            case P::First:
                return built(sp({QW, w.ME + w.V3, w.UD + mark}));
            case P::Third:
                return built(sp({QW, w.LE + w.V3, w.UD, w.IO + mark}),
                             sp({QW, w.V3, w.UD, w.IO + mark}));
            case P::Second:
            case P::Usted:
                return impossible();
            }
        } else if (QW == aQuien) {
            if (io != P::Third)
                return impossible();
            return built(sp({QW, le + w.V3, w.UD, w.DD + mark}),
                         sp({QW, le + w.V3, w.UD, w.DI + mark}), sp({QW, w.V3, w.UD, w.DI + mark}));
        }
        break;
    }
    return {};
}

Rule answerPartialTwo(int pattern, P io, const Words& w)
{
    const QString& QW = w.QW;
    switch (pattern) {
    case 14: // question step
        if (QW == que) {
            switch (io) {
            case P::First:
                return built(sp({QW, w.TE + w.V3, w.S + mark}));
            case P::Second:
            case P::Usted:
                return built(sp({QW, w.ME + w.V3, w.S + mark}));
            case P::Third:
                return built(sp({QW, w.LE + w.V3, w.S, w.IO + mark}));
            }
        } else if (QW == quien) {
            switch (io) {
            case P::First:
                return built(sp({QW, w.TE + w.V3, w.DD + mark}));
            case P::Second:
            case P::Usted:
                return built(sp({QW, w.ME + w.V3, w.DD + mark}));
            case P::Third:
                return built(sp({QW, w.LE + w.V3, w.DD, w.IO + mark}));
            }
        } else if (QW == aQuien) {
            return built(sp({QW, le + w.V3, w.S, w.DD + mark}));
        }
        break;
    case 15: // answer step
        if (QW == que) {
            switch (io) {
            case P::First:
                return built(sp({w.ME + w.V3, w.DI + dot}));
            case P::Second:
                return built(sp({w.TE + w.V3, w.DI + dot}));
            case P::Third:
            case P::Usted:
                return built(sp({w.LE + w.V3, w.DI + dot}));
            }
        } else if (QW == quien) {
            switch (io) {
            case P::First:
                return built(sp({w.ME + w.LO, w.V3, w.S + dot}));
            case P::Second:
                return built(sp({w.TE + w.LO, w.V3, w.S + dot}));
            case P::Third:
            case P::Usted:
                return built(sp({Se + w.LO, w.V3, w.S + dot}));
            }
        } else if (QW == aQuien) {
            switch (io) {
            case P::First:
                return built(sp({w.ME + w.LO, w.V3, w.AMI + dot}));
            case P::Second:
                return built(sp({w.TE + w.LO, w.V3, w.ATI + dot}));
            case P::Third:
                return built(sp({Se + w.LO, w.V3, w.IO + dot}));
            case P::Usted:
                return built(sp({Se + w.LO, w.V3, w.AUD + dot}));
            }
        }
        break;
    case 16: // question step
        if (QW == que) {
            switch (io) {
            case P::First:
                return impossible();
            case P::Second:
                return built(sp({QW, w.ME + w.V2 + mark}));
            case P::Third:
                return built(sp({QW, w.LE + w.V2, w.IO + mark}), sp({QW, w.V2, w.IO + mark}));
            case P::Usted:
                return built(sp({QW, w.ME + w.V3, w.UD + mark}));
            }
        } else if (QW == quien) {
            switch (io) {
            case P::First:
                return {};
            case P::Second:
            case P::Usted:
                return built(sp({QW, w.ME + w.V3, w.DD + mark}));
            case P::Third:
                return built(sp({QW, w.LE + w.V3, w.DD, w.IO + mark}));
            }
        } else if (QW == aQuien) {
            switch (io) {
            case P::First:
                return {};
            case P::Second:
            case P::Third:
                return built(sp({QW, le + w.V2, w.DD + mark}));
            case P::Usted:
                return built(sp({QW, le + w.V3, w.UD, w.DD + mark}));
            }
        }
        break;
    case 17: // answer step
        if (QW == que) {
            switch (io) {
            case P::First:
                return {};
            case P::Second:
                return built(sp({w.TE + w.V1, w.DI + dot}));
            case P::Third:
            case P::Usted:
                return built(sp({w.LE + w.V1, w.DI + dot}));
            }
        } else if (QW == quien) {
            switch (io) {
            case P::First:
                return {};
            case P::Second:
                return built(sp({w.TE + w.LO, w.V1, w.YO + dot}));
            case P::Third:
            case P::Usted:
                return built(sp({Se + w.LO, w.V1, w.YO + dot}));
            }
        } else if (QW == aQuien) {
            switch (io) {
            case P::First:
                return {};
            case P::Second:
                return built(sp({w.TE + w.LO, w.V1, w.ATI + dot}));
            case P::Third:
                return built(sp({Se + w.LO, w.V1, w.IO + dot}));
            case P::Usted:
                return built(sp({Se + w.LO, w.V1, w.AUD + dot}));
            }
        }
        break;
    }
    return {};
}

// The question words a partial question may use, and the colour of each.
std::vector<QuestionWord> questionWordsFor(const EngineInput& in)
{
    if (in.activity == Activity::Ask && in.subject == Person::Second)
        return {{que, yellow}, {aQuien, darkBrown}};
    if (in.activity == Activity::Answer)
        return {{que, yellow}, {quien, green}, {aQuien, lightBrown}};
    if (in.activity != Activity::Ask)
        return {};
    // Asking about the noun of the set or about usted: only the words that
    // make a question with the chosen indirect object, so that a possible
    // choice never turns out impossible by chance.
    if (in.subject == Person::Third)
        return in.indirectObject == Person::Third
                   ? std::vector<QuestionWord>{{que, yellow}, {quien, green}, {aQuien, darkBrown}}
                   : std::vector<QuestionWord>{{que, yellow}, {quien, green}};
    if (in.subject == Person::Usted)
        return in.indirectObject == Person::First
                   ? std::vector<QuestionWord>{{que, yellow}}
                   : std::vector<QuestionWord>{{que, yellow}, {aQuien, darkBrown}};
    return {};
}

} // namespace

EngineResult buildSentences(const EngineInput& in, const SentenceSets& words)
{
    EngineResult result;
    if (in.set < 0 || in.set >= sentenceSetCount)
        return result;
    const int r = in.set;

    // Step 1: the question word of a partial question, once per item.
    QString questionWord = in.questionWord;
    if (in.firstCall && in.questionType == QuestionType::PartialII) {
        const std::vector<QuestionWord> choices = questionWordsFor(in);
        if (!choices.empty()) {
            const auto k =
                std::min(static_cast<std::size_t>(choices.size() * std::clamp(in.random, 0.0, 1.0)),
                         choices.size() - 1);
            questionWord = choices[k].word;
            result.questionWord = questionWord;
            result.questionColour = choices[k].colour;
        }
    }

    // Step 2: the subject pronouns of the set.
    result.ustedPronoun = r == 7 ? QStringLiteral("ustedes") : QStringLiteral("usted");
    result.yoPronoun = r == 7 ? QStringLiteral("nosotros") : QStringLiteral("yo");

    // "Quién" asks about one of the waiters: a singular verb in the question,
    // the plural again in the answer.
    const bool answering = in.activity == Activity::Answer;
    if (questionWord == quien &&
        ((in.pattern == 14 && (answering || r == 7)) || (in.pattern == 16 && answering)))
        result.verbThirdOfSet7 = QStringLiteral("sirve");
    if (answering && (in.pattern == 15 || in.pattern == 17))
        result.verbThirdOfSet7 = QStringLiteral("sirven");

    Words w{words.subjectNouns[r],
            words.indirectObjects[r],
            words.definiteObjects[r],
            words.indefiniteObjects[r],
            words.verbFirst[r],
            words.verbSecond[r],
            words.verbThird[r],
            words.cliticLo[r],
            words.cliticLe[r],
            words.cliticTe[r],
            words.cliticMe[r],
            words.stressedFirst[r],
            words.stressedSecond[r],
            words.stressedUsted[r],
            result.ustedPronoun,
            result.yoPronoun,
            questionWord};
    if (r == 7 && result.verbThirdOfSet7)
        w.V3 = *result.verbThirdOfSet7;

    // Step 3: the sentences.
    Rule rule;
    switch (in.pattern) {
    case 1:
    case 2:
    case 3:
    case 19:
        rule = makeSentences(in.pattern, in.indirectObject, w);
        break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        rule = answering ? answerGeneral(in.pattern, in.indirectObject, w)
                         : askGeneral(in.pattern, in.indirectObject, w);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 13:
        rule = partialOne(in.pattern, in.indirectObject, in.activity, r, w);
        break;
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        rule = answering ? answerPartialTwo(in.pattern, in.indirectObject, w)
                         : askPartialTwo(in.pattern, in.indirectObject, w);
        break;
    default:
        break;
    }
    if (rule.kind == Rule::Impossible) {
        result.impossible = true;
    } else if (rule.kind == Rule::Built) {
        result.modelAnswer = rule.model;
        result.altAnswer = rule.alt;
        result.altAnswer2 = rule.alt2;
    }
    return result;
}
