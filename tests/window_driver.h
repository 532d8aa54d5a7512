// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for tests that drive the program's windows the way a learner does,
// and the set-up and clean-up that those tests share.

#include "patience.h"
#include "recording_desktop.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>

// Types text key by key, each key carrying its letter, as a keyboard delivers it.
inline void typeText(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// The control of that name in the window, or nullptr.
template <class T>
T* findControl(QWidget* window, const char* name)
{
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// The control of that name in the window; the test fails loudly without it.
template <class T>
T* control(QWidget* window, const char* name)
{
    T* found = findControl<T>(window, name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// One tick of a running timer, delivered as the event loop delivers it when
// the timer's interval is up.
inline void tick(QTimer* timer)
{
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

// Clicks the option button of that name in the window on its round mark, as
// a learner chooses an option.
inline void chooseOption(QWidget* window, const char* name)
{
    QTest::mouseClick(control<QRadioButton>(window, name), Qt::LeftButton, {}, QPoint(8, 10));
}

// The open window of that name, or nullptr.
inline QWidget* openWindow(const char* name)
{
    return WindowRegistry::find(QString::fromLatin1(name));
}

// The names of the program's windows that are open.
inline QStringList openWindows()
{
    QStringList names;
    for (const char* name :
         {"sobre", "alap", "hatter", "zoa_prn1", "zoa_prn2", "zoa_prn3", "zoa_prn4"})
        if (openWindow(name))
            names << QString::fromLatin1(name);
    return names;
}

// The names of the windows in the order they are shown, while it lives.
class ShowOrder : public QObject {
public:
    ShowOrder() { qApp->installEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            names << watched->objectName();
        return false;
    }
};

// Shows the named window and waits until it is on screen; nullptr if it does not come.
inline QWidget* showWindow(const char* name)
{
    QWidget* window = WindowRegistry::show(QString::fromLatin1(name));
    return window && QTest::qWaitForWindowExposed(window, patienceMs) ? window : nullptr;
}

// The close box of the window's frame.
inline void closeThroughFrame(QWidget* window)
{
    window->windowHandle()->close();
}

// Runs the event loop until the program asks to end, or gives up after a while.
inline bool programEndsWithin(std::function<void()> action)
{
    bool ended = true;
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ended = false;
        QCoreApplication::exit(1);
    });
    guard.start(patienceMs);
    QCoreApplication::exec();
    return ended;
}

// Every window gone, without any window's closing step, and the deletions
// they left waiting done. It asks nothing of the program's start-up code, so
// that a test of one window needs no more of the program than that window.
inline void discardAllWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const QList<QPointer<QWidget>> open(windows.begin(), windows.end());
    for (const QPointer<QWidget>& window : open)
        delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What every window test sets up and clears away: before each test, a
// recording desktop of its own (which holds every message box open for a
// while when ZOA_TEST_HOLD_BOXES names a seed); after it, no window left open
// and the desktop gone. A suite calls setUp() from init() and tearDown() from
// cleanup().
class WindowFixture {
protected:
    void setUp() { desktop = std::make_unique<RecordingDesktop>(); }
    void tearDown()
    {
        discardAllWindows();
        desktop.reset();
    }

    std::unique_ptr<RecordingDesktop> desktop;
};

// The fixture of a test that drives one window, with its controls at hand.
class OneWindowFixture : public WindowFixture {
protected:
    // Teaches the registry the window of class T by that name, and no other
    // window: without the menu, a drill window that closes opens nothing else.
    template <class T>
    static void registerAlone(const char* name)
    {
        WindowRegistry::registerWindow(QString::fromLatin1(name), [] { return new T; });
    }

    // Shows the named window as the one under test; false if it does not come on screen.
    bool openUnderTest(const char* name)
    {
        window = showWindow(name);
        return !window.isNull();
    }

    QPushButton* button(const char* name) const { return control<QPushButton>(window, name); }
    QLabel* label(const char* name) const { return control<QLabel>(window, name); }
    QLineEdit* answerBox() const { return control<QLineEdit>(window, "Text2"); }
    QString transcript() const { return control<QPlainTextEdit>(window, "Text5")->toPlainText(); }

    // Puts the whole answer in the box at once and presses Enter.
    void answer(const QString& text)
    {
        answerBox()->setText(text);
        QTest::keyClick(answerBox(), Qt::Key_Return);
    }

    QPointer<QWidget> window;
};
