// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spoken_words.h"

#include <QHash>
#include <QRegularExpression>
#include <functional>

namespace {

QHash<QString, QString>& recordedWords()
{
    static QHash<QString, QString> words;
    return words;
}

// The words a language has for the marks that stand between words.
struct MarkWords {
    QString either;  // "/" between two forms: "lo/la"
    QString plus;    // "+"
    QString at;      // "@" of an address
    QString dot;     // "." inside an address
    QString through; // "-" between two numbers: "5-11"
};

const MarkWords& markWordsOf(Language language)
{
    static const MarkWords spanish{QStringLiteral(" o "), QStringLiteral(" y "),
                                   QStringLiteral(" arroba "), QStringLiteral(" punto "),
                                   QStringLiteral(" a ")};
    static const MarkWords hungarian{QStringLiteral(" vagy "), QStringLiteral(" plusz "),
                                     QStringLiteral(" kukac "), QStringLiteral(" pont "),
                                     QStringLiteral(" ")};
    return language == Language::Hungarian ? hungarian : spanish;
}

QRegularExpression pattern(const char* expression)
{
    return QRegularExpression(QString::fromUtf8(expression),
                              QRegularExpression::UseUnicodePropertiesOption);
}

// Replaces every match by what `with` makes of it.
void replaceEach(QString& text, const QRegularExpression& expression,
                 const std::function<QString(const QRegularExpressionMatch&)>& with)
{
    QString replaced;
    qsizetype from = 0;
    for (auto matches = expression.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        replaced += QStringView(text).mid(from, match.capturedStart() - from);
        replaced += with(match);
        from = match.capturedEnd();
    }
    replaced += QStringView(text).mid(from);
    text = replaced;
}

} // namespace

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

QString spokenWords(QStringView text, Language language)
{
    const MarkWords& marks = markWordsOf(language);
    QString said = text.toString();
    said.replace(QStringLiteral("…"), QStringLiteral(" "));
    said.replace(QStringLiteral("..."), QStringLiteral(" "));
    said.replace(u'·', u',');
    // "3ra persona": the ordinal as it is said.
    static const QRegularExpression third = pattern("\\b3ra\\b");
    said.replace(third, QStringLiteral("tercera"));
    // A person in brackets, as a model names whom the learner speaks to: "(2)".
    static const QRegularExpression person = pattern("\\((\\d)( \\1)?\\)");
    replaceEach(said, person, [](const QRegularExpressionMatch& m) {
        return QStringLiteral(", ") + spokenPerson(m.captured(0).mid(1).chopped(1)) +
               QStringLiteral(", ");
    });
    // A key held with another: "Alt+Número".
    said.replace(QStringLiteral("Alt+"), QStringLiteral("Alt más "));
    // A path ("/usr/bin") by its folders; an address by its words.
    static const QRegularExpression path = pattern("(?:^|(?<=\\s))/[\\w./]*\\w");
    replaceEach(said, path, [](const QRegularExpressionMatch& m) {
        return m.captured(0).replace(u'/', u' ').trimmed();
    });
    said.replace(u'@', marks.at);
    static const QRegularExpression dotInAWord = pattern("(?<=[\\p{L}\\d])\\.(?=\\p{L})");
    said.replace(dotInAWord, marks.dot);
    // Two example sentences side by side ("Dámelo./No me lo des."), a place in
    // a menu ("Ayuda/Cómo"), or two forms either of which ("lo/la").
    said.replace(QStringLiteral("./"), QStringLiteral(". "));
    static const QRegularExpression menuPath = pattern("(\\p{Lu}\\p{L}*)/(?=\\p{Lu})");
    said.replace(menuPath, QStringLiteral("\\1, "));
    said.replace(u'/', marks.either);
    said.replace(u'(', QStringLiteral(", "));
    for (const QChar pause : {u')', u'[', u']', u'"'})
        said.replace(pause, u' ');
    said.replace(u';', u',');
    said.replace(u':', u',');
    said.replace(u'+', marks.plus);
    // Numbers from one to another ("5-11"); a dash that sets words apart
    // ("luego -para comprobar-"), or joins two ("ZOA-mûhely").
    static const QRegularExpression range = pattern("(?<=\\d) *-+ *(?=\\d)");
    said.replace(range, marks.through);
    static const QRegularExpression dashBetweenLetters = pattern("(?<=\\p{L})-(?=\\p{L})");
    said.replace(dashBetweenLetters, QStringLiteral(" "));
    said.replace(u'-', u',');
    // A full stop set apart from its sentence ("pulse sobre "Comenzar" .")
    // ends it; any other mark that stands alone, as "!!" before the word a
    // cue puts first or the full stop after a gap, ends no word: a screen
    // reader would spell it out.
    static const QRegularExpression apartFromItsWord =
        pattern("(?<=[\\p{L}\\d]) +([.?!])(?=\\s|$)");
    said.replace(apartFromItsWord, QStringLiteral("\\1"));
    static const QRegularExpression loneMarks = pattern("(?:^|(?<=\\s))[.?!]+(?=\\s|$)");
    said.replace(loneMarks, QString());
    // The pauses tidied: one blank between words, no comma before another
    // pause or at either end.
    static const QRegularExpression blanks = pattern("\\s+");
    static const QRegularExpression commaBeforePause = pattern(" *,(?: *,)* *(?=[.?!]|$)");
    static const QRegularExpression commas = pattern(" *,(?: *,)* *");
    said.replace(blanks, QStringLiteral(" "));
    said.replace(commaBeforePause, QString());
    said.replace(commas, QStringLiteral(", "));
    said = said.trimmed();
    if (said.startsWith(u','))
        said = said.mid(1).trimmed();
    return said;
}

QString inWords(const QString& shown, const QString& words)
{
    recordedWords().insert(shown, words);
    return shown;
}

namespace {

// A passage of one language in words: the recorded passages in it by their
// words, what stands between them by the marks' words of the language.
QString passageInWords(QStringView passage, Language language)
{
    QStringList said;
    qsizetype from = 0;
    while (from < passage.size()) {
        // The recorded passage that comes first, the longest where two start
        // together.
        qsizetype at = -1;
        QString found;
        for (auto recorded = recordedWords().cbegin(); recorded != recordedWords().cend();
             ++recorded) {
            const qsizetype where = passage.indexOf(recorded.key(), from);
            if (where >= 0 && !recorded.key().isEmpty() &&
                (at < 0 || where < at || (where == at && recorded.key().size() > found.size()))) {
                at = where;
                found = recorded.key();
            }
        }
        const qsizetype to = at < 0 ? passage.size() : at;
        said << spokenWords(passage.mid(from, to - from), language);
        if (at < 0)
            break;
        said << recordedWords().value(found);
        from = at + found.size();
    }
    said.removeAll(QString());
    return said.join(u' ');
}

} // namespace

QList<SpokenRun> spokenRuns(QStringView shown)
{
    const QList<LanguageRun> runs = languageRuns(shown);
    QList<SpokenRun> spoken;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const qsizetype to = i + 1 < runs.size() ? runs[i + 1].from : shown.size();
        const QString words =
            passageInWords(shown.mid(runs[i].from, to - runs[i].from), runs[i].language);
        if (words.isEmpty())
            continue;
        if (!spoken.isEmpty() && spoken.back().language == runs[i].language)
            spoken.back().text += u' ' + words;
        else
            spoken.append({words, runs[i].language});
    }
    return spoken;
}

QString spokenText(QStringView shown)
{
    QStringList texts;
    for (const SpokenRun& run : spokenRuns(shown))
        texts << run.text;
    return texts.join(u' ');
}
