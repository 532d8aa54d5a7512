// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/spoken_item.h"

#include "drills/answer_rules.h"

namespace {

// Where the learner's answer goes, as a listener hears the sentence.
const QString gapMark = QStringLiteral("…");

bool endsAsASentence(const QString& text)
{
    return text.endsWith(u'.') || text.endsWith(u'?') || text.endsWith(u'!') ||
           text.endsWith(gapMark);
}

// The parts joined, each ending as a sentence does, so that a screen reader
// pauses between them.
QString joinedAsSentences(const QStringList& parts)
{
    QStringList sentences;
    for (const QString& part : parts) {
        QString sentence = AnswerRules::trimBlanks(part);
        if (sentence.isEmpty())
            continue;
        if (!endsAsASentence(sentence))
            sentence += u'.';
        sentences << sentence;
    }
    return sentences.join(u' ');
}

} // namespace

QString spokenItem(const ShownItem& item)
{
    QStringList parts{item.baseSentence};
    if (item.gap) {
        QStringList around;
        for (const QString& words :
             {AnswerRules::trimBlanks(item.lead), gapMark, AnswerRules::trimBlanks(item.tail)})
            if (!words.isEmpty())
                around << words;
        parts << around.join(u' ');
    }
    parts << spokenNamed(QStringLiteral("Persona"), item.personHint)
          << spokenNamed(item.cueName, item.cue) << item.questionWord;
    parts << item.pictures;
    return joinedAsSentences(parts);
}

QString spokenNamed(const QString& name, const QString& text)
{
    const QString said = AnswerRules::trimBlanks(text);
    return said.isEmpty() ? QString() : name + QStringLiteral(": ") + said;
}

QString spokenRightAnswer(const QString& sentence)
{
    return QStringLiteral("Correcto: ") + AnswerRules::trimBlanks(sentence);
}
