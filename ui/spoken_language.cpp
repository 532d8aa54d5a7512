// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spoken_language.h"

#include "ui/spoken_words.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace {

QSet<QString>& hungarianPassages()
{
    static QSet<QString> passages;
    return passages;
}

const char* const languageProperty = "zoaSpeaksInLanguages";
const char* const wordsProperty = "zoaSpeaksInWords";
const char* const ownWordsProperty = "zoaSpeaksItsOwnWords";

// A label as the toolkit presents it (static text, named by its text), with a
// text interface that tells the language of each part of it; for a label
// that speaks in words, its text is what a listener hears, in words
// (ui/spoken_words.h), where a screen reader takes it.
class LabelInLanguages : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelInLanguages(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    bool inWords() const { return widget()->property(wordsProperty).toBool(); }
    QList<SpokenRun> words() const
    {
        const QVariant own = widget()->property(ownWordsProperty);
        return own.isValid() ? own.value<QList<SpokenRun>>()
                             : spokenRuns(static_cast<QLabel*>(widget())->text());
    }
    QString shown() const
    {
        if (!inWords())
            return static_cast<QLabel*>(widget())->text();
        QStringList texts;
        for (const SpokenRun& run : words())
            texts << run.text;
        return texts.join(u' ');
    }
    // Where each language starts in what the label offers.
    QList<LanguageRun> runs() const
    {
        if (!inWords())
            return languageRuns(shown());
        QList<LanguageRun> starts;
        qsizetype at = 0;
        for (const SpokenRun& run : words()) {
            starts.append({at, run.language});
            at += run.text.size() + 1;
        }
        if (starts.isEmpty())
            starts.append({0, Language::Spanish});
        return starts;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return shown();
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        const QString text = shown();
        const QList<LanguageRun> starts = runs();
        auto run = std::find_if(starts.rbegin(), starts.rend(),
                                [offset](const LanguageRun& r) { return r.from <= offset; });
        const auto at = run == starts.rend() ? starts.begin() : run.base() - 1;
        *start = int(at->from);
        *end = int(at + 1 == starts.end() ? text.size() : (at + 1)->from);
        return textAttributes(at->language);
    }
};

QAccessibleInterface* labelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && object->property(languageProperty).toBool())
        return new LabelInLanguages(static_cast<QLabel*>(object));
    return nullptr;
}

} // namespace

void declareSpanish()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

QString hungarian(const QString& text)
{
    hungarianPassages().insert(text);
    return text;
}

QList<LanguageRun> languageRuns(QStringView text)
{
    // Each Hungarian passage found, in the order of the text.
    QList<std::pair<qsizetype, qsizetype>> found;
    for (const QString& passage : std::as_const(hungarianPassages()))
        for (qsizetype at = text.indexOf(passage); at >= 0;
             at = text.indexOf(passage, at + passage.size()))
            found.append({at, at + passage.size()});
    std::sort(found.begin(), found.end());
    QList<LanguageRun> runs;
    const auto add = [&runs](qsizetype from, Language language) {
        if (runs.isEmpty() || runs.back().language != language)
            runs.append({from, language});
    };
    qsizetype coveredTo = 0;
    for (const auto& [from, to] : found) {
        if (from < coveredTo) {
            // Within or across a passage already found: one passage with it.
            coveredTo = std::max(coveredTo, to);
            continue;
        }
        if (from > coveredTo)
            add(coveredTo, Language::Spanish);
        add(from, Language::Hungarian);
        coveredTo = to;
    }
    if (runs.isEmpty() || coveredTo < text.size())
        add(coveredTo, Language::Spanish);
    return runs;
}

QString textAttributes(Language language)
{
    return language == Language::Hungarian ? QStringLiteral("language:hu;")
                                           : QStringLiteral("language:es;");
}

void speaksInWords(QLabel* label)
{
    label->setProperty(wordsProperty, true);
    speaksInLanguages(label);
}

void speaksInWords(QLabel* label, const QList<SpokenRun>& words)
{
    label->setProperty(ownWordsProperty, QVariant::fromValue(words));
    speaksInWords(label);
}

void speaksInLanguages(QLabel* label)
{
    // The toolkit asks its factories for an object's interface the first
    // time it is asked for; this one must be in place before then.
    static const bool installed = [] {
        QAccessible::installFactory(labelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(languageProperty, true);
    // A label that a screen reader has already been told of, as one made
    // inside a message box is, keeps the toolkit's account of it until that
    // is dropped.
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(label);
    if (told && !told->textInterface()) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
        QAccessible::queryAccessibleInterface(label);
    }
}
