// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording_desktop.h"
#include "ui/accent_keys.h"
#include "ui/always_on_top.h"
#include "ui/answer_box.h"
#include "ui/hover_texts.h"
#include "ui/message_boxes.h"
#include "ui/modal_message_box.h"
#include "ui/window_placement.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Sends one key press carrying `text`, as a keyboard would.
void typeKey(QWidget* box, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // Both the press and the release carry the text, as a real keystroke would.
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

// The close that the window manager's close box sends: it comes from outside
// the program, as a spontaneous event.
void closeFromTheWindowManager(QWidget* window)
{
    QCloseEvent close;
    // Marked as spontaneous, the close event looks as if it came from the window system and not
    // from the program.
    QSpontaneKeyEvent::setSpontaneous(&close);
    // notify delivers the event at once. Hiding only when the window accepted the event mirrors
    // the window manager, which leaves a window that ignores the close standing.
    QApplication::instance()->notify(window, &close);
    if (close.isAccepted())
        window->hide();
}

} // namespace

class DesktopBehaviourTest : public QObject {
    Q_OBJECT
private slots:
    void accentKeys_data();
    void accentKeys();
    void accentKeysOnlyInAnswerBoxesAndOnlyWhenTyped();
    void hoverTexts();
    void registryKeepsOneWindowPerName();
    void onTopItemFollowsItsMark();
    void noWindowGoesWhileAMessageBoxIsOpen_data();
    void noWindowGoesWhileAMessageBoxIsOpen();
    void messageBoxesWideEnoughForTheirTitles_data();
    void messageBoxesWideEnoughForTheirTitles();
    void centredPosition_data();
    void centredPosition();
};

void DesktopBehaviourTest::accentKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inserted");
    // Each row maps the key typed in an answer box to the letter inserted: the apostrophe gives
    // "á", and so on.
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << "'"
                                << "á";
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << ";"
                               << "é";
    QTest::newRow("grave") << int(Qt::Key_QuoteLeft) << "`"
                           << "í";
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << "\\"
                               << "ó";
    QTest::newRow("slash") << int(Qt::Key_Slash) << "/"
                           << "ú";
    QTest::newRow("left bracket") << int(Qt::Key_BracketLeft) << "["
                                  << "ñ";
    QTest::newRow("shift 2") << int(Qt::Key_At) << "@"
                             << "¡";
    QTest::newRow("shift 3") << int(Qt::Key_NumberSign) << "#"
                             << "¿";
    // Keys that already give Spanish letters, capitals included, pass unchanged.
    QTest::newRow("a Spanish keyboard's ñ") << int(Qt::Key_Ntilde) << "ñ"
                                            << "ñ";
    QTest::newRow("capital A acute passes") << int(Qt::Key_Aacute) << "Á"
                                            << "Á";
    QTest::newRow("ordinary letter") << int(Qt::Key_A) << "a"
                                     << "a";
    // A key outside the table inserts what was typed.
    QTest::newRow("right bracket has no entry") << int(Qt::Key_BracketRight) << "]"
                                                << "]";
}

void DesktopBehaviourTest::accentKeys()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, inserted);
    // A fresh, empty box per row, so its text is only the one inserted character.
    AnswerBox box;
    box.show();
    typeKey(&box, Qt::Key(key), typed);
    QCOMPARE(box.text(), inserted);
}

void DesktopBehaviourTest::accentKeysOnlyInAnswerBoxesAndOnlyWhenTyped()
{
    AnswerBox answer;
    QLineEdit other;
    // A plain QLineEdit gets no mapping.
    typeKey(&other, Qt::Key_Apostrophe, QStringLiteral("'"));
    QCOMPARE(other.text(), QStringLiteral("'"));

    // insert does not go through key events, so the keys of the table stay as they are.
    answer.insert(QStringLiteral("'/@")); // a paste is not typed
    QCOMPARE(answer.text(), QStringLiteral("'/@"));

    // No mapped letter is itself a key of the table, so a letter is never mapped twice.
    for (const char16_t key : u"';`\\/[@#")
        QCOMPARE(accentKeyMap(accentKeyMap(key)), accentKeyMap(key));
}

void DesktopBehaviourTest::hoverTexts()
{
    QWidget window;
    window.resize(300, 200);
    auto* status = new QLabel(&window);
    status->setGeometry(0, 150, 300, 50);
    auto* enabled = new QPushButton(QStringLiteral("A"), &window);
    enabled->setGeometry(0, 0, 50, 30);
    auto* disabled = new QPushButton(QStringLiteral("B"), &window);
    disabled->setGeometry(60, 0, 50, 30);
    disabled->setEnabled(false);
    auto* silent = new QLabel(QStringLiteral("no text of its own"), &window);
    silent->setGeometry(120, 0, 100, 30);
    auto* conditional = new QLabel(QStringLiteral("C"), &window);
    conditional->setGeometry(0, 50, 50, 30);
    bool conditionHolds = false;

    // The callback gives the text shown when the pointer is over no registered widget.
    HoverTexts hover(status, &window, [] { return QStringLiteral("background"); });
    hover.add(enabled, QStringLiteral("over A"));
    hover.add(disabled, QStringLiteral("over B"));
    // This entry gives "over C" only while conditionHolds is true; otherwise it gives nothing.
    hover.add(conditional, [&]() -> std::optional<QString> {
        if (conditionHolds)
            return QStringLiteral("over C");
        return std::nullopt;
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseMove(enabled, QPoint(10, 10));
    QCOMPARE(status->text(), QStringLiteral("over A"));
    QTest::mouseMove(disabled, QPoint(10, 10));
    // A disabled widget still shows its text.
    QCOMPARE(status->text(), QStringLiteral("over B"));
    QTest::mouseMove(silent, QPoint(10, 10));
    // An unregistered widget leaves the last text in place.
    QCOMPARE(status->text(), QStringLiteral("over B"));
    QTest::mouseMove(conditional, QPoint(10, 10));
    // An entry that gives nothing also leaves the last text.
    QCOMPARE(status->text(), QStringLiteral("over B"));
    conditionHolds = true;
    // A new point, so that a new move event reaches the widget.
    QTest::mouseMove(conditional, QPoint(12, 12));
    QCOMPARE(status->text(), QStringLiteral("over C"));
    // (250, 100) lies outside every child, so the background text shows.
    QTest::mouseMove(&window, QPoint(250, 100));
    QCOMPARE(status->text(), QStringLiteral("background"));
}

void DesktopBehaviourTest::registryKeepsOneWindowPerName()
{
    int created = 0;
    // The factory counts its calls, to tell a reused window from a new one.
    WindowRegistry::registerWindow(QStringLiteral("probe"), [&] {
        ++created;
        auto* window = new QWidget;
        window->setObjectName(QStringLiteral("probe"));
        return window;
    });
    // An unregistered name gives a null pointer.
    QCOMPARE(WindowRegistry::show(QStringLiteral("nowhere")), nullptr);

    // The QPointer turns null once the window is deleted, which is waited for below.
    QPointer<QWidget> first = WindowRegistry::show(QStringLiteral("probe"));
    QCOMPARE(WindowRegistry::show(QStringLiteral("probe")), first.data());
    QCOMPARE(created, 1);

    first->close();
    // Closed is gone, even before the deferred deletion has run.
    QWidget* second = WindowRegistry::show(QStringLiteral("probe"));
    QVERIFY(second != first.data());
    QCOMPARE(created, 2);
    QTRY_VERIFY(first.isNull());
    second->close();
    // Closing the second window takes it out of the registry too.
    QTRY_COMPARE(WindowRegistry::find(QStringLiteral("probe")), nullptr);
}

void DesktopBehaviourTest::onTopItemFollowsItsMark()
{
    RecordingDesktop desktop;
    QWidget window;
    QAction item(QStringLiteral("On&Top"));
    bindOnTopItem(&window, &item);
    window.setGeometry(40, 50, 200, 100);
    window.show();
    // Kept, to show that switching the on-top state does not move or resize the window.
    const QRect placed = window.geometry();

    // Each trigger flips the check mark, and the window's topmost state follows the mark.
    item.trigger();
    QVERIFY(item.isChecked());
    QVERIFY(desktop.isTopmost(&window));
    item.trigger();
    QVERIFY(!item.isChecked());
    QVERIFY(!desktop.isTopmost(&window));
    QCOMPARE(window.geometry(), placed);
}

void DesktopBehaviourTest::noWindowGoesWhileAMessageBoxIsOpen_data()
{
    QTest::addColumn<QString>("during");
    QTest::addColumn<bool>("goesAfterTheBox");
    // Each row names the request made while a box is open, and whether the window goes once the
    // box closes.
    QTest::newRow("closed by the program") << "close" << true;
    QTest::newRow("closed through the frame") << "frame" << false;
    QTest::newRow("its deletion arrives") << "delete" << true;
}

// A box runs its own event loop on the stack of its window: whatever arrives
// meanwhile must leave that window standing until the box is closed.
void DesktopBehaviourTest::noWindowGoesWhileAMessageBoxIsOpen()
{
    QFETCH(QString, during);
    QFETCH(bool, goesAfterTheBox);
    RecordingDesktop desktop;
    // The box is held open while the timers at 10 ms and 80 ms fire.
    desktop.holdBoxesFor(120);
    WindowRegistry::registerWindow(QStringLiteral("owner"), [] { return new QWidget; });
    QPointer<QWidget> window = WindowRegistry::show(QStringLiteral("owner"));
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // At 10 ms, while the box is open, the window is closed, closed as through its frame, or
    // scheduled for deletion.
    QTimer::singleShot(10, window, [&] {
        if (during == u"close")
            window->close();
        else if (during == u"frame")
            closeFromTheWindowManager(window);
        else
            window->deleteLater();
    });
    bool standingDuringTheBox = false;
    bool boxOpen = false;
    // At 80 ms it records whether the box is still open and the window still visible.
    QTimer::singleShot(80, [&] {
        standingDuringTheBox = window && window->isVisible();
        boxOpen = MessageBoxes::anyOpen();
    });
    // message returns only when the box has closed.
    desktop.message(window, QStringLiteral("Mi ez?"), QStringLiteral("..."),
                    Desktop::Icon::Information);
    QVERIFY(boxOpen);
    QVERIFY(standingDuringTheBox);
    QVERIFY(!MessageBoxes::anyOpen());
    QVERIFY(window);
    if (goesAfterTheBox) {
        // A close or deletion asked for during the box takes effect after it closes.
        QTRY_VERIFY(window.isNull());
    } else {
        QTest::qWait(20);
        // A close through the frame is not carried out after the box, so the window stays and is
        // deleted here.
        QVERIFY(window && window->isVisible());
        delete window;
    }
}

void DesktopBehaviourTest::messageBoxesWideEnoughForTheirTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("short title, short text") << "Solución"
                                             << "en él";
    QTest::newRow("the refusal") << "Pronombres    ---   Unidad 5"
                                 << "No es correcto. Vuelva a probarlo.";
    QTest::newRow("a text wider than its title")
        << "Ayuda"
        << "Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" y escriba su solución.";
}

// Window managers draw a title in a bold face, beside an icon and three
// buttons; a box narrower than that shows its title cut. Its text stays.
void DesktopBehaviourTest::messageBoxesWideEnoughForTheirTitles()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    RecordingDesktop desktop;
    desktop.holdBoxesFor(200);
    QWidget owner;
    owner.show();
    int width = 0;
    QString shownText;
    // At 100 ms, while the box is held, the active modal box is measured.
    QTimer::singleShot(100, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        width = box->width();
        shownText = box->text();
    });
    desktop.message(&owner, title, text, Desktop::Icon::Exclamation);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The width must fit the title in bold plus 100 pixels for the icon and the three buttons.
    QVERIFY(width >= QFontMetrics(bold).horizontalAdvance(title) + 100);
    QVERIFY(width >= messageBoxWidthForTitle(title));
    QCOMPARE(shownText, text);
}

void DesktopBehaviourTest::centredPosition_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("topLeft");
    const QRect plain(0, 0, 1280, 1024);
    // (1280 − 404) / 2 = 438 and (1024 − 486) / 2 = 269, with the frame counted in the outer size.
    QTest::newRow("in the middle, frame included")
        << plain << plain << QSize(404, 486) << QPoint(640 - 202, 512 - 243);
    // Centred on the whole screen: (1024 − 400) / 2 = 312. Centring on the free area would give 30
    // + 297 = 327.
    QTest::newRow("the whole screen, not the free area")
        << plain << QRect(0, 30, 1280, 994) << QSize(400, 400) << QPoint(440, 312);
    // On a second screen the offset is added: 1280 + (1024 − 400) / 2 and (768 − 300) / 2.
    QTest::newRow("a second screen") << QRect(1280, 0, 1024, 768) << QRect(1280, 0, 1024, 768)
                                     << QSize(400, 300) << QPoint(1280 + 312, 234);
    // 1280 x 1024 at a scale factor of 2, and the construction window with its frame.
    QTest::newRow("taller than the screen")
        << QRect(0, 0, 640, 512) << QRect(0, 0, 640, 512) << QSize(642, 593) << QPoint(0, 0);
    // x is (640 − 600) / 2 = 20. Centring would put y at (512 − 500) / 2 = 6, which is under the
    // panel, so y is the top of the free area, 24.
    QTest::newRow("taller than the free area under a panel")
        << QRect(0, 0, 640, 512) << QRect(0, 24, 640, 488) << QSize(600, 500) << QPoint(20, 24);
}

void DesktopBehaviourTest::centredPosition()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QSize, outer);
    QFETCH(QPoint, topLeft);
    QCOMPARE(::centredPosition(screen, available, outer), topLeft);
}

QTEST_MAIN(DesktopBehaviourTest)
#include "tst_desktop_behaviour.moc"
