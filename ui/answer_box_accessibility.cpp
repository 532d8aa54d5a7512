// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of an answer box. The toolkit's own account
// of a line edit gives every character an attribute run of its own, which
// ends where it starts; a screen reader that reads the box by its runs then
// drops the last letter of the answer ("lo v." for "lo ve"). Here the box is
// one run, the whole answer, in the program's language.

#include "ui/answer_box.h"
#include "ui/spoken_language.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

class AnswerBoxInterface : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AnswerBoxInterface(AnswerBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    AnswerBox* box() const { return static_cast<AnswerBox*>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value && !box()->text().isEmpty())
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QRect rect = box()->letterRect(offset);
        return QRect(box()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        Q_UNUSED(offset);
        *start = 0;
        *end = characterCount();
        return textAttributes(Language::Spanish);
    }

    // The editable text interface.
    void deleteText(int start, int end) override
    {
        box()->setText(box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override
    {
        box()->setText(box()->text().replace(start, end - start, text));
    }
};

QAccessibleInterface* answerBoxFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(AnswerBox::staticMetaObject.className()))
        if (auto* box = qobject_cast<AnswerBox*>(object))
            return new AnswerBoxInterface(box);
    return nullptr;
}

} // namespace

void AnswerBox::installAccessibility()
{
    // The toolkit asks its factories for an object's interface the first
    // time it is asked for; this one must be in place before then.
    static const bool installed = [] {
        QAccessible::installFactory(answerBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QRect AnswerBox::letterRect(int offset) const
{
    // The caret's place is the box's own (its margins, alignment and
    // scrolling); the letter stands as far from it as the text between them.
    const QFontMetrics metrics(font());
    const QString text = this->text();
    const int caretX = cursorRect().center().x();
    const int x = caretX + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(cursorPosition()));
    return QRect(x, cursorRect().top(), metrics.horizontalAdvance(text.at(offset)),
                 cursorRect().height());
}
