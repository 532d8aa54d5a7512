// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/spoken_item.h"

#include "drills/answer_rules.h"

#include <QRegularExpression>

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

QString spokenPerson(QStringView hint)
{
    static const QString ordinals[] = {QStringLiteral("primera persona"),
                                       QStringLiteral("segunda persona"),
                                       QStringLiteral("tercera persona")};
    for (int person = 1; person <= 3; ++person) {
        const QString digit = QString::number(person);
        if (hint == digit)
            return ordinals[person - 1];
        if (hint == digit + u' ' + digit)
            return ordinals[person - 1] + QStringLiteral(" del plural");
    }
    return hint.toString();
}

QString spokenWords(QStringView text)
{
    QString said = text.toString();
    said.replace(QStringLiteral("…"), QStringLiteral(" "));
    said.replace(QStringLiteral("..."), QStringLiteral(" "));
    said.replace(u'·', u',');
    // Two example sentences side by side ("Dámelo./No me lo des."), or two
    // forms either of which ("lo/la").
    said.replace(QStringLiteral("./"), QStringLiteral(". "));
    said.replace(u'/', QStringLiteral(" o "));
    said.replace(u'(', QStringLiteral(", "));
    for (const QChar pause : {u')', u'[', u']', u'"'})
        said.replace(pause, u' ');
    said.replace(u';', u',');
    said.replace(u':', u',');
    said.replace(u'+', QStringLiteral(" y "));
    // A mark that stands alone, as "!!" before the word a cue puts first or
    // the full stop after a gap, ends no word: a screen reader would spell
    // it out.
    static const QRegularExpression loneMarks(QStringLiteral("(?:^|(?<=\\s))[.?!]+(?=\\s|$)"));
    said.replace(loneMarks, QString());
    // The pauses tidied: one blank between words, no comma before another
    // pause or at either end.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression commaBeforePause(QStringLiteral(" *,(?: *,)* *(?=[.?!]|$)"));
    static const QRegularExpression commas(QStringLiteral(" *,(?: *,)* *"));
    said.replace(blanks, QStringLiteral(" "));
    said.replace(commaBeforePause, QString());
    said.replace(commas, QStringLiteral(", "));
    said = said.trimmed();
    if (said.startsWith(u','))
        said = said.mid(1).trimmed();
    return said;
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
