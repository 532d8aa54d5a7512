// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/spoken_item.h"

#include "drills/answer_rules.h"

namespace {

// Where the learner's answer goes, as a listener hears the sentence.
const QString gapWord = QStringLiteral("hueco");

bool endsAsASentence(const QString& text)
{
    return text.endsWith(u'.') || text.endsWith(u'?') || text.endsWith(u'!');
}

// Only a mark that ends the sentence follows the gap: the gap ends it then.
bool onlyEndsTheSentence(const QString& tail)
{
    return tail == u"." || tail == u"?" || tail == u"!";
}

} // namespace

QString spokenSentences(const QStringList& parts)
{
    QStringList sentences;
    for (const QString& part : parts) {
        QString sentence = spokenWords(part);
        if (sentence.isEmpty())
            continue;
        // A sentence opens with a capital, after its "¿" or "¡", for a
        // learner who reads it in braille.
        const qsizetype first = sentence.startsWith(u'¿') || sentence.startsWith(u'¡') ? 1 : 0;
        sentence = AnswerRules::capitaliseAt(sentence, first).text;
        if (!endsAsASentence(sentence))
            sentence += u'.';
        sentences << sentence;
    }
    return sentences.join(u' ');
}

namespace {

// The code of an exercise as its description writes it ("4/a") in words.
QString codeInWords(QString code)
{
    return code.replace(u'/', u' ');
}

} // namespace

QString spokenItem(const ShownItem& item)
{
    QStringList parts{item.baseSentence};
    if (item.gap) {
        QStringList around{AnswerRules::trimBlanks(item.lead), gapWord};
        if (const QString tail = AnswerRules::trimBlanks(item.tail); !onlyEndsTheSentence(tail))
            around << tail;
        around.removeAll(QString());
        parts << around.join(u' ');
    }
    parts << spokenPerson(AnswerRules::trimBlanks(item.personHint))
          << spokenNamed(item.cueName, item.cue) << item.questionWord;
    parts << item.pictures;
    return spokenSentences(parts);
}

QString spokenNamed(const QString& name, const QString& text)
{
    const QString said = AnswerRules::trimBlanks(text);
    return said.isEmpty() ? QString() : name + QStringLiteral(", ") + said;
}

QString spokenRightAnswer(const QString& sentence)
{
    return QStringLiteral("Correcto. ") + AnswerRules::trimBlanks(sentence);
}

QString spokenExerciseName(QStringView description)
{
    return codeInWords(description.left(description.indexOf(u':')).toString());
}

QString spokenExerciseTopic(QStringView description)
{
    const qsizetype colon = description.indexOf(u':');
    return colon < 0 ? QString() : spokenWords(description.mid(colon + 1));
}
