// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/transcript_box.h"

#include <QMimeData>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <vector>

TranscriptBox::TranscriptBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    document()->setUndoRedoEnabled(false);
    setReadOnly(true);
}

void TranscriptBox::appendText(const QString& text)
{
    // Left to itself, the toolkit repaints every line in view when a change
    // adds a line. Added text changes only the line it joins and those after
    // it, so only those are repainted: the layout's signals wait until the
    // lines are broken, and then announce just that.
    auto* layout = document()->documentLayout();
    const QSizeF sizeBefore = layout->documentSize();
    const int joinedLine = document()->lastBlock().blockNumber();
    {
        const QSignalBlocker quiet(layout);
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
        breakLastParagraph();
    }
    if (layout->documentSize() != sizeBefore)
        emit layout->documentSizeChanged(layout->documentSize());
    for (QTextBlock line = document()->findBlockByNumber(joinedLine); line.isValid();
         line = line.next())
        emit layout->updateBlock(line);
    // The box's own caret, at the end before, stays after the new text.
}

void TranscriptBox::breakLastParagraph()
{
    const QTextBlock last = document()->lastBlock();
    const int lastStart = last.position();
    const QTextLayout* lines = laidOut(last);
    brokenAtWidth = lines->lineAt(0).width();
    std::vector<int> lineStarts;
    for (int line = 1; line < lines->lineCount(); ++line)
        lineStarts.push_back(lastStart + lines->lineAt(line).textStart());
    if (!lineStarts.empty()) {
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        for (auto start = lineStarts.rbegin(); start != lineStarts.rend(); ++start) {
            cursor.setPosition(*start);
            cursor.insertBlock();
        }
        cursor.endEditBlock();
    }
    // Finished lines keep their shaped text for their paints too; by default
    // the toolkit shapes the lines in view anew on every paint.
    for (QTextBlock line = document()->findBlock(lastStart); line.isValid(); line = line.next())
        line.layout()->setCacheEnabled(true);
}

QString TranscriptBox::text() const
{
    QString written;
    for (QTextBlock line = document()->firstBlock(); line.isValid(); line = line.next())
        written += line.text();
    return written;
}

QMimeData* TranscriptBox::createMimeDataFromSelection() const
{
    // The breaks between lines are the box's, not the text's.
    QString selected = textCursor().selectedText();
    selected.remove(QChar::ParagraphSeparator);
    selected.replace(QChar::Nbsp, QLatin1Char(' '));
    auto* copied = new QMimeData;
    copied->setText(selected);
    return copied;
}

const QTextLayout* TranscriptBox::laidOut(const QTextBlock& paragraph) const
{
    static_cast<QPlainTextDocumentLayout*>(document()->documentLayout())
        ->ensureBlockLayout(paragraph);
    return paragraph.layout();
}

qreal TranscriptBox::lineWidth() const
{
    // Every line is laid out to the same width; a new width has let go of
    // the first line's layout, and laying it out again gives the new width.
    return laidOut(document()->firstBlock())->lineAt(0).width();
}

void TranscriptBox::rebreakLines()
{
    const QString written = text();
    clear();
    appendText(written);
    moveCursor(QTextCursor::End);
}

void TranscriptBox::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    if (!document()->isEmpty() && lineWidth() != brokenAtWidth)
        rebreakLines();
}

void TranscriptBox::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !document()->isEmpty())
        rebreakLines();
}
