// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/gap_items.h"

#include "drills/answer_rules.h"
#include "drills/gap_judging.h"
#include "drills/transcript.h"

ItemDisplay gapItemShown(const GapItem& item, ItemDisplay display)
{
    display.sentence = item.baseSentence.toString();
    // The lead's trailing blank and the tail's leading one match the captions judgeGapItem
    // rebuilds from the item, so changing a blank here means changing it there too.
    display.lead = item.lead.toString() + QLatin1Char(' ');
    display.tail = QLatin1Char(' ') + item.tail.toString();
    display.hint = item.personHint.toString();
    return display;
}

ItemDisplay gapItemCleared(ItemDisplay display)
{
    display.sentence.clear();
    display.lead.clear();
    display.tail.clear();
    display.hint.clear();
    return display;
}

QString gapTranscriptLine(const GapItem& item, const QString& accepted)
{
    // Blanks typed around the accepted answer are trimmed so they do not enter the transcript
    // line.
    return transcriptEntry(item.lead.toString(), AnswerRules::trimBlanks(accepted),
                           item.tail.toString());
}

Verdict judgeGapItem(const QString& tidied, const GapItem& item, const JudgedItem& judged)
{
    QStringList alsoRight = alsoRightAnswers(item.alsoRight);
    // With no exercise chosen, the le-for-man answer is not added: it is accepted only when an
    // exercise is known and does not drill LoLaOnly.
    if (!item.leForMan.isEmpty() && judged.exercise &&
        judged.exercise->exercise.objectForms != ObjectForms::LoLaOnly)
        alsoRight << item.leForMan.toString();
    // Off screen, both captions are passed empty, while lead and tail still stay in the sentence
    // compared.
    const bool shown = judged.onScreen;
    return judgeGapAnswer(tidied, {shown ? item.lead.toString() + QLatin1Char(' ') : QString(),
                                   shown ? QLatin1Char(' ') + item.tail.toString() : QString(),
                                   item.lead.toString(), item.answer.toString(),
                                   item.tail.toString(), alsoRight});
}
