// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spoken_language.h"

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

// A label as the toolkit presents it (static text, named by its text), with a
// text interface that tells the language of each part of it.
class LabelInLanguages : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelInLanguages(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString shown() const { return static_cast<QLabel*>(widget())->text(); }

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
        const QList<LanguageRun> runs = languageRuns(text);
        auto run = std::find_if(runs.rbegin(), runs.rend(),
                                [offset](const LanguageRun& r) { return r.from <= offset; });
        const auto at = run == runs.rend() ? runs.begin() : run.base() - 1;
        *start = int(at->from);
        *end = int(at + 1 == runs.end() ? text.size() : (at + 1)->from);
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
