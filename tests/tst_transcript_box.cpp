// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The transcript of a drill run is the toolkit's own read-only text box. After
// any number of right answers, whatever a learner's mouse and keys, the
// clipboard or a screen reader do with it, it must behave exactly as a bare
// box given the same text in one go: the same pixels, selection, scroll
// position, copies, context menu and accessible text.

#include "drills/transcript.h"
#include "drills/unit5_window.h"
#include "gap_answers.h"
#include "patience.h"
#include "window_driver.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace {

// All that a learner, the clipboard and a screen reader can tell of a box.
struct Look {
    QImage pixels;
    QString selected;
    int scroll = 0;
    QStringList copiedFormats;
    QList<QByteArray> copiedData;
    QStringList menu;
    QString accessible;
};

Look lookOf(QPlainTextEdit* box)
{
    Look look;
    // The palette's colours depend on whether the window is active.
    box->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(box->window(), patienceMs))
        qFatal("the window of %s does not become active", qPrintable(box->objectName()));
    look.pixels = box->grab().toImage();
    look.selected = box->textCursor().selectedText();
    look.scroll = box->verticalScrollBar()->value();

    QApplication::clipboard()->clear();
    box->copy();
    if (const QMimeData* copied = QApplication::clipboard()->mimeData()) {
        look.copiedFormats = copied->formats();
        for (const QString& format : look.copiedFormats)
            look.copiedData << copied->data(format);
    }

    const std::unique_ptr<QMenu> menu(
        box->createStandardContextMenu(box->viewport()->rect().center()));
    for (const QAction* action : menu->actions())
        look.menu << QStringLiteral("%1 %2").arg(action->text()).arg(action->isEnabled());

    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    look.accessible = text->text(0, text->characterCount());
    return look;
}

// The toolkit's own box, alone in a window beside a line edit that holds the
// focus as the drill window's answer box does, filled in one go.
struct Twin {
    QWidget window;
    QLineEdit* focusHolder = new QLineEdit(&window);
    QPlainTextEdit* box = new QPlainTextEdit(&window);

    Twin(const QPlainTextEdit* transcript, const QString& text)
    {
        window.resize(transcript->width() + 20, transcript->height() + 60);
        focusHolder->setGeometry(10, 10, 100, 30);
        box->setGeometry(QRect(QPoint(10, 50), transcript->size()));
        box->setFont(transcript->font());
        box->setPalette(transcript->palette());
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(transcript->verticalScrollBarPolicy());
        box->setPlainText(text);
        window.show();
        focusHolder->setFocus();
        if (!QTest::qWaitForWindowExposed(&window, patienceMs))
            qFatal("the twin does not come on screen");
        // A run leaves the caret at the end and the newest sentence in view.
        box->moveCursor(QTextCursor::End);
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    }
};

void send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, to->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// A press, a move and a release of the left button, one after the other.
void drag(QPlainTextEdit* box, QPoint from, QPoint to)
{
    QWidget* view = box->viewport();
    send(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(view, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(view, QEvent::MouseMove, to, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// The clicks of a double or triple click, sent without a pause in between,
// as fast as any hand, so that no machine is too slow for them.
void clicks(QPlainTextEdit* box, QPoint at, int count)
{
    QWidget* view = box->viewport();
    for (int click = 1; click <= count; ++click) {
        send(view, click == 2 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at,
             Qt::LeftButton);
        send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
}

void ctrlWheel(QPlainTextEdit* box, int notches)
{
    const QPoint at = box->viewport()->rect().center();
    QWheelEvent wheel(at, box->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &wheel);
}

// A point right of the end of the first line in view, which the box wraps
// where the transcript has more lines, and a point on the line below it.
std::pair<QPoint, QPoint> rightOfAWrappedLineEnd(QPlainTextEdit* box)
{
    QTextCursor line = box->cursorForPosition(QPoint(1, 1));
    line.movePosition(QTextCursor::StartOfLine);
    if (box->cursorRect(line).top() < 0)
        line.movePosition(QTextCursor::Down);
    const QRect at = box->cursorRect(line);
    return {QPoint(box->viewport()->width() - 3, at.center().y()),
            QPoint(40, at.center().y() + at.height())};
}

using Interaction = std::function<void(QPlainTextEdit*)>;

} // namespace

class TranscriptBoxTest : public QObject, OneWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void behavesAsTheToolkitsOwnBox_data();
    void behavesAsTheToolkitsOwnBox();

private:
    QPlainTextEdit* transcriptBox() const { return control<QPlainTextEdit>(window, "Text5"); }
    // Answers right, from Comenzar on; returns the sentences as a run writes them.
    QString answerRight(int answers);
};

void TranscriptBoxTest::init()
{
    setUp();
    registerAlone<Unit5Window>("zoa_prn1");
    QVERIFY(openUnderTest("zoa_prn1"));
}

void TranscriptBoxTest::cleanup()
{
    tearDown();
}

QString TranscriptBoxTest::answerRight(int answers)
{
    desktop->seedRandom(20261213);
    QTest::mouseClick(button("Command11"), Qt::LeftButton); // 3+4+7: every item of the bank
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QString written;
    for (int n = 0; n < answers; ++n) {
        const QString right = gapAnswerOnScreen(window);
        if (right.isEmpty())
            qFatal("no item on screen after %d answers", n);
        written += transcriptEntry(label("Label6")->text().chopped(1), right,
                                   label("Label7")->text().mid(1));
        answer(right);
    }
    return written;
}

void TranscriptBoxTest::behavesAsTheToolkitsOwnBox_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<Interaction>("interaction");

    const QList<std::pair<const char*, Interaction>> interactions = {
        {"as the run leaves it, scrolled to its end", [](QPlainTextEdit*) {}},
        {"scrolled to the top", [](QPlainTextEdit* box) { box->verticalScrollBar()->setValue(0); }},
        {"Page Up, Page Up, Page Down",
         [](QPlainTextEdit* box) {
             for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown})
                 QTest::keyClick(box, key);
         }},
        {"Ctrl+A",
         [](QPlainTextEdit* box) {
             box->setFocus();
             QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
         }},
        {"a drag across a line end",
         [](QPlainTextEdit* box) {
             box->verticalScrollBar()->setValue(0);
             drag(box, QPoint(60, 8), QPoint(30, 50));
         }},
        {"a drag that starts right of a wrapped line's end",
         [](QPlainTextEdit* box) {
             const auto [from, to] = rightOfAWrappedLineEnd(box);
             drag(box, from, to);
         }},
        {"a double click on a word",
         [](QPlainTextEdit* box) { clicks(box, box->viewport()->rect().center(), 2); }},
        {"a triple click",
         [](QPlainTextEdit* box) { clicks(box, box->viewport()->rect().center(), 3); }},
        {"a selection, then Ctrl and the wheel zoom in",
         [](QPlainTextEdit* box) {
             box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() / 2);
             drag(box, QPoint(60, 8), QPoint(30, 50));
             ctrlWheel(box, 2);
         }},
        {"a selection, then Ctrl and the wheel zoom in and back",
         [](QPlainTextEdit* box) {
             box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() / 2);
             drag(box, QPoint(60, 8), QPoint(30, 50));
             ctrlWheel(box, 2);
             ctrlWheel(box, -2);
         }},
    };
    for (const int answers : {1, 12, 60})
        for (const auto& [name, interaction] : interactions)
            QTest::addRow("%d answers, %s", answers, name) << answers << interaction;
}

void TranscriptBoxTest::behavesAsTheToolkitsOwnBox()
{
    QFETCH(int, answers);
    QFETCH(Interaction, interaction);
    const QString written = answerRight(answers);
    QPlainTextEdit* transcript = transcriptBox();
    Twin twin(transcript, written);

    interaction(transcript);
    interaction(twin.box);
    const Look shown = lookOf(transcript);
    const Look expected = lookOf(twin.box);
    // Every aspect that differs is named, so that a failure says all it found.
    QStringList differences;
    auto compare = [&differences](const char* aspect, const auto& got, const auto& wanted) {
        if (got != wanted)
            differences << QString::fromLatin1(aspect);
    };
    compare("the text read by a screen reader", shown.accessible, written);
    compare("the selected text", shown.selected, expected.selected);
    compare("the scroll position", shown.scroll, expected.scroll);
    compare("the formats a copy offers", shown.copiedFormats, expected.copiedFormats);
    compare("what a copy gives", shown.copiedData, expected.copiedData);
    compare("the context menu", shown.menu, expected.menu);
    compare("the pixels", shown.pixels, expected.pixels);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral(", "))));
}

QTEST_MAIN(TranscriptBoxTest)
#include "tst_transcript_box.moc"
