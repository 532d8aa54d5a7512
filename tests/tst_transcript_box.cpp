// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The transcript box keeps each line of its text as a paragraph of its own.
// On screen, in what it copies and in what it reports, it must be the box
// that holds the same text as one paragraph, whatever its width.

#include "ui/transcript_box.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {

// Sentences as a run writes them: each ends with a blank, some open with a
// blank or with "¿", and one word is longer than any line, so that the
// toolkit has to break it inside the word.
const QStringList sentences = {
    QStringLiteral("Lo esperamos en la calle. "),
    QStringLiteral(" Entre ustedes hay muchas chicas bonitas. "),
    QStringLiteral("¿Se lo has dado ya? "),
    QStringLiteral("Vosotros también los miráis. "),
    QStringLiteral("El cartero trae una carta para ti. "),
    QStringLiteral(" Estamos estudiándolo. "),
    QStringLiteral("¡Dámelo! "),
    QStringLiteral("Sí, se la he comprado a mi hermana esta mañana en el mercado. "),
    QStringLiteral("muy") + QString(90, QLatin1Char('y')) + QStringLiteral(". "),
};

// A pair of boxes of the same size and font: the transcript box, and the
// toolkit's own box holding its text as one paragraph.
struct BoxAndParagraph {
    QWidget window;
    TranscriptBox* box = new TranscriptBox(&window);
    QPlainTextEdit* paragraph = new QPlainTextEdit(&window);

    enum class Shown { Now, Later };

    explicit BoxAndParagraph(QSize size, Shown shown = Shown::Now)
    {
        window.resize(2 * size.width() + 20, size.height() + 20);
        box->setGeometry(QRect(QPoint(0, 0), size));
        paragraph->setGeometry(QRect(QPoint(size.width() + 10, 0), size));
        for (QPlainTextEdit* each : {static_cast<QPlainTextEdit*>(box), paragraph}) {
            each->setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));
            each->setReadOnly(true);
            each->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        if (shown == Shown::Now)
            show();
    }

    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void append(const QString& text)
    {
        box->appendText(text);
        paragraph->moveCursor(QTextCursor::End);
        paragraph->insertPlainText(text);
    }

    // The lines of each box, as the toolkit has laid them out.
    static QStringList lines(const QPlainTextEdit* each)
    {
        QStringList shown;
        for (QTextBlock block = each->document()->firstBlock(); block.isValid();
             block = block.next()) {
            each->document()->documentLayout()->blockBoundingRect(block); // laid out now
            const QTextLayout* layout = block.layout();
            for (int line = 0; line < layout->lineCount(); ++line)
                shown << block.text().mid(layout->lineAt(line).textStart(),
                                          layout->lineAt(line).textLength());
        }
        return shown;
    }

    // Each box from its first line: the lines in view must look the same.
    static QImage fromTheTop(QPlainTextEdit* each)
    {
        each->verticalScrollBar()->setValue(0);
        return each->grab().toImage();
    }

    bool sameAsOneParagraph()
    {
        return lines(box) == lines(paragraph) && fromTheTop(box) == fromTheTop(paragraph);
    }
};

} // namespace

class TranscriptBoxTest : public QObject {
    Q_OBJECT
private slots:
    void showsItsTextAsOneParagraphWould_data();
    void showsItsTextAsOneParagraphWould();
    void breaksItsLinesAgainForAnotherWidthOrFont();
    void copiesAndReportsTheTextAsWritten();
};

void TranscriptBoxTest::showsItsTextAsOneParagraphWould_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("a drill window's box") << QSize(609, 209);
    QTest::newRow("a narrow box") << QSize(150, 209);
}

void TranscriptBoxTest::showsItsTextAsOneParagraphWould()
{
    QFETCH(QSize, size);
    BoxAndParagraph boxes(size);
    for (int round = 0; round < 4; ++round) {
        for (const QString& sentence : sentences) {
            boxes.append(sentence);
            QCOMPARE(BoxAndParagraph::lines(boxes.box), BoxAndParagraph::lines(boxes.paragraph));
        }
    }
    QCOMPARE(boxes.box->text(), boxes.paragraph->toPlainText());
    QCOMPARE(boxes.box->blockCount(), BoxAndParagraph::lines(boxes.paragraph).size());
    QVERIFY(boxes.box->blockCount() > 10);
    QVERIFY(boxes.sameAsOneParagraph());
}

void TranscriptBoxTest::breaksItsLinesAgainForAnotherWidthOrFont()
{
    BoxAndParagraph boxes(QSize(609, 209));
    for (const QString& sentence : sentences)
        boxes.append(sentence);
    const QString written = boxes.box->text();

    boxes.box->resize(300, 209);
    boxes.paragraph->resize(300, 209);
    QVERIFY(boxes.sameAsOneParagraph());
    boxes.box->resize(500, 150);
    boxes.paragraph->resize(500, 150);
    QVERIFY(boxes.sameAsOneParagraph());
    const QFont larger(QStringLiteral("Times New Roman"), 16);
    boxes.box->setFont(larger);
    boxes.paragraph->setFont(larger);
    QVERIFY(boxes.sameAsOneParagraph());
    // Ctrl and the wheel zoom the text.
    boxes.box->zoomIn(3);
    boxes.paragraph->zoomIn(3);
    QVERIFY(boxes.sameAsOneParagraph());
    QCOMPARE(boxes.box->text(), written);

    // And the box goes on growing from there as the toolkit's does.
    boxes.append(sentences.first());
    QVERIFY(boxes.sameAsOneParagraph());

    // Text written before the box is first shown, when it has no width yet.
    BoxAndParagraph later(QSize(300, 209), BoxAndParagraph::Shown::Later);
    for (const QString& sentence : sentences)
        later.append(sentence);
    later.show();
    QVERIFY(later.sameAsOneParagraph());
}

void TranscriptBoxTest::copiesAndReportsTheTextAsWritten()
{
    BoxAndParagraph boxes(QSize(200, 209));
    QCOMPARE(boxes.box->text(), QString());
    for (const QString& sentence : sentences)
        boxes.append(sentence);
    const QString written = sentences.join(QString());
    QCOMPARE(boxes.box->text(), written);

    boxes.box->selectAll();
    boxes.box->copy();
    QCOMPARE(QApplication::clipboard()->text(), written);

    // A selection across the break between two lines keeps the blank there.
    QTextCursor acrossABreak(boxes.box->document()->firstBlock().next());
    acrossABreak.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 3);
    acrossABreak.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 6);
    boxes.box->setTextCursor(acrossABreak);
    boxes.box->copy();
    const int start = boxes.box->document()->firstBlock().length() - 1 - 2;
    QCOMPARE(QApplication::clipboard()->text(), written.mid(start, 5));

    boxes.box->clear();
    QCOMPARE(boxes.box->text(), QString());
}

QTEST_MAIN(TranscriptBoxTest)
#include "tst_transcript_box.moc"
