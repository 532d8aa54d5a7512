// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextDocumentLayout>

class QPlainTextEdit;

// The layout of a transcript box, whose one paragraph grows at its end with
// every accepted answer. The toolkit repaints a changed paragraph whole, that
// is every line in view, on each answer. Text added at the end can change
// only the line it joins and the lines after it (a line breaks where its own
// words no longer fit, whatever follows them), so only those are repainted.
// Every other change is laid out and repainted as the toolkit does it.
class TranscriptLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    // Gives the box an empty document laid out this way.
    static void install(QPlainTextEdit* box);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
};
