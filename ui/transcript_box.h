// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

class QTextBlock;
class QTextLayout;

// A read-only box whose text only grows at its end, such as the transcript of
// a drill run. The toolkit lays a paragraph out whole, shaping every letter of
// it again, each time the paragraph changes, so a transcript kept as one
// paragraph would cost more with every sentence. This box keeps each line of
// its text as a paragraph of its own, broken where the toolkit's own layout
// breaks the text: new text lays out only the line it joins and the lines it
// adds, and only those are repainted. What the learner copies, and text(),
// are the text as written, without the breaks between its lines.
class TranscriptBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TranscriptBox(QWidget* parent = nullptr);

    // Adds the text at the end, after what the box holds.
    void appendText(const QString& text);
    // The text the box holds, as written.
    QString text() const;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Makes each line of the last paragraph a paragraph of its own.
    void breakLastParagraph();
    // Breaks the whole text again, where a new width or font breaks it.
    void rebreakLines();
    // The width the box lays its lines out to now.
    qreal lineWidth() const;
    // The paragraph's layout, laid out now if it was not.
    const QTextLayout* laidOut(const QTextBlock& paragraph) const;

    // The width the lines were broken for.
    qreal brokenAtWidth = 0;
};
