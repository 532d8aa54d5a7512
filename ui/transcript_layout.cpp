// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/transcript_layout.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

void TranscriptLayout::install(QPlainTextEdit* box)
{
    // The box takes a document only with its layout in place; the box owns it.
    auto* document = new QTextDocument(box);
    document->setDocumentLayout(new TranscriptLayout(document));
    document->documentLayout()->setPaintDevice(box->viewport());
    document->setDefaultFont(box->font());
    box->setDocument(document);
}

void TranscriptLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument* text = document();
    const QTextBlock paragraph = text->firstBlock();
    // The paragraph's lines as they were before the change are still there:
    // only its shaped text has been let go.
    const QTextLayout* lines = paragraph.layout();
    const bool addedAtTheEnd = charsRemoved == 0 && charsAdded > 0 && text->blockCount() == 1 &&
                               lines->lineCount() > 0 &&
                               from + charsAdded == paragraph.length() - 1;
    if (!addedAtTheEnd) {
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        return;
    }
    const qreal firstChangedLine = lines->lineAt(lines->lineCount() - 1).y();
    const QSizeF sizeBefore = documentSize();
    {
        // The toolkit lays the paragraph out anew, and would ask for all of it
        // to be repainted.
        const QSignalBlocker quiet(this);
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }
    if (documentSize() != sizeBefore)
        emit documentSizeChanged(documentSize());
    const qreal end = blockBoundingRect(paragraph).bottom();
    emit update(QRectF(0, firstChangedLine, 1e9, end - firstChangedLine));
}
