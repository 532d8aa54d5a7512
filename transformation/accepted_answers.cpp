// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transformation/accepted_answers.h"

namespace {

// The cue of a fronting item names the complement to front after two marks.
constexpr QStringView cueMarks = u"!! ";

} // namespace

QString withCommaAfterFrontedComplement(const QString& answer, QStringView cue)
{
    if (!cue.startsWith(cueMarks))
        return answer;
    const QStringView word = cue.mid(cueMarks.size());
    // The word whole, and the complement it ends followed by the rest.
    for (qsizetype at = answer.indexOf(word); at >= 0; at = answer.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        const bool startsAWord = at == 0 || answer[at - 1] == u' ';
        if (startsAWord && end < answer.size() && answer[end] == u' ')
            return answer.left(end) + u',' + answer.mid(end);
    }
    return answer;
}

QStringList acceptedAnswers(const TransformationItem& item, AlsoRightRule rule)
{
    QStringList answers{item.answer.toString()};
    if (!item.altAnswer.isEmpty())
        answers.append(item.altAnswer.toString());
    answers.append(alsoRightAnswers(item.alsoRight));
    if (rule == AlsoRightRule::CommaAfterFrontedComplement) {
        const qsizetype own = answers.size();
        for (qsizetype i = 0; i < own; ++i)
            answers.append(withCommaAfterFrontedComplement(answers[i], item.cue));
    }
    answers.removeDuplicates();
    return answers;
}
